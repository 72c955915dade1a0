#pragma once

#include "model/values/Date.h"
#include "model/values/Json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// A user folder. Notes refer to it by `id` through NoteRecord::folderIDs.
struct NoteFolder
{
    QUuid id;
    QString name;
    std::optional<QString> colorHex; // six upper-case hex digits, no "#"
    qint64 orderIndex = 0;
    Date createdAt;
    std::optional<Date> modifiedAt;
    std::optional<bool> isPinned;
    std::optional<QString> glyphEmoji; // one grapheme cluster

    static constexpr qsizetype maximumNameLength = 256;

    // Line breaks become spaces, the ends are trimmed, the rest is cut to 256 characters;
    // nothing when nothing remains.
    static std::optional<QString> sanitizedName(QStringView name);
    // Six hex digits after trimming and one optional "#", in upper case; anything else is
    // dropped, never repaired.
    static std::optional<QString> sanitizedColorHex(const std::optional<QString> &hex);
    // The first character after trimming; nothing when blank.
    static std::optional<QString> sanitizedGlyph(const std::optional<QString> &glyph);

    static NoteFolder sanitized(NoteFolder folder);
    // Cleans every folder, keeps one per identifier (a later duplicate wins only when it
    // changed strictly later) and sorts in folder order; renumbering sets orderIndex to the
    // position.
    static QList<NoteFolder> sanitizedFolders(const QList<NoteFolder> &folders, bool renumber);

    // Folder order: pinned first, then orderIndex, createdAt and the identifier text.
    static bool isOrderedBefore(const NoteFolder &a, const NoteFolder &b);
    static void sortFoldersInPlace(QList<NoteFolder> &folders);
    // Display order: names as a file browser sorts them, then the identifier text.
    static bool isOrderedBeforeByName(const NoteFolder &a, const NoteFolder &b);
    static void sortForDisplay(QList<NoteFolder> &folders);

    // The folders in folder order with `moving` placed before `target` inside its pin group
    // (at the group's end without a usable target). No field changes.
    static QList<NoteFolder> movedFolders(const QList<NoteFolder> &folders, const QUuid &moving,
                                          const std::optional<QUuid> &target);

    bool pinned() const { return isPinned.value_or(false); }
    Date changeTime() const { return modifiedAt.value_or(createdAt); }

    bool operator==(const NoteFolder &other) const;
};

MIRVO_DECLARE_JSON(NoteFolder)
