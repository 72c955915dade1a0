#pragma once

#include "model/export/shareable/ShareableImportError.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Date.h"
#include "model/values/JsonError.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

class NoteCrypto;

// The manifest of a shared note file ("manifest.json"): the notes it carries and one entry per
// attachment file beside it. Writer and reader both hold a bundle to `validate` before
// anything else is done with it.
struct ShareableNoteBundle
{
    static constexpr QLatin1StringView formatName{"com.mirvo.sharednote"};
    static constexpr qint64 currentFormatVersion = 2;

    static constexpr qsizetype maxNotes = 50;
    static constexpr qsizetype maxEntries = 500;
    static constexpr qsizetype maxTitleCharacters = 40;
    static constexpr qsizetype maxTextCharacters = 100'000;
    static constexpr qint64 maxElementsPerNote = 4096;
    static constexpr qint64 maxTotalBytes = 700LL * 1'048'576;
    static constexpr qint64 maxManifestBytes = 64LL * 1'048'576;
    static constexpr qint64 maxMediaBytes = 300'000'000;      // one video or audio file
    static constexpr qint64 maxImageOrFileBytes = 25'000'000; // one image or other file

    // Raw values "image", "video", "audio", "file"; anything else reads as file.
    enum class Kind : quint8 { Image, Video, Audio, File };

    struct Entry
    {
        QUuid id; // the attachment id, which names its file
        QString ext;
        Kind kind = Kind::File;
        qint64 bytes = 0; // the exact size of the file

        bool operator==(const Entry &) const = default;
    };

    QString format;
    qint64 formatVersion = 0;
    std::optional<QString> appVersion;
    Date exportedAt;
    QList<NoteRecord> notes;
    QList<Entry> attachments;

    // Every bundle rule, cheapest first; the first broken one answers with badFormat, tooNew,
    // empty or tooLarge. Looks at no file.
    std::expected<void, ShareableImportError> validate() const;

    // Compact UTF-8 JSON, keys sorted, dates as ISO 8601 whole seconds in UTC, "/" escaped. A
    // note that cannot be written (a locked one without its key) fails the encoding.
    std::expected<QByteArray, QString> encodedManifest(NoteCrypto &crypto) const;
    // Strict: a missing key, a wrong type, a malformed date or identifier, or a note that does
    // not read fails the whole manifest; only an entry's kind reads leniently.
    static JsonResult<ShareableNoteBundle> fromManifest(const QByteArray &bytes);
};

// The number of a note's elements that count against the per-note limit: the top-level
// entries of its object, inline item and run lists, reminders and reminder anchors.
qint64 noteElementCount(const NoteRecord &note);

// The kind of every attachment the notes refer to: images, then videos and audio clips, then
// file chips, then file cards, note by note. An id met twice is badFormat.
std::expected<QHash<QUuid, ShareableNoteBundle::Kind>, ShareableImportError>
attachmentKindsByID(const QList<NoteRecord> &notes);

// The largest file the bundle carries for an attachment of `kind`.
qint64 attachmentByteLimit(ShareableNoteBundle::Kind kind);
