/*
 * Brings an open note to one object, footnote or new checklist row after a card has opened it. The
 * two follow-ups post themselves to the scheduler, look everything up again when they run, and
 * select the object through selectObjectInOpenNote before they show the balloon or start editing.
 * openNoteAtReminder works at the other end: it checks the reminder and then asks for the note to
 * be opened.
 */
#include "windows/noteactions/CardNoteActions.h"

#include "editor/footnotes/TextViewFootnoteSource.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistPanelReach.h"
#include "objects/footnotes/FootnotePopoverPresenter.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <QtCore/QPointer>
#include <algorithm>

void CardNoteActions::presentObjectFootnoteInOpenNote(const QUuid &noteID, const QUuid &footnoteID,
                                                      const QUuid &objectID)
{
    // The balloon waits for the turn after the opening, once the note's window has settled.
    m_scheduler.post(this, [self = QPointer(this), noteID, footnoteID, objectID] {
        if (!self)
            return;
        // Looked up now, not when posted: in between the note may have been locked or deleted, the
        // footnote removed or the window closed, and any of these ends the follow-up quietly.
        const std::optional<NoteRecord> record = self->cardNoteRecord(noteID);
        if (!record || std::ranges::find(record->inlineFootnotes, footnoteID,
                                         &InlineFootnote::id) == record->inlineFootnotes.cend())
            return;
        MirvoTextView *textView = self->m_windows.liveTextView(noteID);
        if (!textView)
            return;
        // The object is selected and scrolled to before the balloon is presented, so the scrolling
        // does not happen under an open balloon.
        self->selectObjectInOpenNote(noteID, objectID);
        FootnotePopoverPresenter::shared().present(footnoteID, footnoteSource(*textView));
    });
}

void CardNoteActions::beginNewItemInOpenChecklist(const QUuid &noteID, const QUuid &checklistID)
{
    m_scheduler.post(this, [self = QPointer(this), noteID, checklistID] {
        if (!self || !self->cardNoteRecord(noteID))
            return;
        MirvoTextView *textView = self->m_windows.liveTextView(noteID);
        ChecklistHosting *hosting =
            textView ? ChecklistHosting::of(floatingObjectHost(*textView)) : nullptr;
        // The panel is needed as well as the note: without a live one there is no row to edit, and
        // nothing is added.
        FloatingChecklistView *panel = hosting ? hosting->panel(checklistID) : nullptr;
        if (!panel)
            return;
        self->selectObjectInOpenNote(noteID, checklistID);
        // Ends an edit already under way in the panel before the new row takes the editing over.
        // If no row could be appended, editing does not begin.
        commitChecklistPanelEditing(*panel);
        if (const std::optional<QUuid> item = appendChecklistPanelItem(*panel))
            beginEditingChecklistPanelItem(*panel, *item);
    });
}

void CardNoteActions::selectObjectInOpenNote(const QUuid &noteID, const QUuid &objectID)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!textView)
        return;
    FloatingObjectHost &host = floatingObjectHost(*textView);
    // The caller gives no kind, so the installed slots are searched until one holds the ID. The
    // search stops there; an ID found in none selects nothing.
    for (const FloatingKindSlotBase *slot : installedFloatingSlots(host)) {
        if (!floatingRecordIDs(*slot).contains(objectID))
            continue;
        selectFloatingObject(host, floatingSlotKind(*slot), objectID);
        // A record can be without a live view. It is selected all the same, and only the scrolling
        // is left out.
        if (const FloatingObjectView *view = liveFloatingView(*slot, objectID)) {
            const Rect frame = floatingViewFrame(*view);
            TextScrollGuard::of(*textView).scrollRectToVisible(
                QRectF(frame.minX(), frame.minY(), frame.width(), frame.height()));
        }
        return;
    }
}

void CardNoteActions::openNoteAtReminder(const QUuid &noteID, const QUuid &reminderID)
{
    // A reminder removed since the card was drawn opens nothing.
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (record && std::ranges::find(record->reminders, reminderID, &NoteReminder::id) !=
                      record->reminders.cend())
        m_windows.room<FullPictureHost>().openNoteFromCard(noteID, {});
}
