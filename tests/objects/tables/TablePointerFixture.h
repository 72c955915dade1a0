#pragma once

#include "TableViewFixture.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "platform/input/CursorStack.h"

#include <QtGui/QMouseEvent>

// The table's pointer gestures driven as the note delivers them: mouse events sent to the text
// view's viewport, which hands them to the view under the pointer. Points are given in the
// table's view coordinates at the press; a drag's offsets are the pointer's travel in the note.
class TablePointerTest : public TableViewTest
{
protected:
    TablePointerTest()
    {
        autoScroll().setScheduler(&scheduler);
        autoScroll().isLeftButtonDown = [] {
            return true;
        };
    }
    ~TablePointerTest() override
    {
        autoScroll().stop();
        autoScroll().setScheduler(nullptr);
        autoScroll().isLeftButtonDown = [] {
            return bool(QGuiApplication::mouseButtons() & Qt::LeftButton);
        };
    }

    static FloatingDragAutoScroll &autoScroll() { return FloatingDragAutoScroll::shared(); }

    // A view point in the viewport's (the note's) coordinates.
    static QPointF inNote(const FloatingTableView &view, const QPointF &point)
    {
        return view.mapToParent(point + view.frameInWidget().topLeft());
    }
    void send(QEvent::Type type, const QPointF &notePoint, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *viewport = textEditOf(*text).viewport();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, notePoint, viewport->mapToGlobal(notePoint), button, buttons,
                          modifiers);
        event.setTimestamp(++timestamp);
        QApplication::sendEvent(viewport, &event);
    }
    // Presses at a view point; the gesture's later events are given in the note.
    QPointF press(const FloatingTableView &view, const QPointF &point,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at = inNote(view, point);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        return at;
    }
    // The press marked as the one that brought the note forward.
    QPointF pressThrough(const FloatingTableView &view, const QPointF &point)
    {
        FloatingObjectsProcessState::setFirstMouseEventNumber(timestamp + 1);
        return press(view, point);
    }
    void moveTo(const QPointF &notePoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseMove, notePoint, Qt::LeftButton, modifiers);
    }
    void releaseAt(const QPointF &notePoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonRelease, notePoint, Qt::NoButton, modifiers);
    }
    void click(const FloatingTableView &view, const QPointF &point,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        releaseAt(press(view, point, modifiers), modifiers);
    }
    void doubleClick(const FloatingTableView &view, const QPointF &point)
    {
        const QPointF at = inNote(view, point);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // A press, moves to the offset in four steps, and the release there.
    void drag(const FloatingTableView &view, const QPointF &from, const QPointF &by,
              Qt::KeyboardModifiers atRelease = Qt::NoModifier)
    {
        const QPointF start = press(view, from);
        for (int step = 1; step <= 4; ++step)
            moveTo(start + by * step / 4);
        releaseAt(start + by, atRelease);
    }
    // A press and a release at another view point (as it was at the press).
    void dragTo(const FloatingTableView &view, const QPointF &from, const QPointF &to,
                Qt::KeyboardModifiers atRelease = Qt::NoModifier)
    {
        drag(view, from, to - from, atRelease);
    }

    static QPointF cellCentre(const FloatingTableView &view, qsizetype row, qsizetype column)
    {
        return view.cellRect(view.makeFocus(row, column))->center();
    }
    static TableFocus bodyFocus(const FloatingTable &table, qsizetype row, qsizetype column)
    {
        return TableFocus::body(table.rows[row].id, table.columns[column].id);
    }
    static TableSelection rangeOf(const FloatingTable &table, qsizetype fromRow,
                                  qsizetype fromColumn, qsizetype toRow, qsizetype toColumn)
    {
        return TableSelection::range(
            {bodyFocus(table, fromRow, fromColumn), bodyFocus(table, toRow, toColumn)});
    }
    static QStringList column(const FloatingTable &table, qsizetype index)
    {
        QStringList values;
        for (const TableRow &row : table.rows)
            values.append(row.cells.value(index).rawValue);
        return values;
    }
    // How many steps the note's history holds, the one being collected ended.
    int stepCount()
    {
        endHostingUndoStep();
        return undo().stepCount();
    }

    qulonglong timestamp = 5000;
};
