/*
 * Converts a closed stack's snapshot to a JSON object and back. Reading takes the fields one by
 * one and stops at the first that fails; the snapshot is filled only after the last of them was
 * read, so no half-read one gets out. The map helpers check shape and count first, then pass each
 * value through `usableSnapshotValue`, which refuses it or clamps it. Writing uses the same keys
 * and the same flat pairs of id and value.
 */
#include "model/stacks/saved/ClosedStackSnapshotJson.h"

#include "model/stacks/StackMemberLists.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "model/values/Geometry.h"
#include "model/values/JsonTry.h"

#include <QtCore/QDebug>
#include <QtCore/QUuid>
#include <algorithm>
#include <cmath>

namespace {

using ClosedStackSnapshotJson::maximumNoteIDs;
using StackPersistenceJson::clampCoordinate;

// `T` stands only in the return type, so each caller has to name it; the error itself does not
// depend on it.
template<class T> JsonResult<T> snapshotFailure(const char *key, const QString &reason)
{
    return std::unexpected(JsonError{QLatin1StringView(key), reason});
}

// What a map keeps of a value read: none for a value no window could take.
std::optional<Size> usableSnapshotValue(const Size &size)
{
    // The finite test cannot be dropped in favour of the comparisons: NaN < 0 is false, so a NaN
    // width would pass them.
    if (!isFinite(size) || size.width < 0 || size.height < 0)
        return std::nullopt;
    // A finite size that is too large is clamped, not refused.
    return Size{clampCoordinate(size.width), clampCoordinate(size.height)};
}

std::optional<Rect> usableSnapshotValue(const Rect &rect)
{
    // The size goes through the other overload first, so a negative or non-finite size refuses the
    // whole rect, whatever its position.
    const std::optional<Size> size = usableSnapshotValue(rect.size);
    if (!size || !std::isfinite(rect.x()) || !std::isfinite(rect.y()))
        return std::nullopt;
    return Rect(Point{clampCoordinate(rect.x()), clampCoordinate(rect.y())}, *size);
}

template<class V>
JsonResult<QHash<QUuid, V>> readSnapshotMap(const char *key, const QJsonValue &value)
{
    using Map = QHash<QUuid, V>;
    if (!value.isArray())
        return snapshotFailure<Map>(key, QStringLiteral("expected an array"));
    const QJsonArray array = value.toArray();
    // An odd length leaves an id without its value. An even one also keeps `array.at(i + 1)` below
    // within the array.
    if (array.size() % 2 != 0)
        return snapshotFailure<Map>(key, QStringLiteral("expected pairs of key and value"));
    // Two elements make one note, so with a limit of 200 an array of 400 elements passes and one
    // of 402 fails. Repeated ids count each time, since they merge only in the loop below.
    if (array.size() / 2 > maximumNoteIDs)
        return snapshotFailure<Map>(key, QStringLiteral("names too many notes"));
    Map map;
    for (qsizetype i = 0; i < array.size(); i += 2) {
        // An id or value that cannot be read fails the whole map, not just its own pair.
        const auto id = Json<QUuid>::read(array.at(i));
        if (!id)
            return std::unexpected(id.error().under(QLatin1StringView(key)));
        const auto item = Json<V>::read(array.at(i + 1));
        if (!item)
            return std::unexpected(item.error().under(QLatin1StringView(key)));
        const std::optional<V> kept = usableSnapshotValue(*item);
        if (!kept)
            return snapshotFailure<Map>(
                key, QStringLiteral("expected finite numbers and no negative size"));
        map.insert(*id, *kept);
    }
    return map;
}

template<class V>
JsonResult<QHash<QUuid, V>> requiredSnapshotMap(const JsonObjectReader &reader, const char *key)
{
    // Without this test an absent key would reach `readSnapshotMap` as an undefined value and be
    // reported as not being an array.
    if (!reader.has(key))
        return snapshotFailure<QHash<QUuid, V>>(key, QStringLiteral("missing"));
    return readSnapshotMap<V>(key, reader.object().value(QLatin1StringView(key)));
}

template<class V>
JsonResult<std::optional<QHash<QUuid, V>>> optionalSnapshotMap(const JsonObjectReader &reader,
                                                               const char *key)
{
    // Absence is a success holding no map. It differs from an empty array, which gives a map
    // without entries.
    if (!reader.has(key))
        return std::optional<QHash<QUuid, V>>();
    MIRVO_TRY(map, readSnapshotMap<V>(key, reader.object().value(QLatin1StringView(key))));
    return std::optional<QHash<QUuid, V>>(std::move(*map));
}

JsonResult<QList<QUuid>> snapshotIDList(const JsonObjectReader &reader, const char *key)
{
    auto ids = reader.required<QList<QUuid>>(key);
    // A list that failed to read skips the count and is returned with its own error. Repeats count
    // here: 201 copies of one id fail, although they would later merge into one.
    if (ids && ids->size() > maximumNoteIDs)
        return snapshotFailure<QList<QUuid>>(key, QStringLiteral("names too many notes"));
    return ids;
}

JsonResult<PeekSide> readSnapshotPeekSide(const JsonObjectReader &reader)
{
    MIRVO_TRY(text, reader.required<QString>("peekedOutSide"));
    // The match is exact, so "Left" with a capital fails.
    if (*text == u"left")
        return PeekSide::Left;
    if (*text == u"right")
        return PeekSide::Right;
    return snapshotFailure<PeekSide>("peekedOutSide",
                                     QStringLiteral("expected \"left\" or \"right\""));
}

template<class V> QJsonArray writeSnapshotMap(const QHash<QUuid, V> &map, const char *key)
{
    QJsonArray array;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Id and value are skipped together. Leaving out only the value would make the array odd
        // or shift the later pairs, and `readSnapshotMap` would refuse it.
        if (!isFinite(it.value())) {
            qWarning().noquote() << QStringLiteral("Mirvo: a closed stack's value that is not a "
                                                   "number was left out: %1")
                                        .arg(QLatin1StringView(key));
            continue;
        }
        array.append(Json<QUuid>::write(it.key()));
        array.append(Json<V>::write(it.value()));
    }
    return array;
}

} // namespace

