#include "BenchNoteTextView.h"
// A floating checklist panel lays itself out again after every change of its items, fonts or
// width: 200 items whose texts wrap over several lines, measured with the real text layout.
// On a note's text view, the panel of those 200 items draws itself, takes a toggle and takes
// one keystroke in a row.
#include "editor/textview/reach/TextViewTiming.h"
#include "model/checklists/ChecklistPanelLayout.h"
#include "model/inline/InlineChecklistItem.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistRowTextView.h"
#include "objects/checklists/FloatingChecklistView.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>
#include <memory>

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

// A note's text view in its scroll view with one panel of the 200 items, a title and a
// caption, measured with the real text layout.
struct PanelOnNote
{
    PanelOnNote()
    {
        area.setWidgetResizable(true);
        area.resize(640, 800);
        setTextViewScheduler(text.view, scheduler);
        area.setWidget(text.edit.release());
        area.show();
        QApplication::setActiveWindow(&area);
        checklist.id = QUuid::createUuid();
        checklist.items = wrappedItems();
        checklist.width = 320;
        checklist.title = QStringLiteral("Quarter close");
        checklist.caption = QStringLiteral("Due Friday");
        hosting().reload({checklist});
        panel().layout();
        QApplication::processEvents();
    }

    ChecklistHosting &hosting() const { return *ChecklistHosting::of(text.host); }
    FloatingChecklistView &panel() const { return *hosting().panel(checklist.id); }

    ManualScheduler scheduler;
    QScrollArea area;
    BenchNoteTextView text;
    FloatingChecklist checklist;
};

// The draw pass of the panel, without the row texts (views of their own): the part a note
// shows at once (the range argument: 800 points of it from the middle of the panel), or the
// whole panel, every row of its 25,000 points (0).
void BM_FloatingChecklistDrawPass200(benchmark::State &state)
{
    const PanelOnNote note;
    FloatingChecklistView &panel = note.panel();
    const int shown = int(state.range(0));
    const QRect region =
        shown > 0 ? QRect(0, panel.height() / 2, panel.width(), shown) : panel.rect();
    QImage canvas(region.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas.fill(Qt::transparent);
        panel.render(&canvas, QPoint(), QRegion(region), QWidget::RenderFlags());
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["height"] = panel.frame().height();
}
BENCHMARK(BM_FloatingChecklistDrawPass200)->Arg(800)->Arg(0)->Unit(benchmark::kMillisecond);

// A click's toggle: the record applied with its undo step, the layout again, every row
// restyled and the height refitted.
void BM_FloatingChecklistToggle200(benchmark::State &state)
{
    const PanelOnNote note;
    FloatingChecklistView &panel = note.panel();
    const QUuid toggled = note.checklist.items.at(1).id;
    for (auto _ : state) {
        panel.toggleItem(toggled);
        benchmark::DoNotOptimize(panel.layout().height);
    }
}
BENCHMARK(BM_FloatingChecklistToggle200)->Unit(benchmark::kMillisecond);

// One key typed into a row being edited, with the relayout it queues for the turn.
void BM_FloatingChecklistKeystroke200(benchmark::State &state)
{
    PanelOnNote note;
    FloatingChecklistView &panel = note.panel();
    const QUuid edited = note.checklist.items.at(100).id;
    panel.beginEditingItem(edited, std::nullopt);
    ChecklistRowTextView *row = panel.itemTextView(edited);
    int typed = 0;
    for (auto _ : state) {
        // Typing and deleting in turn keeps the row's length, and so its lines, steady.
        const bool erase = typed++ % 2;
        QKeyEvent key(QEvent::KeyPress, erase ? Qt::Key_Backspace : Qt::Key_X, Qt::NoModifier,
                      erase ? QString() : QStringLiteral("x"));
        QApplication::sendEvent(row, &key);
        note.scheduler.runDue();
        benchmark::DoNotOptimize(panel.layout().height);
    }
}
BENCHMARK(BM_FloatingChecklistKeystroke200)->Unit(benchmark::kMillisecond);

} // namespace
