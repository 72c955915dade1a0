#include "windows/visibility/LiveEditorBudget.h"

#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewTyping.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Logging.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "platform/process/InstalledMemory.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/notes/NewNotes.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/services/StackMembership.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudgetPeers.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/visibility/SnapshotCoverView.h"
#include "windows/visibility/SnapshotImage.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QTextEdit>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template<class View> View *directChild(NoteWindow &window)
{
    return window.findChild<View *>(QString(), Qt::FindDirectChildrenOnly);
}

// A content view this thin gives no picture worth keeping.
bool isPicturable(const QWidget &content)
{
    return content.width() > 1 && content.height() > 1;
}

// Puts `replacement` where `current` was in the window and lets `current` go: out of the
// window at once, so nothing looks the old editor up, and deleted on a later turn, since the
// call may come from inside one of its own views.
void replaceContent(NoteWindow &window, QWidget &current, QWidget &replacement)
{
    replacement.setGeometry(current.geometry());
    if (QLayout *layout = window.layout())
        delete layout->replaceWidget(&current, &replacement);
    replacement.show();
    current.hide();
    current.setParent(nullptr);
    current.deleteLater();
}

// The caret and selection as the unloaded editor had them, within the text as it is now.
void restoreSelection(QTextEdit &textView, std::pair<int, int> anchorAndPosition)
{
    QTextCursor cursor = textView.textCursor();
    const int end = std::max(0, cursor.document()->characterCount() - 1);
    cursor.setPosition(std::clamp(anchorAndPosition.first, 0, end));
    cursor.setPosition(std::clamp(anchorAndPosition.second, 0, end), QTextCursor::KeepAnchor);
    textView.setTextCursor(cursor);
}

} // namespace

LiveEditorBudget::LiveEditorBudget(const NoteWindowRoomContext &context,
                                   LiveEditorBudgetPeers &peers)
    : budget(liveEditorBudgetFor(context.shell.launch.installedMemoryGiB
                                     ? *context.shell.launch.installedMemoryGiB
                                     : InstalledMemory::gibibytes())),
      m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_peers(peers)
{}

int LiveEditorBudget::liveEditorBudgetFor(double installedGiB)
{
    if (installedGiB >= 32)
        return 48;
    if (installedGiB >= 16)
        return 32;
    if (installedGiB >= 8)
        return 20;
    return 12;
}

MirvoTextView *LiveEditorBudget::shownTextView(const QUuid &noteID) const
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow ? asNoteTextView(noteWindow->textView()) : nullptr;
}

MirvoTextView *LiveEditorBudget::liveTextView(const QUuid &noteID)
{
    reloadUnloadedEditor(noteID);
    return shownTextView(noteID);
}

void LiveEditorBudget::unloadEditor(const QUuid &noteID, NoteWindow &window, double snapshotLimit)
{
    NoteRootView *root = directChild<NoteRootView>(window);
    MirvoTextView *textView = shownTextView(noteID);
    // Everything the editor holds reaches the record while its views still exist.
    CodeBlockViewers::flushAllPendingEdits();
    m_peers.finishFloatingObjectEdits(noteID, true, false);
    m_windows.room<NoteFlush>().syncChecklists(noteID);
    m_windows.room<NoteFlush>().syncCodeBlocks(noteID);
    // An edit the store has not taken keeps the editor: dropping it could lose the edit.
    if (!root || !m_windows.room<NoteFlush>().flushEditorContent(noteID) ||
        EditorPersistenceSafety::shared().hasLease(noteID)) {
        m_windows.room<HiddenNoteWork>().forgetHiddenEditorUnload(noteID);
        return;
    }
    QImage snapshot;
    if (isPicturable(*root))
        snapshot = makeSnapshotImage(root->grab().toImage(), snapshotLimit);
    if (textView) {
        const QTextCursor cursor = asTextEdit(*textView).textCursor();
        m_unloadedSelections.insert(noteID, {cursor.anchor(), cursor.position()});
    }
    // The window shows the picture before the text leaves memory, so no editor reads the
    // record in between.
    replaceContent(window, *root, *new SnapshotCoverView(snapshot, &window));
    const bool saved = m_store.flushPendingSaves();
    // Only what the sidecar on disk already holds leaves memory.
    m_store.dropInMemoryRichText({noteID}, true);
    m_windows.room<HiddenNoteWork>().cancelHiddenUndoDrop(noteID);
    // Not cancelled: when it fires it asks again whether the editor may go.
    m_windows.room<HiddenNoteWork>().forgetHiddenEditorUnload(noteID);
    editorUnloadedNoteIDs.insert(noteID);
    // Files of removed objects go only once the notes that dropped them are on disk: the file
    // as it was would otherwise still name them.
    if (saved)
        m_store.purgeDeferredAttachments(noteID);
}

