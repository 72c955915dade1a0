/*
 * Carries a text view's content into its note's record. Two stamps decide whether anything is due:
 * the view's change stamp and the one recorded at its last sync. When they differ,
 * flushEditorContent builds a snapshot, updates the store if a text field really changed, and then
 * marks the view synced. editorContentSnapshot can also be used alone, since it changes neither
 * store nor view.
 */
#include "windows/notes/EditorContentFlush.h"

#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/NoteListRows.h"
#include "model/richtext/StoredRichText.h"
#include "store/NoteStore.h"
#include "editor/inline/KeywordPills.h"

namespace EditorContentFlush {

namespace {

// A view never written whose stamp never moved holds only what was loaded into it, which may
// be a long text still entering slice by slice: nothing of it is the user's to write.
bool holdsNothingToWrite(const MirvoTextView &editor)
{
    // A negative synced stamp means never written. With -1 and a change stamp of 0, a text of 5000
    // characters is skipped as merely loaded; with a change stamp of 3 it is written.
    return editor.lastSyncedContentStamp() < 0 &&
           (editor.textLength() < 1 || editor.contentChangeStamp() == 0);
}

bool sameTextFields(const NoteRecord &a, const NoteRecord &b)
{
    // Covers the fields applyEditorContent copies over; the two list flags are derived there from
    // the text. A field added to one function belongs in the other too, or a change in it alone
    // would not reach the store.
    return a.text == b.text && a.richTextData == b.richTextData &&
           a.richTextDataV2 == b.richTextDataV2 &&
           a.textReminderAnchorPositions == b.textReminderAnchorPositions &&
           a.inlineKeywords == b.inlineKeywords;
}

} // namespace

std::optional<NoteRecord> editorContentSnapshot(const NoteRecord &stored,
                                                const MirvoTextView *editor, Date now)
{
    if (!editor || holdsNothingToWrite(*editor))
        return stored;
    NoteRecord snapshot = stored;
    snapshot.text = editor->string();
    // Every write leaves the older rich-text form behind.
    snapshot.richTextData.reset();
    // Cleared ahead of the branch, so an emptied editor doesn't keep the rich text of its former
    // content.
    snapshot.richTextDataV2.reset();
    if (editor->textLength() >= 1) {
        const AttributedText content = editor->inlineItems().contentWithInlineMarkers();
        snapshot.richTextDataV2 = StoredRichText::richTextDataV2(content);
        // Giving up here keeps the stored formatting; a snapshot with text but no rich text would
        // overwrite it.
        if (!snapshot.richTextDataV2)
            return std::nullopt;
        snapshot.textReminderAnchorPositions =
            TextReminderAnchorPosition::collect(content, stored.textReminderAnchorPositions);
        // The stored keywords are passed in so that known ones can keep their creation dates.
        snapshot.inlineKeywords = InlineKeyword::collect(
            content, editor->keywordPills().keywordCreationDates(stored.inlineKeywords), now);
    } else {
        snapshot.textReminderAnchorPositions.clear();
        snapshot.inlineKeywords.clear();
    }
    return snapshot;
}

void applyEditorContent(NoteRecord &record, const NoteRecord &snapshot)
{
    record.text = snapshot.text;
    record.richTextData = snapshot.richTextData;
    record.richTextDataV2 = snapshot.richTextDataV2;
    record.isChecklist = record.isChecklist && textHasChecklistRow(snapshot.text);
    record.isBulletList = record.isBulletList && textHasBulletRow(snapshot.text);
    record.textReminderAnchorPositions = snapshot.textReminderAnchorPositions;
    record.inlineKeywords = snapshot.inlineKeywords;
}

bool flushEditorContent(NoteStore &store, const QUuid &noteID,
                        const std::function<MirvoTextView *()> &editor, Date now)
{
    const MirvoTextView *view = editor();
    if (!view || view->lastSyncedContentStamp() == view->contentChangeStamp() ||
        holdsNothingToWrite(*view))
        return true;
    const std::optional<NoteRecord> stored = store.noteByID(noteID);
    if (!stored)
        return false;
    const std::optional<NoteRecord> snapshot = editorContentSnapshot(*stored, view, now);
    if (!snapshot)
        return false;
    // With equal fields the store is left alone, yet the stamp below still advances, so the next
    // flush returns at the first check.
    if (!sameTextFields(*stored, *snapshot))
        store.updateNote(noteID, true,
                         [&snapshot](NoteRecord &record) { applyEditorContent(record, *snapshot); });
    // `view` must not be used after the update, which may have destroyed it; the stamp is set on
    // whichever view exists now.
    if (MirvoTextView *current = editor())
        current->setLastSyncedContentStamp(current->contentChangeStamp());
    return true;
}

} // namespace EditorContentFlush
