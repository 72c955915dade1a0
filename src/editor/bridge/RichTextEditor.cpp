/*
 * Fills the editor value from a note record, field by field for the text and its inline lists,
 * then with a copy of the whole record for the floating objects.
 */
#include "editor/bridge/RichTextEditor.h"

#include "model/note/record/NoteRecord.h"

void RichTextEditor::setContent(const NoteRecord &record)
{
    noteID = record.id;
    text = record.text;
    richTextData = record.richTextData;
    richTextDataV2 = record.richTextDataV2;
    isChecklist = record.isChecklist;
    isBulletList = record.isBulletList;
    fontSize = record.fontSize;
    fontStyle = record.fontStyle;
    fontChoice = record.fontChoice;
    liveCalcs = record.liveCalcs;
    fontRuns = record.fontRuns;
    headingRuns = record.headingRuns;
    textReminderAnchorPositions = record.textReminderAnchorPositions;
    inlineKeywords = record.inlineKeywords;
    inlineFootnotes = record.inlineFootnotes;
    fileAttachments = record.fileAttachments;
    inlineChecklists = record.inlineChecklists;
    inlineRatings = record.inlineRatings;
    inlineTallies = record.inlineTallies;
    codeBlocks = record.codeBlocks;
    // The copy is shared and constant: copies of this value point to the same one, and later
    // changes to the record do not reach it until the next call.
    floatingObjects = std::make_shared<const NoteRecord>(record);
}
