#include "library/fullpicture/FullPictureState.h"
#include "model/values/Identifier.h"
#include "platform/time/Clock.h"

#include <benchmark/benchmark.h>

namespace {

// One computation of the overview's shown notes for a two-word search over 200 notes with a
// few hundred characters of text each, some of them accented: what a keystroke in the search
// field costs.
void BM_FullPictureFilteredNotesForATwoWordSearch(benchmark::State &state)
{
    FullPictureState::Setup setup;
    for (int index = 0; index < 200; ++index) {
        NotePreview note;
        note.id = Identifier::make();
        note.title = index % 7 == 0 ? QStringLiteral("Grocery list %1").arg(index)
                                    : QStringLiteral("Café meeting notes %1").arg(index);
        note.searchableText =
            QStringLiteral("Milk, eggs and bread for the week. Call the plumber about the "
                           "kitchen sink. Résumé draft for the new role, second pass.\n")
                .repeated(4);
        setup.allNotes.append(note);
    }
    FullPictureState overview(Clock::system(), setup);
    const QString search = QStringLiteral("grocery list");
    overview.setSearchText(search);
    qsizetype shown = 0;
    for (auto _ : state) {
        // Setting the same text again still asks for a new computation.
        overview.setSearchText(search);
        shown = overview.filteredNotes().size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = double(shown);
}
BENCHMARK(BM_FullPictureFilteredNotesForATwoWordSearch)->Unit(benchmark::kMicrosecond);

} // namespace
