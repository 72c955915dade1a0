/*
 * Writes a bundle as its JSON manifest and reads one back. Failures are returned as values, and
 * the first one ends the work, so neither direction hands out a partial result. Reading checks
 * only that the keys and types are right; limits, versions and duplicate ids are left to
 * `validate`, which has to be run on the result.
 */
#include "model/export/shareable/ShareableNoteBundle.h"

#include "model/note/NoteCrypto.h"
#include "model/values/Json.h"
#include "model/values/JsonDateStyle.h"
#include "model/values/JsonTry.h"
#include "model/values/StringEnum.h"

#include <QtCore/QJsonArray>

using Kind = ShareableNoteBundle::Kind;

// These strings are part of the file format. Renaming one would make entries in files already
// written read as plain files, because the kind is read leniently.
template<> struct EnumTable<Kind>
{
    static constexpr const char *context = "ShareableNoteBundle";
    static constexpr EnumCase<Kind> cases[] = {
        {Kind::Image, "image"},
        {Kind::Video, "video"},
        {Kind::Audio, "audio"},
        {Kind::File, "file"},
    };
};

namespace {

QJsonObject entryJson(const ShareableNoteBundle::Entry &entry)
{
    JsonObjectWriter writer;
    writer.write("id", entry.id);
    writer.write("ext", entry.ext);
    writer.write("kind", entry.kind);
    writer.write("bytes", entry.bytes);
    return writer.take();
}

// A lenient read alone would hide a missing "kind" by answering File, so the key's presence is
// tested separately. The entry is filled only once all required values have been read.
JsonResult<ShareableNoteBundle::Entry> entryFromJson(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    ShareableNoteBundle::Entry entry;
    MIRVO_TRY(id, reader->required<QUuid>("id"));
    MIRVO_TRY(ext, reader->required<QString>("ext"));
    MIRVO_TRY(bytes, reader->required<qint64>("bytes"));
    // The key must be there; whatever it holds that is no known kind is a plain file.
    if (!reader->contains("kind"))
        return std::unexpected(JsonError{QStringLiteral("kind"), QStringLiteral("missing")});
    entry.id = *id;
    entry.ext = *ext;
    entry.bytes = *bytes;
    entry.kind = reader->lenient<Kind>("kind", Kind::File);
    return entry;
}

} // namespace

std::expected<QByteArray, QString> ShareableNoteBundle::encodedManifest(NoteCrypto &crypto) const
{
    // Nothing takes this object as an argument: it sets the date form by being alive. It has to be
    // created before the first note or date is written and last until the end of the function.
    const JsonDateStyle dates(JsonDateStyle::Form::Iso8601WholeSeconds);
    QJsonArray noteArray;
    for (const NoteRecord &note : notes) {
        // Writing a note can fail, as it may need the key held by `crypto`. The error is turned
        // into text here because callers get a plain string.
        auto object = note.toJson(crypto);
        if (!object)
            return std::unexpected(describe(object.error()));
        noteArray.append(*object);
    }
    QJsonArray entryArray;
    for (const Entry &entry : attachments)
        entryArray.append(entryJson(entry));

    JsonObjectWriter writer;
    writer.writeOptional("appVersion", appVersion);
    writer.writeRaw("attachments", entryArray);
    writer.write("exportedAt", exportedAt);
    writer.write("format", format);
    writer.write("formatVersion", formatVersion);
    writer.writeRaw("notes", noteArray);
    // QJsonObject keeps its keys sorted; JSON has "/" only inside strings.
    return serializeJson(writer.take()).replace("/", "\\/");
}

JsonResult<ShareableNoteBundle> ShareableNoteBundle::fromManifest(const QByteArray &bytes)
{
    // Has to match the style used by `encodedManifest`, and be in place before "exportedAt" and
    // the notes are read.
    const JsonDateStyle dates(JsonDateStyle::Form::Iso8601WholeSeconds);
    MIRVO_TRY(document, parseJsonDocument(bytes));
    MIRVO_TRY(reader, JsonObjectReader::from(*document));
    MIRVO_TRY(format, reader->required<QString>("format"));
    MIRVO_TRY(formatVersion, reader->required<qint64>("formatVersion"));
    MIRVO_TRY(appVersion, reader->optional<QString>("appVersion"));
    MIRVO_TRY(exportedAt, reader->required<Date>("exportedAt"));
    MIRVO_TRY(notes, reader->required<QList<NoteRecord>>("notes"));
    // A missing key yields an undefined value, which is not an array either, so absence and a
    // wrong type give the same error.
    const QJsonValue entryValues = reader->object().value(QLatin1StringView("attachments"));
    if (!entryValues.isArray())
        return std::unexpected(
            JsonError{QStringLiteral("attachments"), QStringLiteral("expected an array")});

    ShareableNoteBundle bundle;
    const QJsonArray entryArray = entryValues.toArray();
    for (qsizetype i = 0; i < entryArray.size(); ++i) {
        auto entry = entryFromJson(entryArray.at(i));
        // The index is put in front of the error's path: a fault in the third entry is reported
        // under "attachments[2]".
        if (!entry)
            return std::unexpected(entry.error().under(QStringLiteral("attachments[%1]").arg(i)));
        bundle.attachments.append(*entry);
    }
    bundle.format = *format;
    bundle.formatVersion = *formatVersion;
    bundle.appVersion = *appVersion;
    bundle.exportedAt = *exportedAt;
    bundle.notes = std::move(*notes);
    return bundle;
}
