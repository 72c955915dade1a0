/*
 * Adds a jot's text to an existing note and reports the range it took. A note shown in an editor
 * is changed through its text view; otherwise the stored record is rewritten inside a store
 * update.
 */
#include "windows/jots/JotRouting.h"

#include "editor/textview/TextInsertions.h"
#include "model/jots/StoredJotAppend.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

std::optional<TextRange> JotRouting::appendJotToNote(const QUuid &noteID, const QString &text)
{
    m_store.ensureRichTextLoaded(noteID);
    // A note shown in an editor takes the jot there; the editor saves it as it saves typing.
    if (MirvoTextView *textView = m_windows.shownTextView(noteID)) {
        const std::optional<NoteRecord> record = m_store.noteByID(noteID);
        // If the record cannot be found, the jot goes in as plain text, neither checklist nor
        // bullet, at font size 18.
        return TextInsertions::of(*textView).appendJot(text, record && record->isChecklist,
                                                       record && record->isBulletList,
                                                       record ? record->fontSize : 18);
    }
    StoredJotAppend::Result result;
    const bool defaultBold = m_store.preferences().defaultBold;
    // The lambda fills a local by reference, which is read right after this call, so it has to run
    // before updateNote returns.
    m_store.updateNote(noteID, [&result, &text, defaultBold](NoteRecord &record) {
        result = StoredJotAppend::appendJotToStoredRecord(record, text, defaultBold);
    });
    // With no range returned, jotToNote sends the whole text to a new note instead.
    if (!result.succeeded)
        return std::nullopt;
    return result.range;
}
