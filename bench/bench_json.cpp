// Encoding and decoding a list of note-sized records through the shared JSON layer: the shape
// of a notes file save and load.
#include "model/values/Date.h"
#include "model/values/Geometry.h"
#include "model/values/Identifier.h"
#include "model/values/Json.h"

#include <benchmark/benchmark.h>

namespace {

struct BenchNote
{
    QUuid id;
    QString text;
    QByteArray richText;
    Rect frame;
    QString colorHex;
    Date createdAt;
    Date modifiedAt;
    bool isPinned = false;
    double fontSize = 18;
    std::optional<Date> reminderAt;
    QList<QUuid> folderIds;
    QList<QString> keywords;
    // Members of the JSON object that read does not know, kept so that write can put them back.
    QJsonObject unknownMembers;
};

} // namespace

// Stands between two unnamed namespaces because a specialisation of Json cannot be declared inside
// one. It must also come before the first use of Json<QList<BenchNote>> below.
template<> struct Json<BenchNote>
{
    static JsonResult<BenchNote> read(const QJsonValue &value)
    {
        auto reader = JsonObjectReader::from(value);
        if (!reader)
            return std::unexpected(reader.error());
        BenchNote note;
        // The one member a note cannot do without: if it can't be read, the whole note fails with
        // that error. The others are read with a fallback, or as an optional or a list.
        auto id = reader->required<QUuid>("id");
        if (!id)
            return std::unexpected(id.error());
        note.id = *id;
        note.text = reader->lenient<QString>("text", {});
        note.richText = reader->lenient<QByteArray>("richText", {});
        // The writer is given this same default frame, as it is for the two dates and the font
        // size. Change them in both places together.
        note.frame = reader->lenient<Rect>("frame", Rect(100, 100, 305, 455));
        note.colorHex = reader->lenient<QString>("colorHex", QStringLiteral("FFF59D"));
        note.createdAt = reader->lenient<Date>("createdAt", Date::distantPast());
        note.modifiedAt = reader->lenient<Date>("modifiedAt", Date::distantPast());
        note.isPinned = reader->lenient<bool>("isPinned", false);
        note.fontSize = reader->lenient<double>("fontSize", 18);
        note.reminderAt = reader->lenientOptional<Date>("reminderAt");
        note.folderIds = reader->lenientList<QUuid>("folderIds");
        note.keywords = reader->lenientList<QString>("keywords");
        // Has to name every member read above. One left out would be stored twice, in its own
        // field and among the unknown members.
        note.unknownMembers =
            reader->membersExcept({QLatin1StringView("id"), QLatin1StringView("text"),
                                   QLatin1StringView("richText"), QLatin1StringView("frame"),
                                   QLatin1StringView("colorHex"), QLatin1StringView("createdAt"),
                                   QLatin1StringView("modifiedAt"), QLatin1StringView("isPinned"),
                                   QLatin1StringView("fontSize"), QLatin1StringView("reminderAt"),
                                   QLatin1StringView("folderIds"), QLatin1StringView("keywords")});
        return note;
    }

    static QJsonValue write(const BenchNote &note)
    {
        JsonObjectWriter writer;
        writer.write("id", note.id);
        writer.write("text", note.text);
        writer.write("richText", note.richText);
        writer.write("frame", note.frame, Rect(100, 100, 305, 455));
        writer.write("colorHex", note.colorHex);
        writer.write("createdAt", note.createdAt, Date::distantPast());
        writer.write("modifiedAt", note.modifiedAt, Date::distantPast());
        writer.write("isPinned", note.isPinned);
        writer.write("fontSize", note.fontSize, 18.0);
        writer.writeOptional("reminderAt", note.reminderAt);
        writer.writeUnlessEmpty("folderIds", note.folderIds);
        writer.writeUnlessEmpty("keywords", note.keywords);
        // Runs after the known members are written, so that the note's own fields are already in
        // place when the unknown ones join them.
        writer.mergeMissing(note.unknownMembers);
        return writer.take();
    }
};

namespace {

QList<BenchNote> makeNotes(int count)
{
    const QList<QUuid> folders{Identifier::make(), Identifier::make(), Identifier::make()};
    QList<BenchNote> notes;
    notes.reserve(count);
    for (int i = 0; i < count; ++i) {
        BenchNote note;
        note.id = Identifier::make();
        // The number is filled in before the text is repeated, so all six copies carry it. Note 0
        // comes to 6 × 88 = 528 characters.
        note.text = QStringLiteral("Note %1: groceries, call the bank, and the quarterly figures "
                                   "for the review on Thursday. ")
                        .arg(i)
                        .repeated(6);
        // Wraps the text in a minimal RTF group: for note 0, 12 bytes in front and 1 behind make
        // 541.
        note.richText = note.text.toUtf8().prepend("{\\rtf1\\ansi ").append('}');
        // The remainder is taken before the product. Note 41 gets x = 100 + 1 × 22.5 = 122.5 and y
        // = 80 + 16 × 18.25 = 372.
        note.frame = Rect(100 + i % 40 * 22.5, 80 + i % 25 * 18.25, 305, 455);
        note.colorHex = QStringLiteral("FFF59D");
        // The fractions give dates that are not whole seconds, so the JSON carries decimals as
        // well.
        note.createdAt = Date(700000000.0 + i * 3600.125);
        note.modifiedAt = note.createdAt.addingSeconds(86400.5);
        note.isPinned = i % 7 == 0;
        // Four notes in five have no reminder, so both the present and the absent case are
        // encoded.
        if (i % 5 == 0)
            note.reminderAt = note.modifiedAt.addingSeconds(3600);
        note.folderIds = {folders[i % 3]};
        // The second keyword cycles through q1 to q4.
        note.keywords = {QStringLiteral("work"), QStringLiteral("q%1").arg(i % 4 + 1)};
        notes.append(std::move(note));
    }
    return notes;
}

void encodeNotes(benchmark::State &state)
{
    // Built outside the loop, so only the encoding is timed: first the notes into JSON values,
    // then those into bytes.
    const QList<BenchNote> notes = makeNotes(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray encoded = serializeJson(
            QJsonObject{{QStringLiteral("formatVersion"), 3},
                        {QStringLiteral("notes"), Json<QList<BenchNote>>::write(notes)}});
        // Summed from the real output, which gives the throughput in encoded bytes.
        bytes += encoded.size();
        benchmark::DoNotOptimize(encoded.constData());
    }
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Two sizes, ten times apart, show whether the cost grows in step with the number of notes.
BENCHMARK(encodeNotes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void decodeNotes(benchmark::State &state)
{
    // The same shape that encodeNotes writes, produced once before the timing.
    const QByteArray encoded = serializeJson(QJsonObject{
        {QStringLiteral("formatVersion"), 3},
        {QStringLiteral("notes"), Json<QList<BenchNote>>::write(makeNotes(int(state.range(0))))}});
    for (auto _ : state) {
        const auto document = parseJsonDocument(encoded);
        const JsonObjectReader reader(document->toObject());
        const auto notes = reader.required<QList<BenchNote>>("notes");
        // Size is looked at only when the list was read. A count other than the one encoded marks
        // the run as failed instead of reporting a time for partial work.
        if (!notes || notes->size() != state.range(0))
            state.SkipWithError("the notes did not read back");
        benchmark::DoNotOptimize(notes);
    }
    // Each iteration parses the same bytes, so the total is a plain product.
    state.SetBytesProcessed(state.iterations() * encoded.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(decodeNotes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