void LiveEditorBudget::reloadUnloadedEditor(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    NoteViewModel *model = m_peers.viewModel(noteID);
    if (!editorUnloadedNoteIDs.contains(noteID) || !noteWindow || !model ||
        !m_store.noteExists(noteID))
        return;
    m_windows.room<HiddenNoteWork>().cancelHiddenEditorUnload(noteID);
    m_store.ensureRichTextLoaded(noteID);
    QWidget *root = m_peers.makeNoteRootView(*model, *noteWindow);
    if (SnapshotCoverView *cover = directChild<SnapshotCoverView>(*noteWindow))
        replaceContent(*noteWindow, *cover, *root);
    else if (QLayout *layout = noteWindow->layout())
        layout->addWidget(root);
    editorUnloadedNoteIDs.remove(noteID);
    m_windows.room<NewNotes>().connectNewNoteFromSelection(*noteWindow);
    m_windows.room<ReminderPanels>().connectReminderPanelRequests(*noteWindow);
    const std::optional<std::pair<int, int>> selection =
        m_unloadedSelections.contains(noteID) ? std::optional(m_unloadedSelections.take(noteID))
                                              : std::nullopt;
    if (MirvoTextView *view = shownTextView(noteID)) {
        QTextEdit &textView = asTextEdit(*view);
        if (selection)
            restoreSelection(textView, *selection);
        // The window's focus child went with the old editor. The desktop can hand a shown note
        // its keyboard without the toolkit ever calling it active (Show Hidden Notes under a
        // window manager), and keys then reach only the window's focus child.
        if (!noteWindow->focusWidget())
            textView.setFocus(Qt::OtherFocusReason);
    }
    qCInfo(lcWindows).noquote() << u"note editor rebuilt: "_s +
                                       noteID.toString(QUuid::WithoutBraces);
    scheduleLiveEditorBudgetEnforcement(budgetPassDelaySeconds);
}

void LiveEditorBudget::forgetNote(const QUuid &noteID)
{
    editorUnloadedNoteIDs.remove(noteID);
    m_unloadedSelections.remove(noteID);
}

bool LiveEditorBudget::isInAnyStack(const QUuid &noteID) const
{
    const StackMembership *members = m_windows.stackMembershipIfMade();
    return members && members->isStackMember(noteID);
}

bool LiveEditorBudget::isEditorHeldByUser(const QUuid &noteID, const NoteWindow &window) const
{
    return window.isKeyWindow() || QApplication::activeWindow() == &window ||
           m_windows.contextPopover(noteID) ||
           m_windows.room<ReminderPanels>().reminderPanels.value(noteID) ||
           m_windows.room<VoiceMemos>().activeRecordingNoteID() == noteID;
}

bool LiveEditorBudget::showsOpenCodeBlockViewer(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return false;
    QList<QUuid> blockIDs;
    for (const CodeSnippet &block : record->codeBlocks)
        blockIDs.append(block.id);
    for (const FloatingCodeBlock &block : record->floatingCodeBlocks)
        blockIDs.append(block.id);
    return CodeBlockViewers::hasOpenViewer(blockIDs);
}

bool LiveEditorBudget::canUnloadEditor(const QUuid &noteID, NoteWindow &window, bool allowVisible)
{
    const NoteVisibility &visibility = m_windows.room<NoteVisibility>();
    if (editorUnloadedNoteIDs.contains(noteID) || isInAnyStack(noteID) ||
        (!allowVisible &&
         visibility.isVisibleAndUnburied(window, visibility.visibleWindowsFrontToBack())) ||
        isEditorHeldByUser(noteID, window) || showsOpenCodeBlockViewer(noteID))
        return false;
    const MirvoTextView *textView = asNoteTextView(window.textView());
    if (!textView || hasMarkedText(*textView))
        return false;
    if (const MirvoTitleField *title = NoteTitleStrip::of(*textView).embeddedTitleField();
        title && title->isInTitleEditSession())
        return false;
    const AttachmentIntake &intake = AttachmentIntake::of(*textView);
    return !m_windows.room<TitleCommits>().hasPendingTitleCommit(noteID) &&
           intake.inFlightFileImportCount <= 0 &&
           intake.pendingMediaAttachmentReservations.isEmpty();
}
