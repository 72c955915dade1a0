/*
 * Starts a test desktop with the real stack controller and gives stack tests short helpers for
 * driving it. Window requests are mostly handed on to the desktop's windowsForStacks() service,
 * while stack requests go to the controller found through AppStacks. Both routes go through
 * `desktop`, so startStacks() has to come before the other helpers. Stacks are built in two steps,
 * creation and registration, and the controller finds them by id only after the second.
 */
#include "StackedDesktopFixture.h"

#include "StacksFixture.h"
#include "TestShell.h"
#include "stacks/AppStacks.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/MemberTitleCloses.h"
#include "windows/window/NoteWindow.h"

#include <gtest/gtest.h>

namespace {

// A missing stack is recorded as a test failure, but the test keeps running and the result is
// null. Callers therefore still have to check the pointer before using it.
NoteStack *liveStackOrFail(const StackController &controller, const QUuid &stackID)
{
    NoteStack *stack = controller.liveStack(stackID);
    if (!stack)
        ADD_FAILURE() << "no live stack " << stackID.toString().toStdString();
    return stack;
}

} // namespace

TestDesktop &StackedDesktopFixture::startStacks(std::function<void(TestShell &)> alsoAdjust)
{
    // The adjustments are stored before startDesktop() so that they are in place when the shell is
    // set up. `alsoAdjust` is moved into the lambda, which outlives this call, and it runs last,
    // so a test can replace the controller maker or the press monitor set just before it. An empty
    // function is skipped.
    adjustShell = [this, alsoAdjust = std::move(alsoAdjust)](TestShell &shell) {
        shell.stacks.makeStackController = AppStacks::stackControllerMaker();
        if (pressMonitor)
            shell.display.pressMonitor = pressMonitor;
        if (alsoAdjust)
            alsoAdjust(shell);
    };
    return startDesktop();
}

StackController &StacksFixture::controller()
{
    return *AppStacks::stackController(desktop->stack());
}

SavedStackLibrary &StacksFixture::savedStacks()
{
    return controller().savedStacks;
}

StackPersistenceState &StacksFixture::stackPersistence()
{
    return controller().persistence;
}

bool StacksFixture::isStackLive(const QUuid &stackID)
{
    return controller().liveStack(stackID) != nullptr;
}

void StacksFixture::registerLiveStack(const QUuid &stackID, const QList<QUuid> &members)
{
    // Uses the caller's id, so a test can look the stack up again by an id it already knows.
    controller().registerStack(makeStack(members, stackID));
}

void StacksFixture::setLiveStackCollapsed(const QUuid &stackID, bool collapsed)
{
    // An unknown id fails the test and changes nothing.
    if (NoteStack *stack = liveStackOrFail(controller(), stackID))
        stack->isCollapsed = collapsed;
}

void StacksFixture::setLiveStackFlying(const QUuid &stackID, bool flying)
{
    // Sets the count outright instead of adding to it: two calls with true are undone by one with
    // false, and any count already there is overwritten.
    if (NoteStack *stack = liveStackOrFail(controller(), stackID))
        stack->inFlightAnimations = flying ? 1 : 0;
}

PeekController &StacksFixture::peekController()
{
    return controller().peek();
}

SavedStackCatalogue &StacksFixture::savedStackCatalogue()
{
    return controller().savedStackCatalogue();
}

// Only creates the stack and sets its member order, front first. The controller does not know it
// until registerStack() is called, which registeredStack() does in the same go.
NoteStack *StacksFixture::makeStack(const QList<QUuid> &members, const QUuid &stackID)
{
    auto *stack = new NoteStack(stackID, desktop->windowsForStacks(), &controller());
    stack->orderedNoteIDs = members;
    return stack;
}

NoteStack *StacksFixture::registeredStack(const QList<QUuid> &members)
{
    NoteStack *stack = makeStack(members);
    controller().registerStack(stack);
    return stack;
}

NoteStack *StacksFixture::stackAt(const QList<std::pair<QUuid, Rect>> &members)
{
    QList<QUuid> ids;
    // Starts from a copy of the current layout so that notes outside the new stack keep their
    // frames: with x already laid out, stacking a and b leaves x, a and b.
    QHash<QUuid, Rect> layout = controller().layout();
    for (const auto &[id, frame] : members) {
        ids.append(id);
        layout.insert(id, frame);
        placeWindow(id, frame);
    }
    NoteStack *stack = registeredStack(ids);
    // Set last, once the windows are placed and the stack is registered, so the layout ends up
    // with exactly the frames asked for.
    controller().setLayout(layout);
    return stack;
}

void StackedDesktopFixture::moveWindowUnheard(const QUuid &noteID, const Rect &frame)
{
    NoteWindow &window = *desktop->window(noteID);
    // While the depth is above zero the move counts as the program's own, not the user's. It is a
    // counter rather than a flag so that such moves can nest, and each increment needs its
    // matching decrement.
    ++window.programmaticFrameFlightDepth;
    window.setFrame(frame);
    --window.programmaticFrameFlightDepth;
}

