/*
 * Runs the insert actions that ask the user something first. A public insert names its chooser,
 * runChooser wraps that as an action, runInsertAction adds the return of the keyboard to the text,
 * and runInsertActionLater closes the popover and posts the work for the next turn. Across that
 * wait the note is known only by its id. The link, title and mind map starters are posted on the
 * text view's own scheduler instead.
 */
#include "windows/insert/NoteInserts.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/mindmap/MindMapEditingReach.h"
#include "objects/references/links/LinkPreviewHosting.h"
#include "objects/references/notes/NoteReferenceCardReach.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

namespace {

// The note comes forward and its text takes the keyboard.
void focusNoteText(MirvoTextView &textView)
{
    if (NoteWindowHost *host = NoteWindowHost::of(&textView)) {
        host->makeKeyAndOrderFront();
        host->makeFirstResponder(&textView);
    }
}

// Only the text view's own window is asked; it is not brought forward.
void refocusText(MirvoTextView &textView)
{
    if (NoteWindowHost *host = NoteWindowHost::of(&textView))
        host->makeFirstResponder(&textView);
}

} // namespace

MirvoTextView *NoteInserts::sameNoteTextView(const QUuid &noteID,
                                             const QPointer<MirvoTextView> &shown) const
{
    // A note closed and reopened has a different view, so the pointers differ and the answer is
    // null, as it is when the old view is gone.
    MirvoTextView *now = m_windows.shownTextView(noteID);
    return shown && now == shown.data() ? now : nullptr;
}

void NoteInserts::runInsertActionLater(const QUuid &noteID,
                                       std::function<void(MirvoTextView &)> run)
{
    m_windows.closeContextPopover(noteID, true, true, {});
    // noteID is copied and run is moved into the lambda, since the caller's values may be gone by
    // the next turn. The text view is looked up only then, so a note closed in between gets
    // nothing.
    m_scheduler.post(this, [this, noteID, run = std::move(run)] {
        if (MirvoTextView *textView = m_windows.liveTextView(noteID)) {
            focusNoteText(*textView);
            run(*textView);
        }
    });
}

void NoteInserts::runInsertAction(const QUuid &noteID, PlainInsertAction action)
{
    runInsertActionLater(noteID, [action = std::move(action)](MirvoTextView &textView) {
        // Taken before the action, since afterwards the reference may dangle and could not be
        // tested. The action's bool is dropped: the text gets the keyboard back whether or not
        // something was inserted.
        const QPointer<MirvoTextView> shown(&textView);
        action(textView);
        // The action may have run a panel, in which the note could have closed.
        if (shown)
            refocusText(*shown);
    });
}

void NoteInserts::runInsertAction(const QUuid &noteID, AsyncInsertAction action)
{
    runInsertActionLater(
        noteID, [this, noteID, action = std::move(action)](MirvoTextView &textView) {
            // The answer may come turns later, when this object or the view is gone, so both are
            // guarded.
            const QPointer<NoteInserts> self(this);
            const QPointer<MirvoTextView> shown(&textView);
            action(textView, [self, noteID, shown](bool) {
                // A note closed and opened again meanwhile shows a new text view: left alone.
                if (MirvoTextView *same = self ? self->sameNoteTextView(noteID, shown) : nullptr)
                    refocusText(*same);
            });
        });
}

void NoteInserts::insertFile(const QUuid &noteID)
{
    // The chooser's signature picks the overload of runChooser: insertChosenFile returns bool and
    // runs as a plain action, while the image and video choosers return void, take done and run as
    // asynchronous ones.
    runChooser(noteID, &NoteInserts::insertChosenFile);
}

void NoteInserts::insertImage(const QUuid &noteID)
{
    runChooser(noteID, &NoteInserts::insertChosenImage);
}

void NoteInserts::insertVideo(const QUuid &noteID)
{
    runChooser(noteID, &NoteInserts::insertChosenVideo);
}

void NoteInserts::insertFolderShortcut(const QUuid &noteID)
{
    runChooser(noteID, &NoteInserts::insertFolderShortcutFromChooser);
}

void NoteInserts::runChooser(const QUuid &noteID, PlainChooser chooser)
{
    // Tested here already because runInsertAction closes the popover at once, before its own
    // lookup; without this test that would happen even for a note with no text view.
    if (m_windows.liveTextView(noteID))
        runInsertAction(noteID, PlainInsertAction([this, noteID, chooser](MirvoTextView &view) {
                            return (this->*chooser)(noteID, view);
                        }));
}

void NoteInserts::runChooser(const QUuid &noteID, AsyncChooser chooser)
{
    if (m_windows.liveTextView(noteID))
        runInsertAction(noteID,
                        AsyncInsertAction([this, noteID, chooser](MirvoTextView &view,
                                                                  std::function<void(bool)> done) {
                            (this->*chooser)(noteID, view, std::move(done));
                        }));
}

void NoteInserts::insertLink(const QUuid &noteID)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!textView)
        return;
    m_windows.closeContextPopover(noteID, true, true, {});
    beginLinkInsertionLater(*textView);
}

void NoteInserts::beginLinkInsertionLater(MirvoTextView &textView)
{
    // The text view is the context of the post, which drops the work once the view is gone; the
    // raw pointer in the lambda rests on that.
    textView.scheduler().post(&textView, [view = &textView] {
        focusNoteText(*view);
        if (LinkPreviewHosting *links = LinkPreviewHosting::of(view->floatingObjectHost()))
            links->promptAndInsert();
    });
}

void NoteInserts::beginNoteReferenceTitleEditingLater(MirvoTextView &textView, const QUuid &cardID)
{
    // The card is looked up by id on the next turn, so no pointer to its view is held across the
    // wait.
    textView.scheduler().post(&textView, [view = &textView, cardID] {
        beginNewNoteTitleEditing(liveFloatingView(view->floatingObjectHost(), cardID));
    });
}

void NoteInserts::beginMindMapEditingLater(MirvoTextView &textView, const QUuid &mapID)
{
    textView.scheduler().post(&textView, [view = &textView, mapID] {
        beginMindMapRootEditing(
            floatingKindSlot(view->floatingObjectHost(), FloatingKind::mindMap).liveView(mapID));
    });
}
