/*
 * Carries out the wider requests that single features make of the window manager: closing and
 * making note windows, hidden and minimised notes, context popovers, folders, the library and the
 * tour. Most methods forward unchanged, but a few work on the manager's members directly, build an
 * object around the manager, or use its signal. A request for a new library note, for instance, is
 * emitted on the manager and comes back to whoever subscribed through
 * observeLibraryCreateNoteRequests(). The sets handed out by reference are the manager's to keep,
 * so edits to them are not local.
 */
#include "windows/manager/rooms/NoteWindowManagerPeers.h"

#include "windows/context/ContextPopoverPresenter.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/ShownTitleRail.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/reach/NoteWindowWidget.h"

// Binds the reference and calls nothing on the manager, so this can run while the manager is still
// being constructed.
NoteWindowManagerPeers::NoteWindowManagerPeers(NoteWindowManager &manager) : m_manager(manager) {}

void NoteWindowManagerPeers::closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed)
{
    m_manager.closeNote(noteID, discardIfBlank, markViewed);
}

void NoteWindowManagerPeers::openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn,
                                                    std::function<void()> completion)
{
    // The completion was taken by value and is moved on, so it must not be used here after this
    // call.
    m_manager.openNoteRestoringStack(noteID, activate, fadeIn, std::move(completion));
}

QWidget *NoteWindowManagerPeers::ensureNoteWindow(const QUuid &noteID)
{
    return m_manager.ensureNoteWindow(noteID);
}

bool NoteWindowManagerPeers::makeHiddenNoteWindow(const QUuid &noteID)
{
    return m_manager.makeHiddenNoteWindow(noteID);
}

QList<QUuid> NoteWindowManagerPeers::noteWindowIDs() const
{
    return m_manager.noteWindowIDs();
}

std::optional<Rect> NoteWindowManagerPeers::noteWindowFrame(const QUuid &noteID) const
{
    return m_manager.noteWindowFrame(noteID);
}

Rect NoteWindowManagerPeers::frameOnVisibleScreen(const Rect &frame) const
{
    return m_manager.frameOnVisibleScreen(frame);
}

void NoteWindowManagerPeers::applyNoteWindowSizeLimits(NoteWindow &window)
{
    m_manager.applyNoteWindowSizeLimits(window);
}

void NoteWindowManagerPeers::noteDidShow(const QUuid &noteID)
{
    m_manager.noteDidShow(noteID);
}

void NoteWindowManagerPeers::recordLastViewed(const QUuid &noteID)
{
    m_manager.recordLastViewed(noteID);
}

void NoteWindowManagerPeers::bumpStateRevision(const QList<QUuid> &noteIDs)
{
    m_manager.bumpStateRevision(noteIDs);
}

// For a caller that already has the record at hand; the overload taking an ID is a separate
// manager call.
bool NoteWindowManagerPeers::isNoteSealed(const NoteRecord &record) const
{
    return m_manager.isNoteSealed(record);
}

NoteViewModel *NoteWindowManagerPeers::viewModel(const QUuid &noteID) const
{
    return m_manager.viewModel(noteID);
}

void NoteWindowManagerPeers::bindViewModelsToStore()
{
    m_manager.bindViewModelsToStore();
}

QWidget *NoteWindowManagerPeers::makeNoteRootView(NoteViewModel &model, NoteWindow &window)
{
    // The view is given the manager itself, not this object, and asWidget() turns the window into
    // the QWidget the constructor takes. A new view is made on each call and no pointer to it is
    // kept here.
    return new NoteRootView(m_manager, model, asWidget(&window));
}

void NoteWindowManagerPeers::finishFloatingObjectEdits(const QUuid &noteID, bool ending,
                                                       bool endLabelEditors)
{
    m_manager.finishFloatingObjectEdits(noteID, ending, endLabelEditors);
}

void NoteWindowManagerPeers::hideNoteTitleRail(const QUuid &noteID)
{
    m_manager.hideNoteTitleRail(noteID);
}

std::optional<ShownTitleRail> NoteWindowManagerPeers::shownTitleRail() const
{
    return m_manager.shownTitleRail();
}

void NoteWindowManagerPeers::stopAttachmentAudioPlayback()
{
    m_manager.stopAttachmentAudioPlayback();
}

// This and the two sets below are mutable references: an insert or remove takes effect at once,
// with no further call to commit it. Copy the set before looping if the loop body may change it,
// since that can invalidate the iterators.
QSet<QUuid> &NoteWindowManagerPeers::userHiddenNotes()
{
    return m_manager.userHiddenNotes();
}

QSet<QUuid> &NoteWindowManagerPeers::userHiddenStacks()
{
    return m_manager.userHiddenStacks();
}

