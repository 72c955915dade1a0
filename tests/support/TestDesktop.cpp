/*
 * Builds one window manager and passes the calls of the tests on to it, keeping no state of its
 * own beside it. The manager is really a local subclass, whose only change is that its fan bubble
 * can be replaced by one a test lends. The shell's hooks are filled in before the manager is
 * constructed; signals are then connected and the launch started by the test. The methods are
 * const even where they change the manager, since a const unique_ptr still gives access to a
 * mutable object. References handed out lead into the manager and must not be used after the
 * desktop is gone.
 */
#include "TestDesktop.h"

#include "TestShell.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/rooms/NoteWindowShell.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QPointer>

namespace {

// The manager, answering with the fan bubble lent to it once one was.
class LendingWindowManager final : public NoteWindowManager
{
public:
    using NoteWindowManager::NoteWindowManager;
    // Overrides the manager's virtual getter, so code that asks through the base class gets the
    // lent panel as well.
    FanBubblePanel *fanBubblePanel() const override
    {
        return lendsFanBubble ? lentFanBubble.data() : NoteWindowManager::fanBubblePanel();
    }
    // Kept apart from the pointer because a lent null is an answer too: with the flag set, null
    // means no bubble, not a return to the manager's own.
    bool lendsFanBubble = false;
    // Not owned. If the lender deletes the panel, the QPointer turns null and the manager answers
    // with no bubble.
    QPointer<FanBubblePanel> lentFanBubble;
};

// `lend` writes through a TestShell laid over the local shell, which is then returned with the
// hooks it set. An empty `lend` must be skipped, as calling an empty std::function throws.
NoteWindowShell lentShell(const std::function<void(TestShell &)> &lend)
{
    NoteWindowShell shell;
    if (lend) {
        TestShell families(shell);
        lend(families);
    }
    return shell;
}

} // namespace

// lentShell() runs while the arguments are evaluated, so the manager's constructor already sees
// the hooks. `lend` is called just once, before m_manager is set: it must not use this desktop,
// though the hooks it installs may do so later.
TestDesktop::TestDesktop(NoteStore &store, Scheduler &scheduler, UserDefaults &defaults,
                         const std::function<void(TestShell &)> &lend)
    : m_manager(std::make_unique<LendingWindowManager>(store, scheduler, defaults, lentShell(lend)))
{}

// Defined here because deleting the manager needs its complete type, which the header only
// declares. The manager, a member, goes before the QObject base, so connections that use the
// desktop as their context still stand while the manager is being destroyed.
TestDesktop::~TestDesktop() = default;

// Private in this class and reached through NoteWindowRoomAccess, which declares it.
NoteWindowRooms &TestDesktop::rooms() const
{
    return m_manager->rooms();
}

void TestDesktop::start()
{
    m_manager->start();
}

// Each call wraps the shell the manager holds in a new TestShell, so the wrapper may be dropped
// but not kept beyond the desktop.
TestShell TestDesktop::shell() const
{
    return TestShell(m_manager->shell());
}

NoteWindowServices &TestDesktop::services() const
{
    return m_manager->services();
}

StackWindowServices &TestDesktop::windowsForStacks() const
{
    return m_manager->windowsForStacks();
}

StackServices &TestDesktop::stack() const
{
    return m_manager->stack();
}

NoteChromeEvents &TestDesktop::chromeEvents() const
{
    return m_manager->chromeEvents();
}

SmartSuggestionsCoordinator &TestDesktop::smartSuggestions() const
{
    return m_manager->smartSuggestions();
}

// The receiver is the connection's context, and Qt refuses a null one, hence the fallback to the
// manager. Pass a receiver when `answer` captures something that dies earlier than the manager, or
// disconnect with the returned handle.
QMetaObject::Connection TestDesktop::onAlert(std::function<void(const AlertRequest &)> answer,
                                             const QObject *receiver) const
{
    return connect(m_manager.get(), &NoteWindowManager::alertRequested,
                   receiver ? receiver : m_manager.get(), std::move(answer));
}

// Qt does not replay signals, so connect before start() to be sure of hearing the end of the
// launch.
QMetaObject::Connection TestDesktop::onLaunchFinished(std::function<void()> then) const
{
    return connect(m_manager.get(), &NoteWindowManager::launchFinished, m_manager.get(),
                   std::move(then));
}

// Runs `then` at each emission until the handle is disconnected or the manager ends; calling this
// twice adds a second connection, and both run.
QMetaObject::Connection TestDesktop::onWindowsChanged(std::function<void()> then) const
{
    return connect(m_manager.get(), &NoteWindowManager::windowsChanged, m_manager.get(),
                   std::move(then));
}

void TestDesktop::setJotBar(JotBarControl *jotBar) const
{
    m_manager->setJotBar(jotBar);
}

// The static_cast holds because the constructor makes nothing but a LendingWindowManager; a change
// there must keep that true. The panel stays the caller's, and nothing here switches back to the
// manager's own bubble.
void TestDesktop::lendFanBubblePanel(FanBubblePanel *panel) const
{
    auto &manager = static_cast<LendingWindowManager &>(*m_manager);
    manager.lendsFanBubble = true;
    manager.lentFanBubble = panel;
}

NoteWindow *TestDesktop::window(const QUuid &noteID) const
{
    return m_manager->window(noteID);
}

// There is no null test here: asWidget() is given whatever the manager answers, also for a note
// without a window.
QWidget *TestDesktop::windowWidget(const QUuid &noteID) const
{
    return asWidget(m_manager->window(noteID));
}

