/*
 * Turns the private clipboard records into JSON values and back, and packs reminder anchors and an
 * object's footnote straight into payload bytes. The encodeJson and decodeJson templates in the
 * header go through the read and write pairs here, so both halves of a pair must keep to the same
 * keys. A record reads as a whole or fails with an error that carries the key at fault. The two
 * byte decoders report no error: one answers with the ids it could read, the other with none.
 * Nothing is kept between calls.
 */
#include "editor/clipboard/ClipboardFormats.h"

#include "model/values/Identifier.h"
#include "model/values/JsonFields.h"
#include "model/values/JsonTry.h"

#include <QtCore/QJsonArray>

namespace {

// Maps keyed by an object id are JSON objects keyed by the id's upper-case text.
template<class T, class ReadValue>
JsonResult<QMap<QUuid, T>> readClipboardIdMap(const QJsonValue &value, ReadValue readValue)
{
    // Also turns down an absent value, which Qt hands over as undefined. Past this check one bad
    // key or value fails the whole map, so a caller never gets part of it.
    if (!value.isObject())
        return jsonFailure(QStringLiteral("expected an object"));
    const QJsonObject object = value.toObject();
    QMap<QUuid, T> items;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The key is wrapped as a JSON value so that it passes through the same id reader as any
        // other id, and its error is filed under the key's own text.
        auto id = Json<QUuid>::read(QJsonValue(it.key()));
        if (!id)
            return std::unexpected(id.error().under(it.key()));
        auto item = readValue(it.value());
        if (!item)
            return std::unexpected(item.error().under(it.key()));
        // Should two keys read as the same id, the later one replaces the earlier.
        items.insert(*id, std::move(*item));
    }
    return items;
}

// Keys come from the id writer that pairs with the reader used above, so a written map finds its
// ids again.
template<class T, class WriteValue>
QJsonObject writeClipboardIdMap(const QMap<QUuid, T> &items, WriteValue writeValue)
{
    QJsonObject object;
    for (auto it = items.begin(); it != items.end(); ++it)
        object.insert(Json<QUuid>::write(it.key()).toString(), writeValue(it.value()));
    return object;
}

JsonResult<QUrl> readClipboardFileURL(const QJsonValue &value)
{
    MIRVO_TRY(text, Json<QString>::read(value));
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile())
        return jsonFailure(QStringLiteral("expected a file URL"));
    return url;
}

QJsonValue writeClipboardFileURL(const QUrl &url)
{
    // Fully encoded, so the strict parse on reading accepts it: a space in a file name travels as
    // %20.
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

// Fields are read into locals and moved into the bundle at the end, so the first one that fails
// ends the read with its error and no half-filled bundle gets out.
JsonResult<FloatingTextBoxClipboardBundle>
Json<FloatingTextBoxClipboardBundle>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    FloatingTextBoxClipboardBundle bundle;
    MIRVO_TRY(box, reader->required<FloatingTextBox>("box"));
    MIRVO_TRY(images, reader->required<QList<FloatingImage>>("images"));
    MIRVO_TRY(files, reader->required<QList<FloatingFileAttachment>>("files"));
    MIRVO_TRY(videos, reader->required<QList<FloatingVideo>>("videos"));
    MIRVO_TRY(codeBlocks, reader->required<QList<FloatingCodeBlock>>("codeBlocks"));
    MIRVO_TRY(linkPreviews, reader->optional<QList<FloatingLinkPreview>>("linkPreviews"));
    MIRVO_TRY(contactCards, reader->optional<QList<FloatingContactCard>>("contactCards"));
    MIRVO_TRY(nested, reader->required<QList<FloatingTextBox>>("nestedTextBoxes"));
    MIRVO_TRY(version, reader->required<int>("version"));
    // Asked before the map is read, so that an absent key is reported as missing and not as a
    // value of the wrong kind.
    if (!reader->has("sidecars"))
        return std::unexpected(JsonError{QStringLiteral("sidecars"), QStringLiteral("missing")});
    auto sidecars =
        readClipboardIdMap<QByteArray>(reader->object().value("sidecars"), &Json<QByteArray>::read);
    if (!sidecars)
        return std::unexpected(sidecars.error().under(QStringLiteral("sidecars")));
    // Without the key the member stays unset, which is no error; a key that is there must read in
    // full.
    if (reader->has("stagedSidecarURLs")) {
        auto staged = readClipboardIdMap<QUrl>(reader->object().value("stagedSidecarURLs"),
                                               &readClipboardFileURL);
        if (!staged)
            return std::unexpected(staged.error().under(QStringLiteral("stagedSidecarURLs")));
        bundle.stagedSidecarURLs = std::move(*staged);
    }
    bundle.box = std::move(*box);
    bundle.images = std::move(*images);
    bundle.files = std::move(*files);
    bundle.videos = std::move(*videos);
    bundle.codeBlocks = std::move(*codeBlocks);
    bundle.linkPreviews = std::move(*linkPreviews);
    bundle.contactCards = std::move(*contactCards);
    bundle.nestedTextBoxes = std::move(*nested);
    bundle.sidecars = std::move(*sidecars);
    bundle.version = *version;
    return bundle;
}

