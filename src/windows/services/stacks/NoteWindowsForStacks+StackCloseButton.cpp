/*
 * Finds and drives the controls in a note's title from a desktop point, and passes real clicks on
 * to the window. A point is turned into Qt's global coordinates, then into the window's, and the
 * deepest child there leads up to the button sought. Buttons travel as plain QWidget and are cast
 * back by the methods that act on them. Closing from the title is put off to the event loop, while
 * a click is sent at once.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "editor/title/MirvoTitleCloseButton.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/chrome/NoteSettingsButton.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/services/stacks/NoteWindowsForStacksPeers.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>

namespace {

// The deepest child of the window under the desktop point, the window itself when none.
QWidget *childUnder(QWidget &window, const Point &point)
{
    // childAt wants whole pixels in the window's own coordinates, so the point is converted twice
    // and then rounded.
    const QPoint local = window.mapFromGlobal(ScreenSpace::toQt(point)).toPoint();
    QWidget *child = window.childAt(local);
    return child ? child : &window;
}

// The view itself or its nearest ancestor of the kind.
template<typename Control> Control *ancestorOfKind(QWidget *view)
{
    // childAt gives the deepest child, which may be a part inside the button, so the search climbs
    // through the parents.
    for (; view; view = view->parentWidget()) {
        if (auto *control = qobject_cast<Control *>(view))
            return control;
    }
    return nullptr;
}

void sendMouse(QWidget &target, QEvent::Type type, const QPointF &global)
{
    // Qt leaves the button just released out of the held set: a press carries the left button
    // there, a release carries none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, target.mapFromGlobal(global), global, Qt::LeftButton, held,
                      Qt::NoModifier);
    // sendEvent returns after the handlers have run, so the target may be gone by then.
    QCoreApplication::sendEvent(&target, &event);
}

} // namespace

QWidget *NoteWindowsForStacks::titleCloseButtonAt(const QUuid &noteID, const Point &point) const
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    // Null covers both a missing window and a point that is not on a close button.
    return noteWindow ? ancestorOfKind<MirvoTitleCloseButton>(childUnder(*noteWindow, point))
                      : nullptr;
}

QWidget *NoteWindowsForStacks::titleSettingsButtonAt(const QUuid &noteID, const Point &point) const
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow ? ancestorOfKind<NoteSettingsButton>(childUnder(*noteWindow, point))
                      : nullptr;
}

void NoteWindowsForStacks::clickTitleSettingsButton(QWidget &button)
{
    auto *settings = qobject_cast<NoteSettingsButton *>(&button);
    // The button passes itself to its handler, and a button with no handler set ignores the click.
    if (settings && settings->onClick)
        settings->onClick(settings);
}

void NoteWindowsForStacks::setTitleCloseButtonPressed(QWidget &button, bool pressed)
{
    if (auto *close = qobject_cast<MirvoTitleCloseButton *>(&button))
        close->setPressed(pressed);
}

void NoteWindowsForStacks::setTitleCloseButtonHovered(QWidget &button, bool hovered)
{
    // A widget of another kind is ignored, as in setTitleCloseButtonPressed.
    if (auto *close = qobject_cast<MirvoTitleCloseButton *>(&button))
        close->setForceHovering(hovered);
}

bool NoteWindowsForStacks::titleCloseButtonContains(const QWidget &button, const Point &point,
                                                    double slop) const
{
    // A button taken out of its window is its own window.
    if (button.isWindow())
        return false;
    const QPointF local = button.mapFromGlobal(ScreenSpace::toQt(point));
    // The slop widens the button on all four sides. For a button 20 by 20 with slop 4 the area
    // runs from -4 to 24 each way, so (-3, 10) is inside and (25, 10) is not.
    return QRectF(button.rect()).adjusted(-slop, -slop, slop, slop).contains(local);
}

void NoteWindowsForStacks::showPeekedCloseMenu(const QUuid &noteID)
{
    if (!m_windows.window(noteID))
        return;
    // The context popover is closed before the peeked menu opens, so the two are not up together.
    m_windows.closeContextPopover(noteID, false, true, {});
    m_windows.peekedOutMembers().showPeekedMemberMenu(noteID);
}

void NoteWindowsForStacks::closeNoteFromTitle(const QUuid &noteID)
{
    // The close control does nothing for the tour's note while a step is shown on it.
    if (m_windows.room<NotesForTour>().isTourTargetNote(noteID))
        return;
    // The close comes from inside the window's own event handling: leave the event first.
    QMetaObject::invokeMethod(
        this,
        [room = QPointer(this), noteID] {
            // This runs on a later turn of the event loop, so the service is checked again; the ID
            // was copied into the lambda.
            if (room)
                room->m_windows.closeNote(noteID, true, true);
        },
        Qt::QueuedConnection);
}

bool NoteWindowsForStacks::clickNoteWindowAt(const QUuid &noteID, const Point &point)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return false;
    // The press may destroy the widget it lands on; the release is then not sent.
    const QPointer<QWidget> target(childUnder(*noteWindow, point));
    const QPointF global = ScreenSpace::toQt(point);
    // Ordering front is suppressed for the whole click. The earlier value is kept and put back, so
    // a suppression already in force survives.
    const bool wasSuppressed = std::exchange(noteWindow->suppressOrderFront, true);
    const QPointer<NoteWindow> guard(noteWindow);
    sendMouse(*target, QEvent::MouseButtonPress, global);
    if (target)
        sendMouse(*target, QEvent::MouseButtonRelease, global);
    // The click may have closed the window, and then there is no flag to restore.
    if (guard)
        guard->suppressOrderFront = wasSuppressed;
    // True means that there was a window to click, not that anything in it reacted.
    return true;
}
