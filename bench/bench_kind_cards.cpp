#include "BenchNoteTextView.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "objects/cards/progress/ProgressHosting.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/mindmap/MindMapHosting.h"
#include "objects/references/shortcuts/ShortcutHosting.h"

#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

template<class Record> QList<Record> placedRecords(int count)
{
    QList<Record> records;
    for (int i = 0; i < count; ++i) {
        Record record;
        record.id = QUuid::createUuid();
        record.x = 40 + i % 2 * 300;
        record.y = 60 + i * 260;
        if constexpr (requires { record.nodes; })
            record.nodes = {MindMapNode{QUuid::createUuid()}};
        records.append(record);
    }
    return records;
}

// A note holding 200 cards, 50 of each kind (timers, progress, shortcuts, mind maps): the list
// every kind hands in again unchanged, as the editor bridge does on each load of an unchanged
// note, then one reconcile pass over every view.
void BM_UnchangedApplyAndReconcileOf200Cards(benchmark::State &state)
{
    const BenchNoteTextView text;
    QTextEdit *textView = text.edit.get();
    textView->resize(720, 4000);
    textView->show();
    FloatingObjectHost &host = text.host;
    FocusTimerHosting &timers = *FocusTimerHosting::of(host);
    ProgressHosting &progress = *ProgressHosting::of(host);
    ShortcutHosting &shortcuts = *ShortcutHosting::of(host);
    MindMapHosting &maps = *MindMapHosting::of(host);
    const auto timerList = placedRecords<FloatingFocusTimer>(50);
    const auto progressList = placedRecords<FloatingProgress>(50);
    const auto shortcutList = placedRecords<FloatingShortcut>(50);
    const auto mapList = placedRecords<FloatingMindMap>(50);
    timers.apply(timerList);
    progress.apply(progressList);
    shortcuts.apply(shortcutList);
    maps.apply(mapList);

    for (auto _ : state) {
        // Copies, so the equality check compares record by record.
        timers.apply(QList(timerList.begin(), timerList.end()));
        progress.apply(QList(progressList.begin(), progressList.end()));
        shortcuts.apply(QList(shortcutList.begin(), shortcutList.end()));
        maps.apply(QList(mapList.begin(), mapList.end()));
        reconcileFloatingObjects(host);
    }
    state.counters["views"] = double(liveFloatingViews(host).size());
}
BENCHMARK(BM_UnchangedApplyAndReconcileOf200Cards)->Unit(benchmark::kMicrosecond);

} // namespace
