/*
 * Turns saved layouts into JSON and back. encode writes every layout with its entries; decode
 * passes each array item to readLayout, which reads its entries through readEntry. One bad entry
 * fails its whole layout, but a bad layout only sets lostSome and leaves the others standing. Both
 * directions spell out the same keys, so a key changed on one side must change on the other, and
 * layouts already stored still carry the old one.
 */
#include "model/arrange/SavedArrangeLayoutJson.h"

#include "model/values/Json.h"

#include <QtCore/QJsonDocument>
#include <algorithm>

namespace SavedArrangeLayoutJson {

namespace {

double clamped(double value)
{
    return std::clamp(value, -coordinateLimit, coordinateLimit);
}

// Applied on reading only; encode writes frames as they are. A stored x of 2500000 comes back as
// 1000000.
Rect clamped(const Rect &rect)
{
    return {clamped(rect.x()), clamped(rect.y()), clamped(rect.width()),
            clamped(rect.height())};
}

QJsonObject entryObject(const SavedArrangeLayout::Entry &entry)
{
    JsonObjectWriter writer;
    writer.write("noteID", entry.noteID);
    writer.write("frame", entry.frame);
    if (entry.screenNumber)
        writer.write("screenNumber", qint64(*entry.screenNumber));
    return writer.object();
}

std::optional<SavedArrangeLayout::Entry> readEntry(const QJsonValue &value)
{
    const auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::nullopt;
    const auto noteID = reader->required<QUuid>("noteID");
    const auto frame = reader->required<Rect>("frame");
    // There are two layers of optional here: an empty outer one refuses the entry, while an empty
    // inner one just means no display number.
    const auto screenNumber = reader->optional<qint64>("screenNumber");
    // A negative number is refused before the cast below, which would turn -1 into
    // 18446744073709551615.
    if (!noteID || !frame || !screenNumber || (*screenNumber && **screenNumber < 0))
        return std::nullopt;
    SavedArrangeLayout::Entry entry{*noteID, clamped(*frame), std::nullopt};
    if (*screenNumber)
        entry.screenNumber = quint64(**screenNumber);
    return entry;
}

std::optional<SavedArrangeLayout> readLayout(const QJsonValue &value)
{
    const auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::nullopt;
    const auto id = reader->required<QUuid>("id");
    const auto name = reader->required<QString>("name");
    const auto savedAt = reader->required<double>("savedAt");
    const auto entries = reader->required<QJsonArray>("entries");
    if (!id || !name || !savedAt || !entries)
        return std::nullopt;
    SavedArrangeLayout layout{*id, *name, Date(*savedAt), {}};
    for (const QJsonValue &item : *entries) {
        std::optional<SavedArrangeLayout::Entry> entry = readEntry(item);
        // Gives up the whole layout rather than return it short of a window, so that the loss
        // shows in lostSome.
        if (!entry)
            return std::nullopt;
        layout.entries.append(*entry);
    }
    return layout;
}

} // namespace

QByteArray encode(const QList<SavedArrangeLayout> &layouts)
{
    QJsonArray array;
    for (const SavedArrangeLayout &layout : layouts) {
        QJsonArray entries;
        for (const SavedArrangeLayout::Entry &entry : layout.entries)
            entries.append(entryObject(entry));
        JsonObjectWriter writer;
        writer.write("id", layout.id);
        writer.write("name", layout.name);
        // Seconds whatever date style is in force around the caller.
        writer.write("savedAt", layout.savedAt.secondsSinceReference());
        writer.write("entries", entries);
        array.append(writer.object());
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

Decoded decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Bytes that do not parse, or whose top level is not an array, lose the whole value. A stored
    // empty array is different: no layouts, and nothing lost.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {{}, true};
    Decoded decoded;
    for (const QJsonValue &item : document.array()) {
        // An unreadable item is only noted, and the order of the remaining layouts is kept.
        if (std::optional<SavedArrangeLayout> layout = readLayout(item))
            decoded.layouts.append(*layout);
        else
            decoded.lostSome = true;
    }
    return decoded;
}

} // namespace SavedArrangeLayoutJson
