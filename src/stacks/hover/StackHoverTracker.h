#pragma once

#include "platform/input/CursorStack.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>

class NoteStack;
class PileHover;
class QWidget;

// Shows the open hand while the pointer is over a stack member that can be grabbed out of the
// pile. It watches the member's content view for the pointer entering and leaving, pushes the
// cursor at most once and pops it exactly once: on leaving, on invalidation, and when the view
// hides or goes away, so no open hand outlives the tracker. Main thread only.
class StackHoverTracker final : public QObject
{
public:
    StackHoverTracker(const QUuid &noteID, PileHover &pileHover, NoteStack &stack);
    ~StackHoverTracker() override;

    const QUuid noteID;
    const QPointer<PileHover> pileHover;
    const QPointer<NoteStack> stack;

    void track(QWidget &view);
    QWidget *view() const { return m_view; }
    bool didPushCursor() const { return m_heldCursor.isHeld(); }

    void mouseEntered();
    void mouseExited();
    // Stops watching the view and pops a cursor it pushed.
    void invalidate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_view;
    QMetaObject::Connection m_viewGone;
    CursorStack::Held m_heldCursor;
};
