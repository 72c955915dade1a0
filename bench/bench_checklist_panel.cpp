// A floating checklist panel lays itself out again after every change of its items, fonts or
// width: 200 items whose texts wrap over several lines, measured with the real text layout.
#include "model/checklists/ChecklistPanelLayout.h"
#include "model/inline/InlineChecklistItem.h"
#include "platform/desktop/Fonts.h"

#include <QtGui/QFont>
#include <benchmark/benchmark.h>

namespace {

QList<InlineChecklistItem> wrappedItems()
{
    QList<InlineChecklistItem> items;
    for (int i = 0; i < 200; ++i) {
        InlineChecklistItem item = InlineChecklistItem::make(
            QStringLiteral("Item %1: check the figures in the quarterly report, then send the "
                           "summary to everyone on the list before Friday")
                .arg(i));
        item.indent = i % 4 == 0 ? 0 : 1;
        item.isChecked = i % 3 == 0;
        item.progressEnabled = i % 10 == 5;
        items.append(item);
    }
    return items;
}

void BM_ChecklistPanelLayout200WrappedItems(benchmark::State &state)
{
    const QList<InlineChecklistItem> items = wrappedItems();
    const QFont rowFont = ChecklistPanelLayout::rowFont(Fonts::system(15), 1);
    const QFont titleFont = ChecklistPanelLayout::titleFont(Fonts::system(15), 1);
    const QSet<QUuid> reminders{items.at(8).id, items.at(40).id};
    const ChecklistPanelLayout::Input input{items, rowFont, true, &titleFont, reminders, 320, 1, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(ChecklistPanelLayout::compute(input));
}
BENCHMARK(BM_ChecklistPanelLayout200WrappedItems)->Unit(benchmark::kMillisecond);

} // namespace
