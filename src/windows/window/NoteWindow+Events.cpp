/*
 * Takes the native window's mouse and key events before the widgets inside see them, and decides
 * which ones the note window consumes. A press is first reported to the manager; then a right or
 * middle click in the title band opens a menu, and other presses go on to the views. Secondary
 * clicks that those views leave unhandled come back through contextMenuEvent and mousePressEvent,
 * and all these routes meet in handleTitleBandRightClick. Keys run through a chain of handlers
 * that ends at the first one to answer true.
 */
#include "windows/window/NoteWindow.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/title/NoteTitleStrip.h"
#include "windows/context/ContextPopoverPlacement.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/StackServices.h"
#include "windows/window/reach/NoteWindowTitleBand.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <cmath>

bool NoteWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Answering true below keeps the event from every widget of the note; answering false lets Qt
    // deliver it as usual.
    if (watched != windowHandle())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (noteID && windowManager) {
            windowManager->recordLastViewed(*noteID);
            windowManager->room<FullPictureHost>().noteChosenDuringFanKeyboardLoan(*noteID);
            if (mouse->button() == Qt::LeftButton)
                windowManager->stack().handleStackMemberPress(*noteID);
        }
        // In the band the window decides; below it the views inside get the first say.
        const bool secondary =
            mouse->button() == Qt::RightButton || mouse->button() == Qt::MiddleButton;
        // Just the innermost widget under the pointer is asked for the property, not its parents.
        // The test stands before the band test, so such a widget gets its right click even inside
        // the band.
        const QWidget *target = childAt(mouse->position().toPoint());
        if (mouse->button() == Qt::RightButton && target &&
            target->property(noteWindowOwnsRightClickProperty).toBool())
            return false;
        if (secondary && isInTitleBand(mouse->position())) {
            handleTitleBandRightClick(mouse->position(), mouse->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (noteID && windowManager)
            windowManager->room<NoteKeyFocus>().noteWindowReceivedKeyDown(*noteID);
        // The order counts: shortcuts win over keys kept for a coming editor, and those over
        // Return and Escape. While keys wait, Return and Escape are kept too, so they cannot
        // overtake earlier typing.
        return performKeyEquivalent(*key) || keepKeyForEditor(*key) || focusEditorOnReturn(*key) ||
               cancelOperationOnEscape(*key);
    }
    default:
        return false;
    }
}

bool NoteWindow::isInTitleBand(const QPointF &position) const
{
    // A missing, infinite, NaN or non-positive height falls back to the default, so there is a
    // band to hit in each case.
    const double band = currentTitleBandHeight && std::isfinite(*currentTitleBandHeight) &&
                                *currentTitleBandHeight > 0
                            ? *currentTitleBandHeight
                            : defaultHitTitleBandHeight;
    // The band is measured up from the bottom, as the design's frames are.
    const double height = this->height();
    // In a window 300 high, a press at y 10 is passed on as 290 from the bottom.
    return isWithinTitleBand(height - position.y(), height, band);
}

// A sealed note goes to showTitleMenuAt wherever the click fell, which gives it the unlock menu.
void NoteWindow::handleTitleBandRightClick(const QPointF &position, const QPoint &globalPosition)
{
    // The band belongs to the title: its menu (or the stack's); below it, the note's popover.
    if ((noteID && windowManager && windowManager->isNoteSealed(*noteID)) ||
        (asNoteTextView(textView()) && isInTitleBand(position))) {
        showTitleMenuAt(globalPosition);
        return;
    }
    if (noteID)
        Q_EMIT contextMenuWillOpen();
    openContextPopoverAtClick(globalPosition);
}

void NoteWindow::showTitleMenuAt(const QPoint &globalPosition)
{
    // The caller returns right after this method, before its own emit, so one click sends the
    // signal once.
    if (noteID)
        Q_EMIT contextMenuWillOpen();
    if (noteID && windowManager && windowManager->isNoteSealed(*noteID)) {
        showUnlockMenu(globalPosition, *noteID);
        return;
    }
    if (auto *text = asNoteTextView(textView()))
        NoteTitleStrip::of(*text).showTitleMenu();
}

void NoteWindow::openContextPopoverAtClick(const QPoint &globalPosition)
{
    if (!noteID || !windowManager)
        return;
    if (windowManager->isNoteSealed(*noteID))
        return;
    windowManager->room<NoteContextPopovers>().presentContextPopover(
        *noteID, *this, false, mapFromGlobal(globalPosition).x());
}

void NoteWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // Reached only when nothing inside the note had a menu of its own.
    handleTitleBandRightClick(event->pos(), event->globalPos());
    event->accept();
}

void NoteWindow::mousePressEvent(QMouseEvent *event)
{
    // Qt sends no context menu event for the middle button, so it is turned into one here.
    if (event->button() == Qt::MiddleButton) {
        handleTitleBandRightClick(event->position(), event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
