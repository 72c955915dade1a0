#pragma once

#include "platform/input/CursorStack.h"

#include <QtCore/QObject>
#include <QtGui/QCursor>

class QWidget;

// Shows a cursor while the pointer is over a widget, through the counted cursor stack: one
// push on entering, and its pop on leaving, on hiding or when the widget goes, so the stack is
// left as it was found.
class CursorOnHover final : public QObject
{
    Q_OBJECT

public:
    // Owned by the widget; a second install replaces the cursor of the first.
    static CursorOnHover &install(QWidget &widget, const QCursor &cursor);
    ~CursorOnHover() override;

    Qt::CursorShape shape() const { return m_cursor.shape(); }
    bool didPushCursor() const { return m_heldCursor.isHeld(); }
    // Takes effect at once while the cursor shows, else at the next entry.
    void setCursor(const QCursor &cursor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CursorOnHover(QWidget &widget, const QCursor &cursor);
    void push();
    void pop();

    QCursor m_cursor;
    CursorStack::Held m_heldCursor;
};
