/*
 * Turns the bytes of the stacks file into a StackPersistenceFile and back. On the way in, the
 * parsed document goes to readFile, which checks the envelope and passes each list element to the
 * Json read of its record type; a record that fails adds to one shared count. On the way out,
 * encode has Json<File>::write build the object from the same record types and then serializes it.
 * Positions are clamped while reading, and numbers that are not finite are filtered while writing.
 * read keeps the count of unreadable records, while decode and Json<File>::read give back the file
 * alone.
 */
#include "model/stacks/saved/StackPersistenceFileJson.h"

#include "model/values/Date.h"
#include "model/values/Geometry.h"
#include "model/values/JsonFields.h"
#include "model/values/JsonTry.h"

#include <QtCore/QDebug>
#include <QtCore/QUuid>
#include <cmath>

namespace {

using StackPersistenceJson::clampCoordinate;
using File = StackPersistenceFile;
using Entry = File::Entry;
using EditSize = Entry::MemberEditSize;
using Bubbled = File::BubbledNote;
using Spring = File::SpringRecord;

// One table serves both read and write, so a field added here goes in both directions.
constexpr auto editSizeFields = std::tuple{JsonFields::required("noteID", &EditSize::noteID),
                                           JsonFields::required("width", &EditSize::width),
                                           JsonFields::required("height", &EditSize::height)};

// With three optional keys, a member that names both a note and a stack, or neither, still reads;
// sanitizeSpring is what rejects it.
constexpr auto springMemberFields =
    std::tuple{JsonFields::optional("noteID", &Spring::Member::noteID),
               JsonFields::optional("stackID", &Spring::Member::stackID),
               JsonFields::optional("pinned", &Spring::Member::pinned)};

std::optional<double> clampedCoordinate(const std::optional<double> &value)
{
    // The finite test has to come before the clamp: NaN is neither below nor above a limit and
    // would pass through it, and infinity would turn into a real position at the edge. So
    // 2,500,000 becomes 1,000,000, but infinity becomes no value.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return clampCoordinate(*value);
}

bool isFiniteValue(double value)
{
    return std::isfinite(value);
}

void logDropped(const char *what)
{
    qWarning().noquote() << QStringLiteral("Mirvo: a stack value that is not a number was left "
                                           "out of stacks.json: %1")
                                .arg(QLatin1StringView(what));
}

// Keeps three outcomes apart: a value that is not a date is an error, an absent key is a success
// holding an empty optional, and a date is a success holding its QDateTime.
JsonResult<std::optional<QDateTime>> optionalDate(const JsonObjectReader &reader,
                                                  const char *key)
{
    MIRVO_TRY(date, reader.optional<Date>(key));
    if (!*date)
        return std::optional<QDateTime>();
    return std::optional<QDateTime>((*date)->toQDateTime());
}

void writeDate(JsonObjectWriter &writer, const char *key, const std::optional<QDateTime> &date)
{
    // An invalid QDateTime is left out like an absent one, without a log line, and so reads back
    // as absent.
    if (date && date->isValid())
        writer.writeRaw(key, Json<Date>::write(Date::fromQDateTime(*date)));
}

// A pair of optional coordinates goes out whole or not at all.
void writePoint(JsonObjectWriter &writer, const char *xKey, const char *yKey,
                const std::optional<double> &x, const std::optional<double> &y)
{
    // Half a pair is dropped silently, since a missing coordinate is an ordinary state; only a
    // number that is not finite is logged.
    if (!x || !y)
        return;
    // Both values are tested before either is written, so x cannot go out without its y.
    if (!isFiniteValue(*x) || !isFiniteValue(*y)) {
        // The x key stands for the pair in the log, even when y is the bad one.
        logDropped(xKey);
        return;
    }
    writer.write(xKey, *x);
    writer.write(yKey, *y);
}

// A list of records that each hold a pair of coordinates: a record whose pair is not finite
// is left out and logged, the rest go out in order.
template<class T, class Coordinates>
void writeFiniteRecords(JsonObjectWriter &writer, const char *key, const QList<T> &records,
                        Coordinates coordinates)
{
    QJsonArray written;
    for (const T &record : records) {
        // The caller's function picks the two numbers to test: width and height for a size, x and
        // y for a bubbled note.
        const auto [first, second] = coordinates(record);
        if (isFiniteValue(first) && isFiniteValue(second))
            written.append(Json<T>::write(record));
        else
            logDropped(key);
    }
    // The array is written even when each record was dropped, which keeps an empty list distinct
    // from an absent one.
    writer.writeRaw(key, written);
}

// The records of a list that read. One that does not is left out and counted, so a damaged
// record costs only itself; a value that is not a list at all still fails the file.
template<class T>
JsonResult<std::optional<QList<T>>> readableRecords(const JsonObjectReader &reader, const char *key,
                                                    qsizetype &unreadable)
{
    // An absent list is no error here; a caller that needs the list must check for its key first,
    // as readFile does for the stacks.
    if (!reader.has(key))
        return std::optional<QList<T>>();
    const QJsonValue value = reader.object().value(QLatin1StringView(key));
    if (!value.isArray())
        return std::unexpected(
            JsonError{QLatin1StringView(key), QStringLiteral("expected an array")});
    // Records that read close up over one that does not: of five elements with a bad third, four
    // stay in their order and the count rises by one.
    QList<T> records;
    for (const QJsonValue &element : value.toArray()) {
        if (auto record = Json<T>::read(element))
            records.append(std::move(*record));
        else
            ++unreadable;
    }
    return std::optional<QList<T>>(std::move(records));
}

JsonResult<StackPersistenceJson::Reading> readFile(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    StackPersistenceJson::Reading reading;
    // Bound to the field of the result, so the three lists and the Spring add to one total: two
    // bad stacks and a bad Spring make 3.
    qsizetype &unreadable = reading.unreadableRecords;
    // The number only has to be an integer. It is not compared with currentSchemaVersion, so a
    // caller that cares about the version must look at it itself.
    MIRVO_TRY(schema, reader->required<int>("schemaVersion"));
    // readableRecords would accept a missing list as absent, and the double dereference of the
    // stacks below would then reach into an empty optional.
    if (!reader->has("stacks"))
        return std::unexpected(JsonError{QStringLiteral("stacks"), QStringLiteral("missing")});
    MIRVO_TRY(stacks, readableRecords<Entry>(*reader, "stacks", unreadable));
    MIRVO_TRY(bookmarks, readableRecords<Entry>(*reader, "bookmarks", unreadable));
    MIRVO_TRY(bubbled, readableRecords<Bubbled>(*reader, "bubbledNotes", unreadable));
    // Not wrapped in MIRVO_TRY like the lines above, because a Spring that fails must cost only
    // itself and not the whole file.
    auto spring = reader->optional<Spring>("spring");
    if (!spring)
        ++unreadable;
    File &f = reading.file;
    f.schemaVersion = *schema;
    f.stacks = **stacks;
    f.bookmarks = *bookmarks;
    f.bubbledNotes = *bubbled;
    // An absent Spring and an unreadable one both end up as none; only the count tells them apart.
    f.spring = spring ? *spring : std::nullopt;
    return reading;
}

} // namespace

