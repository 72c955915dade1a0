/*
 * Opens and closes the popovers through one presenter, decides what holds a popover open, and
 * settles the glue and floating flags. Each way of presenting works out an anchor and ends at the
 * presenter, which is made on first use. A glue choice waits in pendingGlueState until
 * applyPendingGlueNow compares it with the stored flag. Flags go to the shared member settings for
 * a stacked note, and otherwise to the note's record, followed by a window level update.
 */
#include "windows/context/NoteContextPopovers.h"

#include "model/popover/WindowBehaviourState.h"
#include "store/NoteStore.h"
#include "widgets/popovers/NewFolderPrompt.h"
#include "windows/context/ContextPopoverPresenter.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/services/MemberWindowSettings.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/StackMembership.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

// Inside the note, toward the side its badges stand on.
constexpr double badgeSideInset = 18;

} // namespace

// The features are kept as references and not owned, so they must stay alive for as long as this
// object uses them.
NoteContextPopovers::NoteContextPopovers(const NoteWindowRoomContext &context,
                                         NoteContextPopoverPeers &peers, NoteLocks &locks,
                                         NoteDictation &dictation, TitleCommits &titles,
                                         NoteSharing &sharing, NoteFavorites &favorites,
                                         NoteInserts &inserts, NoteArchiver &archiver,
                                         NoteFormatting &formatting, NoteExport &exporter,
                                         NoteDeletion &deletion)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell), m_peers(peers), m_locks(locks), m_dictation(dictation),
      m_titles(titles), m_sharing(sharing), m_favorites(favorites), m_inserts(inserts),
      m_archiver(archiver), m_formatting(formatting), m_export(exporter), m_deletion(deletion)
{}

NoteContextPopovers::~NoteContextPopovers() = default;

ContextPopoverPresenter &NoteContextPopovers::contextPopoverPresenter()
{
    // The manager owns the presenter and this class keeps a plain pointer. The maker must return a
    // real presenter, since the pointer is dereferenced straight away.
    if (!m_presenter)
        m_presenter = m_peers.makeContextPopoverPresenter();
    return *m_presenter;
}

void NoteContextPopovers::presentContextPopover(const QUuid &noteID, QWidget &anchorView,
                                                bool showsNoteInfo, double anchorX)
{
    contextPopoverPresenter().present(noteID, anchorView, showsNoteInfo, anchorX);
}

void NoteContextPopovers::presentNoteInfoWhenReady(const QUuid &noteID)
{
    contextPopoverPresenter().presentNoteInfoWhenReady(noteID);
}

void NoteContextPopovers::presentContextPopoverCentered(const QUuid &noteID, bool showsNoteInfo)
{
    // Divides by 2.0 to keep the half: a window 301 wide gives 150.5. Without a window nothing is
    // presented.
    if (QWidget *noteWindow = asWidget(m_windows.window(noteID)))
        presentContextPopover(noteID, *noteWindow, showsNoteInfo, noteWindow->width() / 2.0);
}

void NoteContextPopovers::presentContextPopoverFromView(const QUuid &noteID, QWidget *sourceView)
{
    QWidget *noteWindow = asWidget(m_windows.window(noteID));
    if (!noteWindow)
        return;
    // The outer max keeps the right-hand anchor from going below the inset in a narrow window: a
    // width of 300 gives 282, but a width of 30 would give 12 and is raised to 18.
    double anchorX = m_store.preferences().chromeBadgesOnLeft
                         ? badgeSideInset
                         : std::max(noteWindow->width() - badgeSideInset, badgeSideInset);
    // The source view counts only if it sits in this note's window, as its position could not be
    // mapped otherwise. A view 20 wide whose left edge is at 250 gives 260.
    if (sourceView && sourceView->window() == noteWindow)
        anchorX = sourceView->mapTo(noteWindow, QPointF(sourceView->width() / 2.0, 0)).x();
    presentContextPopover(noteID, *noteWindow, false, anchorX);
}

void NoteContextPopovers::closeContextPopover(const QUuid &noteID, bool force, bool animated,
                                              const std::function<void()> &completion)
{
    // Tests the pointer directly, so that closing does not make a presenter. Without one there is
    // no panel to wait for, and the completion runs at once.
    if (m_presenter)
        m_presenter->close(noteID, force, animated, completion);
    else if (completion)
        completion();
}

bool NoteContextPopovers::contextPopoverIsHeldOpen(const QUuid &noteID) const
{
    // One reason is enough. The modal widget test covers the whole application, so a dialog
    // elsewhere also holds this note's popover.
    return QApplication::activeModalWidget() || hasAttachedSheet(noteID) ||
           isFolderPromptOpen(noteID) || tourStepHoldsContextPopover();
}

