#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/previews/FloaterThumb.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Date.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

enum class StickyColor : quint8;

// One note as the library's panes show it: flat, display-ready and made afresh on every
// rebuild. Equal and hashed by `id` alone, so a view that must notice a changed title or
// colour rebuilds on the data model's revision instead of comparing items.
struct LibraryItem
{
    QUuid id;
    QString title;
    QString preview; // plain body text, at most 220 characters, cut between graphemes
    std::optional<QString> structuredBodyPreview;
    std::optional<AttributedText> attributedPreview;
    std::optional<StickyColor> noteTheme; // none for a note with a valid custom colour
    bool isLocked = false;
    bool isSessionUnlocked = false;
    bool isPinned = false;
    bool hasReminders = false;
    bool remindersSilenced = false;
    std::optional<QString> reminderTooltip;
    std::optional<QString> reminderCaption;
    QString colorName;
    QString accentHex;
    QString properBorderHex;
    QString headerHex;
    QString topHex;
    QString bottomHex;
    QString textHex;
    NoteFontChoice fontChoice = NoteFontChoice::systemDefault();
    QString folderNames; // in folder order, joined by ", "
    Date modified;
    Date contentEdited;
    qsizetype checklistItemCount = 0;
    QList<StructuredCardPreview> topStructureds;
    QList<FloaterThumb> floaters;
    qsizetype extraFloaterCount = 0;
    QString searchBlob;          // empty unless the build asked for it
    qint64 totalStorageBytes = 0; // 0 unless the build asked for it
    std::optional<Date> previewSourceModifiedAt;

    bool operator==(const LibraryItem &other) const { return id == other.id; }

    // What a screen reader says for the item: title, lock, favourite, reminders, preview.
    QString accessibilitySummary() const;
};

inline size_t qHash(const LibraryItem &item, size_t seed = 0) noexcept
{
    return qHash(item.id, seed);
}