JsonResult<EditSize> Json<EditSize>::read(const QJsonValue &value)
{
    return JsonFields::read<EditSize>(value, editSizeFields);
}

QJsonValue Json<EditSize>::write(const EditSize &value)
{
    return JsonFields::write(value, editSizeFields);
}

// The first field that fails ends the read with its error, so a bad entry counts once however many
// of its fields are bad. The entry is filled only after the last field has read.
JsonResult<Entry> Json<Entry>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    Entry e;
    MIRVO_TRY(id, reader->required<QUuid>("id"));
    MIRVO_TRY(bookmarkSourceID, reader->optional<QUuid>("bookmarkSourceID"));
    MIRVO_TRY(ordered, reader->required<QList<QUuid>>("orderedNoteIDs"));
    MIRVO_TRY(name, reader->optional<QString>("name"));
    MIRVO_TRY(folderID, reader->optional<QUuid>("folderID"));
    MIRVO_TRY(floats, reader->optional<bool>("membersFloatOnTop"));
    MIRVO_TRY(glued, reader->optional<bool>("membersGluedToDesktop"));
    MIRVO_TRY(allSpaces, reader->optional<bool>("membersShowOnAllSpaces"));
    MIRVO_TRY(collapsed, reader->optional<bool>("isCollapsed"));
    MIRVO_TRY(bubbleX, reader->optional<double>("bubbleX"));
    MIRVO_TRY(bubbleY, reader->optional<double>("bubbleY"));
    MIRVO_TRY(bubbleFloats, reader->optional<bool>("bubbleFloats"));
    MIRVO_TRY(bubbleAllSpaces, reader->optional<bool>("bubbleAllSpaces"));
    // An ordinal that does not read (past 64 bits, say) is renumbered as a missing one is.
    const std::optional<qint64> ordinal = reader->lenientOptional<qint64>("ordinal");
    // Read as a single field, so one malformed size fails the whole entry, unlike a malformed
    // record in the file's outer lists.
    MIRVO_TRY(sizes, reader->optional<QList<EditSize>>("memberEditSizes"));
    MIRVO_TRY(createdAt, optionalDate(*reader, "createdAt"));
    MIRVO_TRY(lastUsedAt, optionalDate(*reader, "lastUsedAt"));
    MIRVO_TRY(closed, reader->optional<QList<QUuid>>("closedMemberIDs"));
    MIRVO_TRY(presentation, reader->optional<ClosedStackSnapshot>("presentation"));
    e.id = *id;
    e.bookmarkSourceID = *bookmarkSourceID;
    e.orderedNoteIDs = *ordered;
    e.name = *name;
    e.folderID = *folderID;
    e.membersFloatOnTop = *floats;
    e.membersGluedToDesktop = *glued;
    e.membersShowOnAllSpaces = *allSpaces;
    e.isCollapsed = *collapsed;
    // Each coordinate is clamped by itself, so an entry may come out of here with only one of
    // them; writePoint then leaves that one out of the next save.
    e.bubbleX = clampedCoordinate(*bubbleX);
    e.bubbleY = clampedCoordinate(*bubbleY);
    e.bubbleFloats = *bubbleFloats;
    e.bubbleAllSpaces = *bubbleAllSpaces;
    e.ordinal = ordinal;
    e.memberEditSizes = *sizes;
    e.createdAt = *createdAt;
    e.lastUsedAt = *lastUsedAt;
    e.closedMemberIDs = *closed;
    e.presentation = *presentation;
    return e;
}

