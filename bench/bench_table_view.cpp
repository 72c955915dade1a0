#include "BenchNoteTextView.h"

// What a table view costs on a note: a 200 × 12 Budget table (Item, Cost, Qty, Total = Qty * Cost,
// eight note columns, the total row shown) from one committed cell edit to its next paint, the
// display grid, the total row and the layout made again; a repaint of the unchanged table from
// its caches; the hit target of a point; and one drag event of a move and of a corner resize,
// delivered through the note as the pointer's are, with the repaint it causes. The paint covers
// what a note window shows of the table (its first 600 points); the whole table's paint is a
// stress figure.
#include "editor/textview/reach/TextViewTiming.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/FloatingTableTemplate.h"
#include "model/tables/TableEnvironment.h"
#include "model/tables/TableExport.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/tables/view/FloatingTableView.h"
#include "platform/time/Clock.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int visibleHeight = 600;

FloatingTable budgetTable()
{
    FloatingTable table =
        FloatingTableTemplates::makeTable(FloatingTableTemplate::budget, 40, 40, 880);
    for (int i = 0; i < 8; ++i)
        table.columns.append(FloatingTable::newColumn(QStringLiteral("Note %1").arg(i + 1)));
    table.rows.clear();
    for (int r = 0; r < FloatingTable::maximumRows; ++r) {
        TableRow row = FloatingTable::emptyRow(table.columns.size());
        row.cells[0].rawValue = QStringLiteral("Item %1").arg(r + 1);
        row.cells[1].rawValue = QString::number(1.25 + r % 7);
        row.cells[2].rawValue = QString::number(1 + r % 5);
        row.cells[3].rawValue = QStringLiteral("=Qty*Cost");
        for (int c = 4; c < table.columns.size(); ++c)
            row.cells[c].rawValue = QStringLiteral("note %1.%2").arg(r).arg(c);
        table.rows.append(row);
    }
    table.style.showsTotalRow = true;
    return table;
}

// A note's text view in its scroll view holding the table.
class BudgetNote
{
public:
    BudgetNote()
    {
        TableEnvironment::setCurrent(
            std::make_shared<TableEnvironment>("en_US", "Europe/Berlin", Clock::system()));
        m_area.resize(1000, 700);
        m_text = m_note.edit.release();
        setTextViewScheduler(m_note.view, m_scheduler);
        m_area.setWidget(m_text);
        m_area.setWidgetResizable(true);
        m_area.show();
        const FloatingTable table = budgetTable();
        FloatingRecords<FloatingTable>::reload(m_note.host, {table});
        m_view = qobject_cast<FloatingTableView *>(liveFloatingView(m_note.host, table.id));
        m_visible = QImage(m_view->width(), visibleHeight, QImage::Format_ARGB32_Premultiplied);
        m_whole = QImage(m_view->size(), QImage::Format_ARGB32_Premultiplied);
    }

    FloatingTableView &view() { return *m_view; }
    // Paints what a note shows of the table, or all of it.
    void paint(bool whole = false)
    {
        QImage &image = whole ? m_whole : m_visible;
        image.fill(Qt::transparent);
        m_view->render(&image, {}, QRegion(image.rect()), QWidget::DrawChildren);
    }
    // A point of the table's view in the note, where the pointer's events arrive.
    QPointF inNote(const QPointF &viewPoint) const
    {
        return m_view->mapToParent(viewPoint + m_view->frameInWidget().topLeft());
    }
    // A mouse event at a point of the note, handed on by its viewport as the pointer's are.
    void mouse(QEvent::Type type, const QPointF &notePoint, Qt::MouseButtons buttons)
    {
        QWidget *viewport = m_text->viewport();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, notePoint, viewport->mapToGlobal(notePoint), button, buttons,
                          Qt::NoModifier);
        event.setTimestamp(++m_timestamp);
        QApplication::sendEvent(viewport, &event);
    }

private:
    ManualScheduler m_scheduler;
    QScrollArea m_area;
    BenchNoteTextView m_note;
    QTextEdit *m_text = nullptr;
    FloatingTableView *m_view = nullptr;
    QImage m_visible;
    QImage m_whole;
    qulonglong m_timestamp = 0;
};

BudgetNote &note()
{
    // Never destroyed: its widgets must not outlive the application object.
    static BudgetNote *made = new BudgetNote;
    return *made;
}