JsonResult<ClosedStackSnapshot> Json<ClosedStackSnapshot>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    MIRVO_TRY(stackID, reader->required<QUuid>("stackID"));
    MIRVO_TRY(memberIDs, snapshotIDList(*reader, "memberIDs"));
    MIRVO_TRY(name, reader->optional<QString>("name"));
    MIRVO_TRY(ordinal, reader->required<qint64>("ordinal"));
    MIRVO_TRY(folderID, reader->optional<QUuid>("folderID"));
    MIRVO_TRY(floats, reader->required<bool>("membersFloatOnTop"));
    MIRVO_TRY(glued, reader->required<bool>("membersGluedToDesktop"));
    MIRVO_TRY(allSpaces, reader->required<bool>("membersShowOnAllSpaces"));
    MIRVO_TRY(frames, requiredSnapshotMap<Rect>(*reader, "frames"));
    MIRVO_TRY(preStackFrames, requiredSnapshotMap<Rect>(*reader, "preStackFrames"));
    MIRVO_TRY(peekedOutIDs, snapshotIDList(*reader, "peekedOutIDs"));
    MIRVO_TRY(side, readSnapshotPeekSide(*reader));
    MIRVO_TRY(peekSizes, requiredSnapshotMap<Size>(*reader, "peekSizes"));
    MIRVO_TRY(dragPopped, snapshotIDList(*reader, "dragPoppedIDs"));
    MIRVO_TRY(compressed, reader->required<bool>("isCompressed"));
    MIRVO_TRY(compressedRestore, optionalSnapshotMap<Rect>(*reader, "compressedRestore"));
    MIRVO_TRY(compressedFrames, optionalSnapshotMap<Rect>(*reader, "compressedFrames"));
    ClosedStackSnapshot s;
    s.stackID = *stackID;
    // Repeats are dropped here for the members only; `peekedOutIDs` is stored as it was read.
    s.memberIDs = uuidsUniquedPreservingOrder(*memberIDs);
    // The result wraps an optional, so one dereference still yields an optional and an absent name
    // stays absent. The folder id and the two compression maps work the same way.
    s.name = *name;
    s.ordinal = *ordinal;
    s.folderID = *folderID;
    s.membersFloatOnTop = *floats;
    s.membersGluedToDesktop = *glued;
    s.membersShowOnAllSpaces = *allSpaces;
    s.frames = *frames;
    s.preStackFrames = *preStackFrames;
    s.peekedOutIDs = *peekedOutIDs;
    s.peekedOutSide = *side;
    s.peekSizes = *peekSizes;
    s.dragPoppedIDs = QSet<QUuid>(dragPopped->cbegin(), dragPopped->cend());
    s.isCompressed = *compressed;
    s.compressedRestore = *compressedRestore;
    s.compressedFrames = *compressedFrames;
    return s;
}

QJsonValue Json<ClosedStackSnapshot>::write(const ClosedStackSnapshot &s)
{
    JsonObjectWriter writer;
    writer.write("stackID", s.stackID);
    writer.write("memberIDs", s.memberIDs);
    writer.writeOptional("name", s.name);
    writer.write("ordinal", s.ordinal);
    writer.writeOptional("folderID", s.folderID);
    writer.write("membersFloatOnTop", s.membersFloatOnTop);
    writer.write("membersGluedToDesktop", s.membersGluedToDesktop);
    writer.write("membersShowOnAllSpaces", s.membersShowOnAllSpaces);
    writer.writeRaw("frames", writeSnapshotMap(s.frames, "frames"));
    writer.writeRaw("preStackFrames", writeSnapshotMap(s.preStackFrames, "preStackFrames"));
    writer.write("peekedOutIDs", s.peekedOutIDs);
    // Only these two words are written, since `readSnapshotPeekSide` accepts no other.
    writer.write("peekedOutSide", s.peekedOutSide == PeekSide::Left ? QStringLiteral("left")
                                                                    : QStringLiteral("right"));
    writer.writeRaw("peekSizes", writeSnapshotMap(s.peekSizes, "peekSizes"));
    // A set has no fixed order, so equal snapshots may list these ids differently. Reading puts
    // them back into a set, where the order does not matter.
    writer.write("dragPoppedIDs", QList<QUuid>(s.dragPoppedIDs.cbegin(), s.dragPoppedIDs.cend()));
    writer.write("isCompressed", s.isCompressed);
    // The key is written whenever a map is present, even an empty one, so that "no map" and "empty
    // map" stay apart after reading.
    if (s.compressedRestore)
        writer.writeRaw("compressedRestore",
                        writeSnapshotMap(*s.compressedRestore, "compressedRestore"));
    if (s.compressedFrames)
        writer.writeRaw("compressedFrames",
                        writeSnapshotMap(*s.compressedFrames, "compressedFrames"));
    return writer.take();
}