QJsonValue Json<Entry>::write(const Entry &e)
{
    JsonObjectWriter writer;
    writer.write("id", e.id);
    writer.writeOptional("bookmarkSourceID", e.bookmarkSourceID);
    writer.write("orderedNoteIDs", e.orderedNoteIDs);
    writer.writeOptional("name", e.name);
    writer.writeOptional("folderID", e.folderID);
    writer.writeOptional("membersFloatOnTop", e.membersFloatOnTop);
    writer.writeOptional("membersGluedToDesktop", e.membersGluedToDesktop);
    writer.writeOptional("membersShowOnAllSpaces", e.membersShowOnAllSpaces);
    writer.writeOptional("isCollapsed", e.isCollapsed);
    writePoint(writer, "bubbleX", "bubbleY", e.bubbleX, e.bubbleY);
    writer.writeOptional("bubbleFloats", e.bubbleFloats);
    writer.writeOptional("bubbleAllSpaces", e.bubbleAllSpaces);
    writer.writeOptional("ordinal", e.ordinal);
    // Only finiteness is tested here, not isUsable: a size of -5 by 300 is still written, and
    // sanitizeEntries is what removes it.
    if (e.memberEditSizes)
        writeFiniteRecords(writer, "memberEditSizes", *e.memberEditSizes, [](const EditSize &size) {
            return std::pair{size.width, size.height};
        });
    writeDate(writer, "createdAt", e.createdAt);
    writeDate(writer, "lastUsedAt", e.lastUsedAt);
    writer.writeOptional("closedMemberIDs", e.closedMemberIDs);
    if (e.presentation)
        writer.writeRaw("presentation", Json<ClosedStackSnapshot>::write(*e.presentation));
    return writer.take();
}

JsonResult<Bubbled> Json<Bubbled>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    MIRVO_TRY(noteID, reader->required<QUuid>("noteID"));
    MIRVO_TRY(x, reader->required<double>("x"));
    MIRVO_TRY(y, reader->required<double>("y"));
    MIRVO_TRY(floats, reader->optional<bool>("floats"));
    MIRVO_TRY(allSpaces, reader->optional<bool>("allSpaces"));
    // Filled by position, so the order must follow the declaration of BubbledNote. The two flags
    // have the same type, and swapping them would still compile.
    return Bubbled{*noteID, clampCoordinate(*x), clampCoordinate(*y), *floats, *allSpaces};
}

QJsonValue Json<Bubbled>::write(const Bubbled &note)
{
    JsonObjectWriter writer;
    writer.write("noteID", note.noteID);
    // The coordinates are not tested here; Json<File>::write sends the notes through
    // writeFiniteRecords, which has tested them by then. Another caller must do the same.
    writer.write("x", note.x);
    writer.write("y", note.y);
    writer.writeOptional("floats", note.floats);
    writer.writeOptional("allSpaces", note.allSpaces);
    return writer.take();
}

JsonResult<Spring::Member> Json<Spring::Member>::read(const QJsonValue &value)
{
    return JsonFields::read<Spring::Member>(value, springMemberFields);
}

