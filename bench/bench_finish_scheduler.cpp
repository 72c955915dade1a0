// One look of the focus-timer finish scheduler at a large store: 2,000 notes, 100 of them with
// a running focus phase (none due), the alarm armed again each time. Target: under 2 ms.

#include "BenchNoteStore.h"
#include "model/values/Identifier.h"
#include "objects/cards/focustimer/FocusTimerFinishScheduler.h"
#include "objects/cards/SoundPlayer.h"

#include <benchmark/benchmark.h>

namespace {

class SilentSoundPlayer final : public SoundPlayer
{
public:
    using SoundPlayer::play;
    void play(const QString &) override {}
};

QList<NoteRecord> notesWithRunningTimers(int noteCount, int runningCount, Date now)
{
    QList<NoteRecord> notes;
    for (int i = 0; i < noteCount; ++i) {
        NoteRecord note;
        note.id = Identifier::make();
        note.text = QStringLiteral("Note %1").arg(i);
        if (i % (noteCount / runningCount) == 0) {
            FloatingFocusTimer timer;
            timer.id = Identifier::make();
            timer.runMark = now.addingSeconds(600 + i);
            note.floatingFocusTimers = {timer};
        }
        notes.append(note);
    }
    return notes;
}

void BM_FocusTimerFinishEvaluation(benchmark::State &state)
{
    BenchNoteStore bench;
    if (!bench.start(notesWithRunningTimers(2000, 100, bench.scheduler.clock().now()))) {
        state.SkipWithError("notes could not be written");
        return;
    }
    SilentSoundPlayer sounds;
    FocusTimerFinishScheduler finishes(*bench.store, bench.scheduler, sounds);
    finishes.start(nullptr, nullptr, nullptr);
    for (auto _ : state) {
        finishes.evaluate();
        benchmark::DoNotOptimize(finishes.armedDate());
    }
}
BENCHMARK(BM_FocusTimerFinishEvaluation)->Unit(benchmark::kMicrosecond);

} // namespace