QJsonValue Json<FloatingTextBoxClipboardBundle>::write(const FloatingTextBoxClipboardBundle &bundle)
{
    JsonObjectWriter writer;
    writer.write("box", bundle.box);
    writer.write("images", bundle.images);
    writer.write("files", bundle.files);
    writer.write("videos", bundle.videos);
    writer.write("codeBlocks", bundle.codeBlocks);
    writer.writeOptional("linkPreviews", bundle.linkPreviews);
    writer.writeOptional("contactCards", bundle.contactCards);
    writer.write("nestedTextBoxes", bundle.nestedTextBoxes);
    writer.writeRaw("sidecars", writeClipboardIdMap(bundle.sidecars, &Json<QByteArray>::write));
    // An empty map is left out just like an unset one, so after a round trip both come back unset.
    if (bundle.stagedSidecarURLs && !bundle.stagedSidecarURLs->isEmpty())
        writer.writeRaw("stagedSidecarURLs",
                        writeClipboardIdMap(*bundle.stagedSidecarURLs, &writeClipboardFileURL));
    writer.write("version", bundle.version);
    return writer.take();
}

JsonResult<FootnotePasteBundle> Json<FootnotePasteBundle>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    MIRVO_TRY(version, reader->required<int>("version"));
    // The extra parentheses keep the comma between the map's two types from splitting the macro's
    // arguments.
    MIRVO_TRY(footnotes, (reader->required<QMap<QString, InlineFootnote>>("footnotesByOldID")));
    return FootnotePasteBundle{*version, std::move(*footnotes)};
}

QJsonValue Json<FootnotePasteBundle>::write(const FootnotePasteBundle &bundle)
{
    JsonObjectWriter writer;
    writer.write("version", bundle.version);
    writer.write("footnotesByOldID", bundle.footnotesByOldID);
    return writer.take();
}

JsonResult<CopiedHeadingRuns> Json<CopiedHeadingRuns>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    MIRVO_TRY(length, reader->required<qint64>("length"));
    MIRVO_TRY(runs, reader->required<QList<HeadingRun>>("runs"));
    return CopiedHeadingRuns{*length, std::move(*runs)};
}

QJsonValue Json<CopiedHeadingRuns>::write(const CopiedHeadingRuns &copied)
{
    // The copied text carries the heading's words; a second copy of them is never written.
    QList<HeadingRun> runs = copied.runs;
    // The loop changes the local copy of the list, so the caller's runs keep their text.
    for (HeadingRun &run : runs)
        run.text.reset();
    JsonObjectWriter writer;
    writer.write("length", copied.length);
    writer.write("runs", runs);
    return writer.take();
}

namespace {

// One table serves both reading and writing, so a key changed here changes in both directions at
// once. Both fields must be present.
constexpr auto itemFootnoteFields = std::tuple{
    JsonFields::required("sourceItemID", &FloatingChecklistItemFootnotePayload::sourceItemID),
    JsonFields::required("text", &FloatingChecklistItemFootnotePayload::text)};

} // namespace

JsonResult<FloatingChecklistItemFootnotePayload>
Json<FloatingChecklistItemFootnotePayload>::read(const QJsonValue &value)
{
    return JsonFields::read<FloatingChecklistItemFootnotePayload>(value, itemFootnoteFields);
}

QJsonValue
Json<FloatingChecklistItemFootnotePayload>::write(const FloatingChecklistItemFootnotePayload &value)
{
    return JsonFields::write(value, itemFootnoteFields);
}

namespace ClipboardFormats {

QByteArray encodeReminderAnchors(const QList<QUuid> &anchorIDs)
{
    QJsonArray ids;
    for (const QUuid &id : anchorIDs)
        ids.append(Identifier::text(id));
    return serializeJson(ids);
}

// Entries are judged one by one: of three entries whose second is not an id, the first and third
// come back in their order. Repeated ids are kept.
QList<QUuid> decodeReminderAnchors(const QByteArray &payload)
{
    QList<QUuid> ids;
    const auto json = parseJsonDocument(payload);
    if (!json || !json->isArray())
        return ids;
    for (const QJsonValue &entry : json->toArray()) {
        // An entry that is not a string gives an empty text here, hence a null id, and is dropped
        // by the check below.
        const QUuid id = QUuid::fromString(entry.toString());
        if (!id.isNull())
            ids.append(id);
    }
    return ids;
}

QByteArray encodeObjectFootnote(const QString &text)
{
    return serializeJson(QJsonValue(text));
}

std::optional<QString> decodeObjectFootnote(const QByteArray &payload)
{
    // Wrapped, since a document holds an array or an object.
    const auto json = parseJsonDocument('[' + payload + ']');
    // The count matters because of the brackets added above: an empty payload becomes an array of
    // none, and "a","b" an array of two, and both are refused. A lone number fails the string
    // check. An empty JSON string passes and gives an empty text, which differs from none.
    if (!json || json->toArray().size() != 1 || !json->toArray().first().isString())
        return std::nullopt;
    return json->toArray().first().toString();
}

} // namespace ClipboardFormats