QJsonValue Json<Spring::Member>::write(const Spring::Member &value)
{
    return JsonFields::write(value, springMemberFields);
}

JsonResult<Spring> Json<Spring>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    Spring s;
    MIRVO_TRY(x, reader->required<double>("x"));
    MIRVO_TRY(y, reader->required<double>("y"));
    MIRVO_TRY(collapsed, reader->required<bool>("collapsed"));
    MIRVO_TRY(arranged, reader->required<bool>("arranged"));
    MIRVO_TRY(includesFan, reader->optional<bool>("includesFan"));
    MIRVO_TRY(fanX, reader->optional<double>("fanX"));
    MIRVO_TRY(fanY, reader->optional<double>("fanY"));
    MIRVO_TRY(reveal, reader->optional<bool>("revealOnHover"));
    MIRVO_TRY(snoozed, optionalDate(*reader, "snoozedUntil"));
    // A Spring without members needs an empty list; leaving the key out fails the record.
    MIRVO_TRY(members, reader->required<QList<Spring::Member>>("members"));
    s.x = clampCoordinate(*x);
    s.y = clampCoordinate(*y);
    s.collapsed = *collapsed;
    s.arranged = *arranged;
    s.includesFan = *includesFan;
    // The fan position may be absent, so it takes the optional form of the clamp, which keeps none
    // as none.
    s.fanX = clampedCoordinate(*fanX);
    s.fanY = clampedCoordinate(*fanY);
    s.revealOnHover = *reveal;
    s.snoozedUntil = *snoozed;
    s.members = *members;
    return s;
}

QJsonValue Json<Spring>::write(const Spring &s)
{
    JsonObjectWriter writer;
    // Like a bubbled note, this relies on the caller having found x and y finite.
    writer.write("x", s.x);
    writer.write("y", s.y);
    writer.write("collapsed", s.collapsed);
    writer.write("arranged", s.arranged);
    writer.writeOptional("includesFan", s.includesFan);
    // A bad fan position drops just these two keys, and the rest of the Spring is still written.
    writePoint(writer, "fanX", "fanY", s.fanX, s.fanY);
    writer.writeOptional("revealOnHover", s.revealOnHover);
    writeDate(writer, "snoozedUntil", s.snoozedUntil);
    writer.write("members", s.members);
    return writer.take();
}

JsonResult<File> Json<File>::read(const QJsonValue &value)
{
    MIRVO_TRY(reading, readFile(value));
    return std::move(reading->file);
}

QJsonValue Json<File>::write(const File &f)
{
    JsonObjectWriter writer;
    // Writes the number the record holds, so a file read with another schema number keeps it
    // unless the caller changes it.
    writer.write("schemaVersion", f.schemaVersion);
    // The stacks need no finite filter of their own: a bad bubble position or member size is
    // dropped inside the entry, which itself stays.
    writer.write("stacks", f.stacks);
    writer.writeOptional("bookmarks", f.bookmarks);
    if (f.bubbledNotes)
        writeFiniteRecords(writer, "bubbledNotes", *f.bubbledNotes, [](const Bubbled &note) {
            return std::pair{note.x, note.y};
        });
    if (f.spring) {
        // x and y are required when reading, so a Spring written without them would be unreadable;
        // the whole record is left out instead.
        if (isFiniteValue(f.spring->x) && isFiniteValue(f.spring->y))
            writer.writeRaw("spring", Json<Spring>::write(*f.spring));
        else
            logDropped("spring");
    }
    return writer.take();
}

namespace StackPersistenceJson {

// Reads no records, so the number can be had even from a document whose stacks would fail.
std::optional<int> readSchemaVersion(const QByteArray &bytes)
{
    const auto document = parseJsonDocument(bytes);
    if (!document || !document->isObject())
        return std::nullopt;
    const auto version = Json<int>::read(document->toObject().value(u"schemaVersion"));
    return version ? std::optional(*version) : std::nullopt;
}

JsonResult<Reading> read(const QByteArray &bytes)
{
    MIRVO_TRY(document, parseJsonDocument(bytes));
    return readFile(*document);
}

// Gives up the count of unreadable records; use read where a partial loss has to be noticed.
JsonResult<StackPersistenceFile> decode(const QByteArray &bytes)
{
    MIRVO_TRY(reading, read(bytes));
    return std::move(reading->file);
}

QByteArray encode(const StackPersistenceFile &file)
{
    return serializeJson(Json<StackPersistenceFile>::write(file));
}

} // namespace StackPersistenceJson