bool NoteContextPopovers::hasAttachedSheet(const QUuid &noteID) const
{
    const QWidget *noteWindow = asWidget(m_windows.window(noteID));
    if (!noteWindow)
        return false;
    // The search goes through the whole widget tree below the note window, so dialogs parented to
    // an inner view are found too.
    const QList<QWidget *> children = noteWindow->findChildren<QWidget *>();
    return std::ranges::any_of(children, [](const QWidget *child) {
        // Ordinary child widgets fail isWindow, and a dialog that is hidden or not window modal
        // does not count as a sheet.
        return child->isWindow() && child->isVisible() &&
               child->windowModality() == Qt::WindowModal;
    });
}

bool NoteContextPopovers::isFolderPromptOpen(const QUuid &noteID) const
{
    const NewFolderPrompt *prompt = m_peers.newFolderPromptIfMade();
    // The prompt is asked about this note, so one open for another note does not hold this
    // popover.
    return prompt && prompt->isOpenFor(noteID);
}

bool NoteContextPopovers::tourStepHoldsContextPopover() const
{
    const int step = m_peers.onboardingTour().stepIndex();
    return step == int(OnboardingStep::RightClickNote) ||
           step == int(OnboardingStep::NoteToolbar) || step == int(OnboardingStep::InsertObjects);
}

void NoteContextPopovers::applyPendingGlueState(const QUuid &noteID, bool glued)
{
    // Dropped before the write, so the choice cannot be applied a second time.
    pendingGlueState.remove(noteID);
    // For a stacked note the flag belongs to the stack, and the note's own record is left alone.
    if (m_windows.stackMembership().isStackMember(noteID)) {
        m_windows.memberSettings().setMembersGluedToDesktop(noteID, glued);
        return;
    }
    m_store.updateNote(noteID, true, [glued](NoteRecord &note) {
        note.isGluedToDesktop = glued;
        // Gluing clears floating because the two exclude each other. Ungluing leaves isFloating as
        // it was and does not bring back an earlier true.
        if (glued)
            note.isFloating = false;
    });
    // Comes after the record is updated, since the call carries just the note's ID and not the new
    // flags.
    m_windows.room<NoteWindowLevels>().applyWindowLevel(noteID);
}

void NoteContextPopovers::applyPendingGlueNow(const QUuid &noteID)
{
    const auto pending = pendingGlueState.find(noteID);
    if (pending == pendingGlueState.end())
        return;
    // Copied before the erase, which makes the iterator invalid.
    const bool glued = pending.value();
    pendingGlueState.erase(pending);
    std::optional<bool> stored = m_windows.memberSettings().membersGluedToDesktop(noteID);
    // An empty answer means no stack setting applies, so the note's own record supplies the value
    // to compare with.
    if (!stored) {
        const std::optional<NoteRecord> record = m_store.noteByID(noteID);
        // A note deleted meanwhile has nothing to glue.
        if (!record)
            return;
        stored = record->isGluedToDesktop;
    }
    // A pending true over a stored true writes nothing; a choice that differs from the stored flag
    // goes on to be applied.
    if (const std::optional<bool> write = pendingGlueToCommit(glued, *stored))
        applyPendingGlueState(noteID, *write);
}

void NoteContextPopovers::setNoteLevelFlags(const QUuid &noteID,
                                            const std::function<void(NoteRecord &)> &change)
{
    m_store.updateNote(noteID, true, change);
    m_windows.room<NoteWindowLevels>().applyWindowLevel(noteID);
}

void NoteContextPopovers::setNoteFloating(const QUuid &noteID, bool floating)
{
    MemberWindowSettings &settings = m_windows.memberSettings();
    // Tests whether the optional holds a value, not what the value is: a stack whose members do
    // not float still takes this branch.
    if (settings.membersFloatOnTop(noteID)) {
        // A glue choice still waiting for one of the members would be applied when its popover
        // closes and work against the new floating state, so it is dropped first. Turning floating
        // off leaves the choices waiting.
        if (floating)
            for (const QUuid &member : m_windows.stackMembership().stackMembersOf(noteID))
                pendingGlueState.remove(member);
        settings.setMembersFloatOnTop(noteID, floating);
        return;
    }
    // The same for a single note: its waiting glue would clear isFloating again at the close.
    if (floating)
        pendingGlueState.remove(noteID);
    // Both flags change in one record update. A glued note set to floating ends as floating and
    // not glued; setting floating to false leaves the glue flag as it is.
    setNoteLevelFlags(noteID, [floating](NoteRecord &note) {
        note.isFloating = floating;
        if (floating)
            note.isGluedToDesktop = false;
    });
}
