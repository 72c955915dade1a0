/*
 * Turns mouse input on the disc into a click, a drag of the note window, or a stack drag run
 * through callbacks. The press records the starting point and clears the drag flags, moves choose
 * between the drags once the pointer has travelled far enough, and the release clicks only if the
 * chip is still pressed and nothing was dragged. A chip with stackDragBegan set does not move the
 * note window itself.
 */
#include "platform/desktop/ScreenSpace.h"
#include "widgets/chips/ChipClickFocusHost.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <cmath>

namespace {

bool chipDragsNoteWindow(StackPeekActionChipView::Kind kind)
{
    using Kind = StackPeekActionChipView::Kind;
    return kind == Kind::CollapseNote || kind == Kind::AddToFolder || kind == Kind::Library;
}

double chipTravel(const QPointF &from, const QPointF &to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

} // namespace

QWidget *StackPeekActionChipView::noteWindow() const
{
    const auto *panel = qobject_cast<const StackPeekActionsPanel *>(window());
    return panel ? panel->attachedWindow() : nullptr;
}

void StackPeekActionChipView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !hitsDisc(event->position())) {
        event->ignore();
        return;
    }
    cancelTooltip();
    m_hasLivePress = true;
    m_pressIgnored = pressFollowsMenuDismissal && pressFollowsMenuDismissal();
    // An ignored press stays live but inert: moves return early and the release only clears up,
    // without a click.
    if (m_pressIgnored) {
        setPressed(false);
        m_isDraggingNote = false;
        m_isDraggingStack = false;
        m_didAttemptStackDrag = true;
        return;
    }
    setPressed(m_isActionEnabled);
    m_isDraggingNote = false;
    m_isDraggingStack = false;
    m_didAttemptStackDrag = false;
    // Global coordinates keep the travel correct while the window under the pointer moves.
    m_pressGlobal = event->globalPosition();
    const QWidget *note = noteWindow();
    m_noteOriginAtPress = note ? note->pos() : QPoint();
}

void StackPeekActionChipView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressIgnored || !m_hasLivePress)
        return;
    const QPointF pointer = event->globalPosition();
    if (m_isDraggingStack && !event->buttons().testFlag(Qt::LeftButton)) {
        m_isDraggingStack = false;
        popClosedHand();
        if (stackDragEnded)
            stackDragEnded(ScreenSpace::fromQt(pointer));
        return;
    }
    // A move of (3, 2) travels about 3.6 and may still click; (4, 3) travels 5 and passes the
    // limit of 4.
    const bool beyondThreshold = chipTravel(m_pressGlobal, pointer) > dragThreshold;
    if (stackDragBegan) {
        if (m_isDraggingStack) {
            if (stackDragChanged)
                stackDragChanged(ScreenSpace::fromQt(pointer));
            return;
        }
        if (!m_didAttemptStackDrag && beyondThreshold) {
            // Marked before asking, so a refusal is final for this press; the chip then goes on
            // tracking the pointer and can still click.
            m_didAttemptStackDrag = true;
            m_isDraggingStack = stackDragBegan(ScreenSpace::fromQt(m_pressGlobal));
            if (m_isDraggingStack) {
                setPressed(false);
                pushClosedHand();
                if (stackDragChanged)
                    stackDragChanged(ScreenSpace::fromQt(pointer));
                return;
            }
        }
    } else if (QWidget *note = chipDragsNoteWindow(m_kind) ? noteWindow() : nullptr) {
        if (!m_isDraggingNote && beyondThreshold) {
            m_isDraggingNote = true;
            setPressed(false);
            pushClosedHand();
        }
        if (m_isDraggingNote) {
            // Computed from the press each time, so rounding to whole pixels does not add up over
            // many moves.
            note->move(m_noteOriginAtPress + (pointer - m_pressGlobal).toPoint());
            return;
        }
    }
    // Leaving the disc lifts the pressed look and with it the click; coming back restores both.
    setPressed(m_isActionEnabled && hitsDisc(event->position()));
}

void StackPeekActionChipView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool hadLivePress = std::exchange(m_hasLivePress, false);
    const Point pointer = ScreenSpace::fromQt(event->globalPosition());
    if (m_pressIgnored || !hadLivePress) {
        m_pressIgnored = false;
        setPressed(false);
        popClosedHand();
        return;
    }
    // Read before the reset below, as setPressed(false) clears m_isPressed; the callbacks run last
    // and find the chip idle.
    const bool stackDragRan = m_isDraggingStack;
    const bool clicks = m_isPressed && !m_isDraggingNote && !stackDragRan;
    setPressed(false);
    m_isDraggingNote = false;
    m_isDraggingStack = false;
    m_didAttemptStackDrag = false;
    popClosedHand();
    if (stackDragRan) {
        if (stackDragEnded)
            stackDragEnded(pointer);
    } else if (clicks) {
        performClick();
    }
}

void StackPeekActionChipView::performClick()
{
    // The click is the note's, not its text's: the editor of the chip's note window, else of
    // the key note window, gives up the keyboard first.
    auto *host = qobject_cast<ChipClickFocusHost *>(noteWindow());
    if (!host)
        host = qobject_cast<ChipClickFocusHost *>(QApplication::activeWindow());
    if (host)
        host->blurEditorForChipClick();
    if (action)
        action();
}
