/*
 * Passes a room's questions and requests on to the window manager, so a room can reach windows,
 * stacks, alerts and settings through an interface. Most calls go to the manager method of the
 * same name with the arguments unchanged, and nothing is cached here, so the same question can get
 * a new answer later. The stack lookups differ: some take a second step through the stack services
 * or the membership object, and the two that end in IfMade test for null before taking it.
 */
#include "windows/manager/rooms/NoteWindowManagerPeers.h"

#include "model/values/ScreenLayout.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"

#include <QtCore/QPoint>

// The registry the rooms are built with (NoteWindowRegistry), answered by the manager.

NoteWindowRooms &NoteWindowManagerPeers::rooms() const
{
    return m_manager.rooms();
}

NoteWindow *NoteWindowManagerPeers::window(const QUuid &noteID) const
{
    return m_manager.window(noteID);
}

QList<QUuid> NoteWindowManagerPeers::openWindowIDs() const
{
    return m_manager.openWindowIDs();
}

// Not const, unlike shownTextView(): the registry lets this call rebuild an unloaded editor, so
// asking can change state. Use shownTextView() for a look that must not bring an editor back.
MirvoTextView *NoteWindowManagerPeers::liveTextView(const QUuid &noteID)
{
    return m_manager.liveTextView(noteID);
}

bool NoteWindowManagerPeers::openNoteWindow(const QUuid &noteID, bool activate, bool animated,
                                            bool fadeIn)
{
    return m_manager.openNoteWindow(noteID, activate, animated, fadeIn);
}

// For callers with nothing to run afterwards. The overload that takes a completion goes to a
// separate four-argument manager method, so a change to one path does not reach the other by
// itself here.
void NoteWindowManagerPeers::openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn)
{
    m_manager.openNoteRestoringStack(noteID, activate, fadeIn);
}

void NoteWindowManagerPeers::showNoteWindow(NoteWindow &window, const QUuid &noteID, bool activate,
                                            bool fadeIn)
{
    m_manager.showNoteWindow(window, noteID, activate, fadeIn);
}

void NoteWindowManagerPeers::tearDownNoteWindow(const QUuid &noteID)
{
    m_manager.tearDownNoteWindow(noteID);
}

void NoteWindowManagerPeers::refreshWindowTitle(const QUuid &noteID)
{
    m_manager.refreshWindowTitle(noteID);
}

void NoteWindowManagerPeers::clearUserHidden(const QUuid &noteID)
{
    m_manager.clearUserHidden(noteID);
}

void NoteWindowManagerPeers::clearMinimized(const QUuid &noteID)
{
    m_manager.clearMinimized(noteID);
}

MirvoTextView *NoteWindowManagerPeers::shownTextView(const QUuid &noteID) const
{
    return m_manager.shownTextView(noteID);
}

bool NoteWindowManagerPeers::isStackMember(const QUuid &noteID)
{
    // Asked of the membership object, while isBuriedInStack() and isInStackLayout() are asked of
    // the manager itself.
    return m_manager.stackMembership().isStackMember(noteID);
}

bool NoteWindowManagerPeers::isBuriedInStack(const QUuid &noteID) const
{
    return m_manager.isBuriedInStack(noteID);
}

bool NoteWindowManagerPeers::isInStackLayout(const QUuid &noteID) const
{
    return m_manager.isInStackLayout(noteID);
}

StackServices &NoteWindowManagerPeers::stack()
{
    return m_manager.stack();
}

SpringServices &NoteWindowManagerPeers::springServices()
{
    // Both steps return references, so this path cannot report that the stacks are absent. Code
    // that must allow for that calls springServicesIfMade() instead.
    return m_manager.stack().spring();
}

SpringServices *NoteWindowManagerPeers::springServicesIfMade() const
{
    // A const method may still call the manager freely, since constness does not pass through a
    // reference member.
    StackServices *stacks = m_manager.stackIfMade();
    // The test has to come first, because calling spring() through a null pointer is undefined
    // behaviour. Without stacks the caller gets nullptr; with them it gets a borrowed pointer to
    // the same object that spring() refers to, not a copy.
    return stacks ? &stacks->spring() : nullptr;
}

StackMembership &NoteWindowManagerPeers::stackMembership()
{
    return m_manager.stackMembership();
}