SpringServices &StackedDesktopFixture::springServices()
{
    return desktop->stack().spring();
}

bool StackedDesktopFixture::noteWindowExposed(const QUuid &noteID)
{
    // A note without a window gives false instead of a null dereference.
    const QWidget *window = desktop->window(noteID);
    return window && waitUntilExposed(*window);
}

void StackedDesktopFixture::placeWindow(const QUuid &noteID, const Rect &frame)
{
    desktop->windowsForStacks().placeNoteWindow(noteID, frame);
}

quint64 StackedDesktopFixture::windowNumber(const QUuid &noteID) const
{
    return desktop->windowsForStacks().noteWindowNumber(noteID);
}

bool StackedDesktopFixture::isWindowVisible(const QUuid &noteID) const
{
    return desktop->windowsForStacks().isNoteWindowVisible(noteID);
}

void StackedDesktopFixture::orderWindowFront(const QUuid &noteID)
{
    desktop->windowsForStacks().orderNoteWindowFront(noteID);
}

void StackedDesktopFixture::orderWindowOut(const QUuid &noteID)
{
    desktop->windowsForStacks().orderNoteWindowOut(noteID);
}

bool StackedDesktopFixture::openWindow(const QUuid &noteID)
{
    return desktop->windowsForStacks().openNoteWindow(noteID);
}

void StackedDesktopFixture::closeWindowKeepingNote(const QUuid &noteID)
{
    desktop->windowsForStacks().closeWindowKeepingNote(noteID);
}

QWidget *StackedDesktopFixture::titleField(const QUuid &noteID)
{
    return desktop->windowsForStacks().noteTitleField(noteID);
}

bool StackedDesktopFixture::isContextPopoverShown(const QUuid &noteID) const
{
    return desktop->windowsForStacks().isNoteContextPopoverShown(noteID);
}

void StackedDesktopFixture::revealTitleCloseButton(const QUuid &noteID, double seconds)
{
    desktop->windowsForStacks().revealNoteTitleCloseButton(noteID, seconds);
}

void StackedDesktopFixture::setWindowAlpha(QWidget &window, double alpha)
{
    desktop->windowsForStacks().setWindowAlpha(window, alpha);
}

QList<QUuid> StackedDesktopFixture::windowNoteIDs() const
{
    return desktop->windowsForStacks().noteWindowIDs();
}

std::optional<int> StackedDesktopFixture::windowLevel(const QUuid &noteID) const
{
    // The optional is passed on unchanged, so a test can tell a missing level from level 0.
    return desktop->windowsForStacks().noteWindowLevel(noteID);
}

std::optional<double> StackedDesktopFixture::titleBandHeight(const QUuid &noteID) const
{
    return desktop->windowsForStacks().titleBandHeight(noteID);
}

double StackedDesktopFixture::titleBadgeRowWidth(const QUuid &noteID) const
{
    return desktop->windowsForStacks().noteTitleBadgeRowWidth(noteID);
}

bool StackedDesktopFixture::textViewHasKeyboard(const QUuid &noteID) const
{
    return desktop->windowsForStacks().noteTextViewHasKeyboard(noteID);
}

bool StackedDesktopFixture::windowHoldsOwnKeyboard(const QUuid &noteID) const
{
    return desktop->windowsForStacks().noteWindowHoldsOwnKeyboard(noteID);
}

void StackedDesktopFixture::showContentCover(const QUuid &noteID)
{
    desktop->windowsForStacks().showNoteContentCover(noteID);
}

void StackedDesktopFixture::showPeekedCloseMenu(const QUuid &noteID)
{
    // Unlike its neighbours, this goes through the desktop's MemberTitleCloses room rather than
    // windowsForStacks().
    desktop->room<MemberTitleCloses>().showPeekedCloseMenu(noteID);
}

QUndoStack *StackedDesktopFixture::keyNoteUndoStack() const
{
    return desktop->windowsForStacks().keyNoteUndoStack();
}

quint64 StackedDesktopFixture::chromePanelCollectionBehavior(const QWidget &panel) const
{
    return desktop->windowsForStacks().chromePanelCollectionBehavior(panel);
}

void StackedDesktopFixture::setChromePanelCollectionBehavior(QWidget &panel, quint64 behavior)
{
    desktop->windowsForStacks().setChromePanelCollectionBehavior(panel, behavior);
}

void StackedDesktopFixture::closeWindowNow(const QUuid &noteID)
{
    // Takes a different path from closeWindowKeepingNote(), so the two are not interchangeable in
    // a test.
    desktop->windowsForStacks().closeNoteNow(noteID);
}
