#include "BenchNoteStore.h"
#include "capture/jotbar/JotBarViewModel.h"
#include "model/jots/StoredJotAppend.h"
#include "model/values/Identifier.h"
#include "windows/services/JotSubmissionManaging.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

#include <benchmark/benchmark.h>

namespace {

// A stored rich note of 50,000 characters: a paragraph every 80 characters, a run of another
// size or weight every 100.
NoteRecord richNote(bool withImage)
{
    AttributedText text;
    const QString words = QStringLiteral(u"The quick brown fox jumps over the lazy dog, caf\u00E9. ");
    for (qsizetype run = 0; text.length() < 50000; ++run) {
        TextAttributes attributes;
        attributes.set(TextAttribute::FontSize, 14.0 + run % 3);
        if (run % 2)
            attributes.set(TextAttribute::FontWeight, qint64(700));
        QString piece;
        while (piece.size() < 100)
            piece += words;
        piece.truncate(100);
        piece[79] = QLatin1Char('\n');
        text.append(piece, attributes);
    }
    NoteRecord record;
    record.text = text.text();
    record.richTextDataV2 = StoredRichText::richTextDataV2(text);
    record.headingRuns = QList<HeadingRun>();
    record.frame = Rect(0, 0, 342, 480);
    if (withImage) {
        // Far below the text, so the whole text is laid out to measure the gap.
        FloatingImage image;
        image.y = 1e6;
        record.floatingImages.append(image);
    }
    return record;
}

void appendJot(benchmark::State &state, bool withImage)
{
    const NoteRecord note = richNote(withImage);
    for (auto _ : state) {
        NoteRecord record = note;
        const auto result = StoredJotAppend::appendJotToStoredRecord(
            record, QStringLiteral("Call the plumber about the sink"), false);
        if (!result.succeeded)
            state.SkipWithError("append failed");
        benchmark::DoNotOptimize(record);
    }
}

void BM_AppendJotToStoredRichNote(benchmark::State &state)
{
    appendJot(state, false);
}

void BM_AppendJotBelowAFarImage(benchmark::State &state)
{
    appendJot(state, true);
}

// The window manager as the destination list asks it: no note open, none unlocked.
class QuietWindows final : public JotSubmissionManaging
{
public:
    std::optional<QUuid> jotToNote(const QString &, const std::optional<QUuid> &, bool,
                                   const std::optional<Date> &,
                                   const std::optional<NoteReminderRecurrence> &, bool) override
    {
        return std::nullopt;
    }
    void sortNotesByLastViewed(QList<NoteRecord> &) override {}
    bool isDuplicateReminder(const QUuid &, const NoteReminder &) override { return false; }
    std::optional<QUuid> mostRecentlyViewedOpenNoteID() override { return std::nullopt; }
    bool isNoteUnlocked(const QUuid &) const override { return false; }
    bool hasVisibleWindow(const QUuid &) const override { return false; }
};

// The destination list is read again on every key press while it is open: 200 notes, every
// tenth a favourite, every twentieth locked, each viewed and edited at its own time.
void BM_DestinationRowsOf200Notes(benchmark::State &state)
{
    QList<NoteRecord> notes;
    for (int i = 0; i < 200; ++i) {
        NoteRecord note;
        note.id = Identifier::make();
        note.text = QStringLiteral("Note %1\nwith a second line").arg(i);
        note.frame = Rect(20 + i, 20 + i, 300, 300);
        note.isPinned = i % 10 == 0;
        note.isLocked = i % 20 == 7;
        note.lastViewedAt = Date(699000000 + i * 37 % 200 * 60);
        note.modifiedAt = Date(699000000 - i * 3600);
        notes.append(note);
    }
    BenchNoteStore bench;
    if (!bench.start(notes)) {
        state.SkipWithError("the notes could not be written");
        return;
    }
    QuietWindows windows;
    JotBarViewModel model(*bench.store, bench.scheduler.clock());
    model.setWindowManager(&windows);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.destinationRows());
}

} // namespace

BENCHMARK(BM_DestinationRowsOf200Notes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendJotToStoredRichNote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendJotBelowAFarImage)->Unit(benchmark::kMillisecond);