QList<QUuid> TestDesktop::openWindowIDs() const
{
    return m_manager->openWindowIDs();
}

QList<QUuid> TestDesktop::noteWindowIDs() const
{
    return m_manager->noteWindowIDs();
}

NoteViewModel *TestDesktop::viewModel(const QUuid &noteID) const
{
    return m_manager->viewModel(noteID);
}

MirvoTextView *TestDesktop::noteTextView(const QUuid &noteID) const
{
    return m_manager->noteTextView(noteID);
}

MirvoTextView *TestDesktop::shownTextView(const QUuid &noteID) const
{
    return m_manager->shownTextView(noteID);
}

MirvoTextView *TestDesktop::liveTextView(const QUuid &noteID) const
{
    return m_manager->liveTextView(noteID);
}

bool TestDesktop::openNoteWindow(const QUuid &noteID, bool activate, bool animated,
                                 bool fadeIn) const
{
    return m_manager->openNoteWindow(noteID, activate, animated, fadeIn);
}

void TestDesktop::closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed) const
{
    m_manager->closeNote(noteID, discardIfBlank, markViewed);
}

void TestDesktop::tearDownNoteWindow(const QUuid &noteID) const
{
    m_manager->tearDownNoteWindow(noteID);
}

void TestDesktop::closeWindowsOfMissingNotes() const
{
    m_manager->closeWindowsOfMissingNotes();
}

std::optional<Rect> TestDesktop::noteWindowFrame(const QUuid &noteID) const
{
    return m_manager->noteWindowFrame(noteID);
}

Rect TestDesktop::frameOnVisibleScreen(const Rect &frame) const
{
    return m_manager->frameOnVisibleScreen(frame);
}

void TestDesktop::noteDidShow(const QUuid &noteID) const
{
    m_manager->noteDidShow(noteID);
}

void TestDesktop::recordLastViewed(const QUuid &noteID) const
{
    m_manager->recordLastViewed(noteID);
}

std::optional<QUuid> TestDesktop::lastUsedNoteID() const
{
    return m_manager->lastUsedNoteID();
}

void TestDesktop::bumpStateRevision(const QList<QUuid> &noteIDs) const
{
    m_manager->bumpStateRevision(noteIDs);
}

void TestDesktop::surfaceNoteForReminder(const QUuid &noteID) const
{
    m_manager->surfaceNoteForReminder(noteID);
}

bool TestDesktop::isNoteUnlocked(const QUuid &noteID) const
{
    return m_manager->isNoteUnlocked(noteID);
}

bool TestDesktop::isNoteSealed(const QUuid &noteID) const
{
    return m_manager->isNoteSealed(noteID);
}

bool TestDesktop::isNoteSealed(const NoteRecord &record) const
{
    return m_manager->isNoteSealed(record);
}

QMenu *TestDesktop::closeButtonStyleMenu(const QUuid &noteID, QWidget *parent) const
{
    return m_manager->closeButtonStyleMenu(noteID, parent);
}

// This is the manager's own set, not a copy: inserting or removing an ID changes the manager's
// state at once. The same goes for the hidden stacks and the minimized notes below.
QSet<QUuid> &TestDesktop::userHiddenNotes() const
{
    return m_manager->userHiddenNotes();
}

QSet<QUuid> &TestDesktop::userHiddenStacks() const
{
    return m_manager->userHiddenStacks();
}

QSet<QUuid> &TestDesktop::minimizedNotes() const
{
    return m_manager->minimizedNotes();
}

// The values are QPointers, so a deleted panel can leave its key behind with a null value; test
// the pointer, not just the key.
QHash<QUuid, QPointer<ContextMenuPanel>> &TestDesktop::contextPopovers() const
{
    return m_manager->contextPopovers;
}

QHash<QUuid, Rect> &TestDesktop::keywordPopoverFrames() const
{
    return m_manager->keywordPopoverFrames;
}

void TestDesktop::closeContextPopover(const QUuid &noteID, bool force, bool animated,
                                      const std::function<void()> &completion) const
{
    m_manager->closeContextPopover(noteID, force, animated, completion);
}

// Assign through the reference to replace the manager's action. It may be empty, and calling an
// empty std::function throws.
std::function<void()> &TestDesktop::openPreferencesAction() const
{
    return m_manager->openPreferencesAction;
}

bool TestDesktop::canOpenPreferences() const
{
    return m_manager->canOpenPreferences();
}

void TestDesktop::openFanPreferences() const
{
    m_manager->openFanPreferences();
}

NotePreviewCache &TestDesktop::fullPicturePreviewCache() const
{
    return m_manager->fullPicturePreviewCache();
}

bool TestDesktop::isBuriedInStack(const QUuid &noteID) const
{
    return m_manager->isBuriedInStack(noteID);
}

bool TestDesktop::isInStackLayout(const QUuid &noteID) const
{
    return m_manager->isInStackLayout(noteID);
}

// Returning the optional by value needs the complete StackMemberPlacement, so a caller must
// include its header; TestDesktop.h only declares it.
std::optional<StackMemberPlacement> TestDesktop::stackPlacement(const QUuid &noteID) const
{
    return m_manager->stackPlacement(noteID);
}

TitleRailHub &TestDesktop::titleRailHub() const
{
    return m_manager->titleRailHub();
}

TitleRailCoordinator *TestDesktop::titleRail(const QUuid &noteID) const
{
    return m_manager->titleRail(noteID);
}

void TestDesktop::refreshTitleRailInputs(const QUuid &noteID) const
{
    m_manager->refreshTitleRailInputs(noteID);
}