PeekedOutMembers &NoteWindowManagerPeers::peekedOutMembers()
{
    return m_manager.peekedOutMembers();
}

MemberWindowSettings &NoteWindowManagerPeers::memberSettings()
{
    return m_manager.memberSettings();
}

// Reads through stackIfMade() rather than stackMembership(), so a caller can tell "no stacks yet"
// (nullptr) from "stacks that do not hold this note". Test the result before use.
StackMembership *NoteWindowManagerPeers::stackMembershipIfMade() const
{
    StackServices *stacks = m_manager.stackIfMade();
    return stacks ? &stacks->membership() : nullptr;
}

Rect NoteWindowManagerPeers::nextNewNoteFrame() const
{
    return m_manager.nextNewNoteFrame();
}

JotBarControl *NoteWindowManagerPeers::jotBar() const
{
    return m_manager.jotBar();
}

Rect NoteWindowManagerPeers::visibleFrameOf(const Rect &frame) const
{
    return m_manager.visibleFrameOf(frame);
}

void NoteWindowManagerPeers::activateApplication()
{
    m_manager.activateApplication();
}

// Returned by value, so the caller holds the layout as it was at this call and must ask again
// after the displays change.
ScreenLayout NoteWindowManagerPeers::screens() const
{
    return m_manager.screens();
}

GlobalPressMonitor *NoteWindowManagerPeers::pressesElsewhere() const
{
    return m_manager.pressesElsewhere();
}

bool NoteWindowManagerPeers::isNoteUnlocked(const QUuid &noteID) const
{
    return m_manager.isNoteUnlocked(noteID);
}

void NoteWindowManagerPeers::announce(const QString &text)
{
    m_manager.announce(text);
}

void NoteWindowManagerPeers::postAlert(const AlertRequest &alert)
{
    m_manager.postAlert(alert);
}

QPoint NoteWindowManagerPeers::alertAnchor() const
{
    return m_manager.alertAnchor();
}

DeviceOwnerAuthentication &NoteWindowManagerPeers::authentication() const
{
    return m_manager.authentication();
}

bool NoteWindowManagerPeers::isCloudSyncAvailable() const
{
    return m_manager.isCloudSyncAvailable();
}

CrashReportSource *NoteWindowManagerPeers::crashReports() const
{
    return m_manager.crashReports();
}

bool NoteWindowManagerPeers::canOpenPreferences() const
{
    return m_manager.canOpenPreferences();
}

void NoteWindowManagerPeers::libraryOpenSettings()
{
    m_manager.libraryOpenSettings();
}

void NoteWindowManagerPeers::recordBreadcrumb(const QString &event)
{
    m_manager.recordBreadcrumb(event);
}

void NoteWindowManagerPeers::showCouldNotSaveOpenNoteAlert()
{
    m_manager.showCouldNotSaveOpenNoteAlert();
}

NotePreviewCache &NoteWindowManagerPeers::fullPicturePreviewCache() const
{
    return m_manager.fullPicturePreviewCache();
}

void NoteWindowManagerPeers::closeContextPopover(const QUuid &noteID, bool force, bool animated,
                                                 const std::function<void()> &completion)
{
    // The completion travels by reference and is not tested here, so an empty one reaches the
    // manager as it is.
    m_manager.closeContextPopover(noteID, force, animated, completion);
}

bool NoteWindowManagerPeers::isNoteSealed(const QUuid &noteID) const
{
    return m_manager.isNoteSealed(noteID);
}

// Hands out a reference to the shared pointer, which adds no owner. A caller that needs the
// services beyond the immediate use copies the pointer to share ownership.
const std::shared_ptr<AttachmentIntakeServices> &NoteWindowManagerPeers::intakeServices()
{
    return m_manager.intakeServices();
}

ContextMenuPanel *NoteWindowManagerPeers::contextPopover(const QUuid &noteID) const
{
    return m_manager.contextPopover(noteID);
}

void NoteWindowManagerPeers::resetApp()
{
    m_manager.resetApp();
}

// The optional can be empty, so test it before dereferencing; value() on an empty one throws.
std::optional<QUuid> NoteWindowManagerPeers::lastUsedNoteID()
{
    return m_manager.lastUsedNoteID();
}