void BM_TableCommitToPaint(benchmark::State &state)
{
    BudgetNote &budget = note();
    FloatingTableView &view = budget.view();
    int quantity = 1;
    for (auto _ : state) {
        FloatingTable edited = view.record();
        edited.rows[17].cells[2].rawValue = QString::number(++quantity);
        view.commitRecord(edited, QStringLiteral("Edit Table Cell"));
        benchmark::DoNotOptimize(view.cachedTotalRowTexts());
        budget.paint();
    }
}
BENCHMARK(BM_TableCommitToPaint)->Unit(benchmark::kMillisecond);

void BM_TableRepaintFromCaches(benchmark::State &state)
{
    BudgetNote &budget = note();
    budget.paint();
    for (auto _ : state)
        budget.paint();
}
BENCHMARK(BM_TableRepaintFromCaches)->Unit(benchmark::kMillisecond);

void BM_TableRepaintWholeTable(benchmark::State &state)
{
    BudgetNote &budget = note();
    budget.paint(true);
    for (auto _ : state)
        budget.paint(true);
}
BENCHMARK(BM_TableRepaintWholeTable)->Unit(benchmark::kMillisecond);

// The toolbar's sort by the formula column (Total), each run the other way round, so every
// run moves the rows: the keys from the display cache, made again after the last commit.
void BM_TableSortByFormulaColumn(benchmark::State &state)
{
    FloatingTableView &view = note().view();
    const QUuid total = view.record().columns[3].id;
    bool ascending = false;
    for (auto _ : state) {
        ascending = !ascending;
        view.sortRows(total, ascending);
    }
}
BENCHMARK(BM_TableSortByFormulaColumn)->Unit(benchmark::kMillisecond);

// "Export CSV…" builds its text from the view's record; "Copy as Markdown" puts its text on
// the clipboard.
void BM_TableCsvText(benchmark::State &state)
{
    FloatingTableView &view = note().view();
    for (auto _ : state)
        benchmark::DoNotOptimize(TableExport::csvText(view.record()));
}
BENCHMARK(BM_TableCsvText)->Unit(benchmark::kMillisecond);

void BM_TableCopyAsMarkdown(benchmark::State &state)
{
    FloatingTableView &view = note().view();
    for (auto _ : state)
        view.copyAsMarkdown();
}
BENCHMARK(BM_TableCopyAsMarkdown)->Unit(benchmark::kMillisecond);

void BM_TableHitTarget(benchmark::State &state)
{
    FloatingTableView &view = note().view();
    view.setSelected(true);
    view.setSelection(TableSelection::cell(
        TableFocus::body(view.record().rows[3].id, view.record().columns[2].id)));
    const FloatingTableView::Layout &layout = view.currentLayout();
    QList<QPointF> points;
    for (int i = 0; i < 64; ++i)
        points.append(QPointF(5.0 + (i * 97) % int(view.frame().width()),
                              double((i * 331) % int(layout.totalSize.height()))));
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.hitTarget(points[next]));
        next = (next + 1) % points.size();
    }
}
BENCHMARK(BM_TableHitTarget)->Unit(benchmark::kMicrosecond);

// One drag event of a gesture pressed at `grip` (view coordinates), the pointer going back and
// forth between one and two steps from there, and the repaint of what the note shows.
void dragEvents(benchmark::State &state, const QPointF &grip, const QPointF &step)
{
    BudgetNote &budget = note();
    budget.view().setSelected(true);
    budget.paint();
    const QPointF pressed = budget.inNote(grip);
    budget.mouse(QEvent::MouseButtonPress, pressed, Qt::LeftButton);
    int event = 0;
    for (auto _ : state) {
        budget.mouse(QEvent::MouseMove, pressed + step * double(1 + event++ % 2), Qt::LeftButton);
        budget.paint();
    }
    budget.mouse(QEvent::MouseButtonRelease, pressed, Qt::NoButton);
}

void BM_TableMoveDragEvent(benchmark::State &state)
{
    FloatingTableView &view = note().view();
    dragEvents(state, view.cellRect(view.makeFocus(2, 1))->center(), {12, 9});
}
BENCHMARK(BM_TableMoveDragEvent)->Unit(benchmark::kMillisecond);

void BM_TableCornerResizeDragEvent(benchmark::State &state)
{
    FloatingTableView &view = note().view();
    dragEvents(state, view.resizeHandleRect(Corner::ne).center(), {-12, 0});
}
BENCHMARK(BM_TableCornerResizeDragEvent)->Unit(benchmark::kMillisecond);

} // namespace