QSet<QUuid> &NoteWindowManagerPeers::minimizedNotes()
{
    return m_manager.minimizedNotes();
}

bool NoteWindowManagerPeers::isUserHidden(const QUuid &noteID) const
{
    // Looks straight into the manager's set; an ID that is not there, including one of no known
    // note, gives false.
    return m_manager.userHiddenNoteIDs.contains(noteID);
}

bool NoteWindowManagerPeers::isMinimized(const QUuid &noteID) const
{
    return m_manager.isMinimized(noteID);
}

StackServices *NoteWindowManagerPeers::stackIfMade() const
{
    return m_manager.stackIfMade();
}

std::optional<StackMemberPlacement>
NoteWindowManagerPeers::stackPlacement(const QUuid &noteID) const
{
    return m_manager.stackPlacement(noteID);
}

ContextPopoverPresenter *NoteWindowManagerPeers::makeContextPopoverPresenter()
{
    // Makes a new presenter on each call and keeps no pointer to it. The press monitor is read
    // once, at this moment, and passed in beside the manager.
    return new ContextPopoverPresenter(m_manager, m_manager.pressesElsewhere());
}

void NoteWindowManagerPeers::closeEveryContextPopover(bool evenHeldOpen)
{
    m_manager.closeEveryContextPopover(evenHeldOpen);
}

// Lists the hash keys as they stand, including a note whose panel has since been destroyed. Use
// notesWithContextPopover() when a live panel is needed.
QList<QUuid> NoteWindowManagerPeers::contextPopoverNoteIDs() const
{
    return m_manager.contextPopovers.keys();
}

QList<QUuid> NoteWindowManagerPeers::notesWithContextPopover() const
{
    // Bound by reference, so the hash is not copied and the filter below reads the manager's
    // current entries.
    const QHash<QUuid, QPointer<ContextMenuPanel>> &popovers = m_manager.contextPopovers;
    QList<QUuid> noteIDs = popovers.keys();
    // A QPointer turns null when its object is destroyed, while its key stays in the hash. With A
    // mapped to a live panel and B to a destroyed one, keys() gives A and B and this leaves just
    // A. The removal touches the copied list, not the hash.
    noteIDs.removeIf([&popovers](const QUuid &noteID) { return !popovers.value(noteID); });
    return noteIDs;
}

void NoteWindowManagerPeers::promptForNewFolder(const QUuid &noteID)
{
    m_manager.promptForNewFolder(noteID);
}

NewFolderPrompt &NoteWindowManagerPeers::newFolderPrompt()
{
    return m_manager.newFolderPrompt();
}

// Null when there is no prompt to give, and const, so a caller can look at it but not drive it;
// newFolderPrompt() gives the mutable one.
const NewFolderPrompt *NoteWindowManagerPeers::newFolderPromptIfMade() const
{
    return m_manager.newFolderPromptIfMade();
}

void NoteWindowManagerPeers::requestLibraryNewNote()
{
    // With no subscriber the emission does nothing. A directly connected subscriber runs before
    // this method returns.
    Q_EMIT m_manager.libraryCreateNoteRequested();
}

void NoteWindowManagerPeers::observeLibraryCreateNoteRequests(QObject *context,
                                                              std::function<void()> createNote)
{
    // The context bounds the connection: once it is destroyed, createNote is no longer called.
    // Each call adds another connection, so subscribing twice would run the creation twice for one
    // request.
    QObject::connect(&m_manager, &NoteWindowManager::libraryCreateNoteRequested, context,
                     std::move(createNote));
}

void NoteWindowManagerPeers::openLibrary()
{
    m_manager.openLibrary();
}

// Refers to the manager's own function object, so a later assignment shows through it. It may be
// empty, and calling an empty std::function throws, so test it first.
const std::function<void()> &NoteWindowManagerPeers::preferencesOpener() const
{
    return m_manager.openPreferencesAction;
}

bool NoteWindowManagerPeers::offersReminderPanel() const
{
    return m_manager.offersReminderPanel();
}

OnboardingTour &NoteWindowManagerPeers::onboardingTour() const
{
    return m_manager.onboardingTour();
}

FanBubblePanel *NoteWindowManagerPeers::fanBubblePanel() const
{
    return m_manager.fanBubblePanel();
}

void NoteWindowManagerPeers::openFanPreferences()
{
    m_manager.openFanPreferences();
}

void NoteWindowManagerPeers::announce(const QString &text, const QWidget *element)
{
    m_manager.announce(text, element);
}

void NoteWindowManagerPeers::scheduleUserBoundarySync()
{
    m_manager.scheduleUserBoundarySync();
}
