/*
 * Watches a widget's enter, leave and hide events through an event filter and holds or releases a
 * cursor accordingly. The object is a child of the widget, so it is destroyed with it and its
 * destructor gives the cursor back.
 */
#include "widgets/CursorOnHover.h"

#include "platform/input/CursorStack.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

CursorOnHover::CursorOnHover(QWidget &widget, const QCursor &cursor)
    : QObject(&widget), m_cursor(cursor)
{
    widget.installEventFilter(this);
}

CursorOnHover::~CursorOnHover()
{
    pop();
}

CursorOnHover &CursorOnHover::install(QWidget &widget, const QCursor &cursor)
{
    // Only direct children are searched, so a nested widget's own hover cursor is not mistaken for
    // this one's.
    if (auto *existing = widget.findChild<CursorOnHover *>(QString(), Qt::FindDirectChildrenOnly)) {
        existing->setCursor(cursor);
        return *existing;
    }
    return *new CursorOnHover(widget, cursor);
}

void CursorOnHover::setCursor(const QCursor &cursor)
{
    if (cursor.shape() == m_cursor.shape())
        return;
    m_cursor = cursor;
    if (!m_heldCursor.isHeld())
        return;
    // The old cursor is released first, so the new one takes its place instead of lying on top of
    // it.
    pop();
    push();
}

void CursorOnHover::push()
{
    m_heldCursor.hold(m_cursor);
}

void CursorOnHover::pop()
{
    m_heldCursor.release();
}

bool CursorOnHover::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        push();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        pop();
        break;
    default:
        break;
    }
    // The base class returns false, so the widget still receives the event.
    return QObject::eventFilter(watched, event);
}
