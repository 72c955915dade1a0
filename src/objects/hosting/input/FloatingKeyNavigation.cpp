/*
 * Turns key presses in the text view into actions on its floating objects: stepping the focus,
 * nudging, deselecting and activating. The host's selection serves as the keyboard focus: stepping
 * sets it, while nudging and activation read it, so no second focus has to be kept in step. The
 * list of objects is built anew from the live views at each use and holds copies of their frames
 * and labels. A result of true means the key was used; false leaves it to the caller.
 */
#include "editor/floating/FloatingKeyNavigation.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingNudgeRule.h"
#include "objects/hosting/FloatingObjectAccessible.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/input/FloatingKeyboard.h"

#include <QtGui/QKeyEvent>
#include <cmath>

namespace {

constexpr double revealMargin = 16;

// A record without a label is called by its kind's name. For the self-naming kinds that text is
// only the input to viewLabel, which is also given the view.
QString keyboardLabel(const FloatingKindSlotBase &slot, const FloatingObjectView &view)
{
    const QString fromRecord = slot.label(view.objectID());
    const QString plain = fromRecord.isEmpty() ? slot.name() : fromRecord;
    return FloatingKeyboard::isSelfNaming(slot.kind())
               ? FloatingAccessibility::viewLabel(&view, plain)
               : plain;
}

// Modifiers are not looked at, so Shift+Left and Ctrl+Home count as well as the plain keys.
bool movesTheCaret(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

FloatingKeyNavigation::FloatingKeyNavigation(MirvoTextView &view) : m_view(view) {}

bool FloatingKeyNavigation::handleFloatingObjectKey(const QKeyEvent &event)
{
    // A caret key ends Select All even where the caret cannot move (an empty note), so a
    // later deletion key cannot take every object unasked.
    if (isFloatingSelectAllActive(m_view) && movesTheCaret(event))
        deselectAllFloatingObjects(m_view);
    // A single selected object takes the keys it knows (a clicker's "+", a progress
    // card's Home) first.
    if (FloatingObjectView *selected = FloatingSelection::of(m_view).selectedFloatingView();
        selected && !isFloatingSelectAllActive(m_view) &&
        floatingMultiSelectedIDs(m_view).isEmpty() && selected->handleCharacterKey(event))
        return true;
    // Tested before the arrows, Escape and activation. The result is returned directly, so with no
    // objects to visit the key is reported as unused and the branches below are not tried.
    if (const auto step = FloatingKeyboard::focusStep(event))
        return cycleFloatingKeyboardFocus(*step);
    // False here means either that the key is no nudge or that nothing can be nudged, so the key
    // still goes on to the tests below.
    if (handleFloatingObjectArrowKey(event))
        return true;
    const bool commandHeld =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Shift and the keypad flag do not count as command keys, so Shift+Escape deselects too.
    // Escape with no active floating selection stays unused and remains available to the caller.
    if (event.key() == Qt::Key_Escape && !commandHeld) {
        if (!FloatingSelection::of(m_view).floatingSelectionIsActive())
            return false;
        deselectAllFloatingObjects(m_view);
        return true;
    }
    if (const auto activation = FloatingKeyboard::activation(event)) {
        const auto current = currentFloatingKeyboardObject();
        if (!current)
            return false;
        // The argument is true for Space and false for Return or Enter. Once there is a current
        // object the key counts as used, whatever the view does with it.
        if (FloatingObjectView *view = liveFloatingView(floatingObjectHost(m_view), current->id))
            view->activateFromKeyboard(*activation == FloatingKeyboard::Activation::Preview);
        return true;
    }
    return false;
}

QList<FloatingKeyboardObject> FloatingKeyNavigation::floatingKeyboardObjects() const
{
    QList<FloatingKeyboardObject> objects;
    const FloatingObjectHost &host = floatingObjectHost(m_view);
    // Views are gathered in buildOrder and the sort is stable, so for two objects at the same
    // position the earlier kind comes first: an image is visited before a table with the same
    // frame origin. Kinds with no installed slot are passed over.
    for (const FloatingKind kind : FloatingKeyboard::buildOrder) {
        const FloatingKindSlotBase *slot = installedFloatingSlot(host, kind);
        if (!slot)
            continue;
        for (const FloatingObjectView *view : slot->liveViews())
            objects.append({view->objectID(), kind, view->frame(), keyboardLabel(*slot, *view)});
    }
    FloatingKeyboard::sortInReadingOrder(
        objects, [](const FloatingKeyboardObject &object) { return object.frame; });
    return objects;
}

// Looks the selected id up in the fresh list, so a selected object without a live view gives no
// current object. Focus stepping then starts from an end of the list, and activation leaves the
// key unused.
std::optional<FloatingKeyboardObject> FloatingKeyNavigation::currentFloatingKeyboardObject() const
{
    const auto selected = selectedFloatingObject(floatingObjectHost(m_view));
    if (!selected)
        return std::nullopt;
    for (const FloatingKeyboardObject &object : floatingKeyboardObjects()) {
        if (object.id == selected->second)
            return object;
    }
    return std::nullopt;
}

bool FloatingKeyNavigation::cycleFloatingKeyboardFocus(int direction)
{
    const QList<FloatingKeyboardObject> objects = floatingKeyboardObjects();
    if (objects.isEmpty())
        return false;
    const qsizetype count = objects.size();
    // With no current object, stepping forward starts at the first object and stepping backward at
    // the last.
    qsizetype target = direction < 0 ? count - 1 : 0;
    if (const auto current = currentFloatingKeyboardObject()) {
        const auto found =
            std::find_if(objects.cbegin(), objects.cend(),
                         [&current](const auto &object) { return object.id == current->id; });
        if (found != objects.cend())
            target = ((found - objects.cbegin()) + direction + count) % count;
    }
    focusFloatingKeyboardObject(objects[target]);
    return true;
}

void FloatingKeyNavigation::focusFloatingKeyboardObject(const FloatingKeyboardObject &object)
{
    FloatingObjectHost &host = floatingObjectHost(m_view);
    // The selection is what the next key press reads to find its starting point, so it is set even
    // if the view turns out to be gone or scrolling is held off.
    selectFloatingObject(host, object.kind, object.id);
    if (FloatingObjectView *view = liveFloatingView(host, object.id)) {
        // The label stays on the view after the focus moves on; its help names the keys.
        view->setAccessibleName(object.label);
        announceFloatingObject(*view);
    }
    // The guard holds back only the scrolling; the object is already selected and announced. The
    // rectangle asked for is wider by the margin on each side, so a frame from x = 100 to 200 is
    // revealed as 84 to 216.
    if (TextScrollGuard::of(m_view).scrollGuardAllowsScrolling())
        TextScrollGuard::of(m_view).scrollViewportRectToVisible(object.frame.toQRectF().adjusted(
            -revealMargin, -revealMargin, revealMargin, revealMargin));
}

bool FloatingKeyNavigation::handleFloatingObjectArrowKey(const QKeyEvent &event)
{
    const auto nudge = FloatingKeyboard::nudge(event);
    if (!nudge)
        return false;
    // Without a selection the arrow key is given back, so it can still move the caret.
    const auto selected = selectedFloatingObject(floatingObjectHost(m_view));
    if (!selected)
        return false;
    NoteUndo *history = noteUndo(m_view);
    // A held key moves on every repeat, but only its first press is a step: one Undo puts
    // the object back where it was before the key went down.
    if (nudge->isRepeat)
        NoteUndoRegistration::disableRegistration(*history);
    const bool moved = nudgeFloatingObject(selected->first, selected->second, nudge->step);
    // Tests the same condition as the disable above so that the two calls stay paired. A return
    // placed between them would leave registration disabled after the key.
    if (nudge->isRepeat)
        NoteUndoRegistration::enableRegistration(*history);
    return moved;
}

// Refuses unless the kind allows moving, the object has a live view and its record is still in the
// slot's list. A refusal returns false, which leaves the arrow key unused.
bool FloatingKeyNavigation::nudgeFloatingObject(FloatingKind kind, const QUuid &id, Point step)
{
    FloatingKindSlotBase &slot = floatingKindSlot(floatingObjectHost(m_view), kind);
    const FloatingNudgeRule &rule = slot.nudgeRule();
    const FloatingObjectView *view = slot.liveView(id);
    if (!rule.moves || !view || !slot.recordIDs().contains(id))
        return false;
    const Point origin = view->frame().origin;
    // Makes the body rectangle relative to the frame's top left, the point that origin describes.
    // With frameInWidget starting at (4, 4) and the body at (10, 10), the result starts at (6, 6).
    // The limits are thus worked out for the body, not for the margins around it.
    const QRectF body = view->bodyRect().translated(-view->frameInWidget().topLeft());
    // Shift+Right from an origin of (50, 80) proposes (60, 80), and clampedOrigin then has the
    // last word against the content band.
    const Point moved = FloatingObjectsShared::clampedOrigin(
        {origin.x + step.x, origin.y + step.y}, Rect::from(body),
        FloatingObjectsShared::contentBand(m_view));
    // The kind places its record (and through it the view); at a limit the list is unchanged
    // and no step is registered, but the key is still used.
    slot.placeRecord(id, moved, rule.actionName);
    return true;
}
