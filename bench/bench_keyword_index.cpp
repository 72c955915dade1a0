// The keyword index: gathering one source per note (read on the main thread, cut into
// paragraphs off it), and the build that runs off it after every change of any note, for many
// notes, for one note listing thousands of keywords and for one long note.
#include "BenchNoteStore.h"
#include "model/keywords/KeywordIndex.h"
#include "model/keywords/KeywordSource.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "store/keywords/KeywordSources.h"

#include <benchmark/benchmark.h>
#include <random>
#include <sys/resource.h>

namespace {

constexpr int noteCount = 200;
constexpr int paragraphsPerNote = 40;
constexpr int keywordCount = 300;
constexpr int pillsPerNote = 3;

// Every third keyword has two words; the rest one.
QString keywordTerm(int k)
{
    return k % 3 == 0 ? QStringLiteral("Project%1 plan").arg(k) : QStringLiteral("Topic%1").arg(k);
}

// Notes of forty paragraphs of twelve ordinary words each, a keyword's words in one paragraph
// out of three and three pills apiece, so every keyword has pills in two notes.
QList<NoteRecord> keywordNotes()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> word(0, 1999);
    std::uniform_int_distribution<int> keyword(0, keywordCount - 1);
    QList<NoteRecord> notes;
    for (int n = 0; n < noteCount; ++n) {
        NoteRecord note;
        note.id = Identifier::make();
        note.title = QStringLiteral("Meeting notes %1").arg(n);
        note.modifiedAt = Date(700000000 + n);
        for (int p = 0; p < paragraphsPerNote; ++p) {
            QString paragraph;
            if (p < pillsPerNote) {
                const int k = (n * pillsPerNote + p) % keywordCount;
                const QString term = keywordTerm(k);
                note.inlineKeywords.append(InlineKeyword{Identifier::make(),
                                                         term,
                                                         note.text.size(),
                                                         term.size(),
                                                         Date(600000000 + n * 10 + p),
                                                         {}});
                paragraph = term + u' ';
            } else if (p % 3 == 0) {
                paragraph = keywordTerm(keyword(random)) + u' ';
            }
            for (int w = 0; w < 12; ++w)
                paragraph += QStringLiteral("word%1 ").arg(word(random));
            note.text += paragraph.trimmed() + u'\n';
        }
        notes.append(std::move(note));
    }
    return notes;
}

void BM_KeywordSourcesOfAllNotes(benchmark::State &state)
{
    BenchNoteStore bench;
    if (!bench.start(keywordNotes())) {
        state.SkipWithError("the notes file could not be written");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(KeywordSources::of(bench.store->notes(), *bench.store));
}
BENCHMARK(BM_KeywordSourcesOfAllNotes)->Unit(benchmark::kMillisecond);

// Builds the index of the sources again and again, counting its relations.
void buildIndexes(benchmark::State &state, const QList<KeywordSource> &sources)
{
    qsizetype relations = 0;
    for (auto _ : state) {
        const KeywordIndex index = KeywordIndex::build(sources);
        relations = index.relations.size();
        benchmark::DoNotOptimize(index);
    }
    state.counters["relations"] = double(relations);
}

void BM_KeywordIndexBuild(benchmark::State &state)
{
    BenchNoteStore bench;
    if (!bench.start(keywordNotes())) {
        state.SkipWithError("the notes file could not be written");
        return;
    }
    buildIndexes(state, KeywordSources::of(bench.store->notes(), *bench.store));
}
BENCHMARK(BM_KeywordIndexBuild)->Unit(benchmark::kMillisecond);

// One note listing `count` keywords: one a line, or all in one paragraph.
QList<KeywordSource> keywordListNote(int count, bool oneParagraph)
{
    KeywordSource note;
    note.noteID = Identifier::make();
    note.title = QStringLiteral("Glossary");
    note.modifiedAt = Date(700000000);
    QStringList lines;
    for (int k = 0; k < count; ++k) {
        const QString term = QStringLiteral("Term%1").arg(k);
        lines.append(term);
        note.pills.append(KeywordSource::Pill{Identifier::make(), term, Date(600000000 + k),
                                              oneParagraph ? 0 : k});
    }
    note.paragraphs = oneParagraph ? QStringList{lines.join(u", ")} : lines;
    return {note};
}

// The same note as the store keeps it, one keyword a line.
NoteRecord keywordListRecord(int count)
{
    NoteRecord note;
    note.id = Identifier::make();
    note.title = QStringLiteral("Glossary");
    note.modifiedAt = Date(700000000);
    for (int k = 0; k < count; ++k) {
        const QString term = QStringLiteral("Term%1").arg(k);
        note.inlineKeywords.append(InlineKeyword{
            Identifier::make(), term, note.text.size(), term.size(), Date(600000000 + k), {}});
        note.text += term + u'\n';
    }
    return note;
}

void BM_KeywordSourcesOfOneListNote(benchmark::State &state)
{
    BenchNoteStore bench;
    if (!bench.start({keywordListRecord(int(state.range(0)))})) {
        state.SkipWithError("the notes file could not be written");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(KeywordSources::of(bench.store->notes(), *bench.store));
}
BENCHMARK(BM_KeywordSourcesOfOneListNote)
    ->Arg(1000)
    ->Arg(3000)
    ->ArgName("pills")
    ->Unit(benchmark::kMillisecond);

// One note of 5,000,000 characters in 78,125 lines: what the main thread reads of it (cut: 0),
// and that with the cut into paragraphs the build does beside it (cut: 1).
void BM_KeywordSourcesOfALongNote(benchmark::State &state)
{
    NoteRecord note;
    note.id = Identifier::make();
    note.modifiedAt = Date(700000000);
    for (int line = 0; line < 78125; ++line)
        note.text += QStringLiteral("Line %1 of the long text: milk, eggs and the things to do")
                         .arg(line + 100000)
                         .leftJustified(63) +
                     u'\n';
    BenchNoteStore bench;
    if (!bench.start({note})) {
        state.SkipWithError("the notes file could not be written");
        return;
    }
    const bool cut = state.range(0) != 0;
    for (auto _ : state) {
        if (cut)
            benchmark::DoNotOptimize(KeywordSources::of(bench.store->notes(), *bench.store));
        else
            benchmark::DoNotOptimize(KeywordSources::gather(bench.store->notes(), *bench.store));
    }
}
BENCHMARK(BM_KeywordSourcesOfALongNote)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("cut")
    ->Unit(benchmark::kMillisecond);

// The process's peak resident memory so far, in MiB: run one case alone to read it as its own.
double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void BM_KeywordIndexBuildOfOneListNote(benchmark::State &state)
{
    buildIndexes(state, keywordListNote(int(state.range(0)), state.range(1) != 0));
    state.counters["peakMiB"] = peakResidentMiB();
}
BENCHMARK(BM_KeywordIndexBuildOfOneListNote)
    ->ArgsProduct({{1000, 3000}, {0, 1}})
    ->ArgNames({"pills", "oneParagraph"})
    ->Unit(benchmark::kMillisecond);

} // namespace
