/*
 * Fixes the order in which a note's code blocks and floating objects appear in the Markdown
 * document. It hands each list of the note to the section for its kind, and all of them append to
 * the same state, so the order of the calls is the order of the output.
 */
#include "model/export/markdown/sections/MarkdownObjectSections.h"

#include "model/export/markdown/sections/MarkdownAttachmentSections.h"
#include "model/export/markdown/sections/MarkdownBlockSections.h"
#include "model/export/markdown/sections/MarkdownCardSections.h"
#include "model/export/markdown/sections/MarkdownCodeSections.h"
#include "model/export/markdown/sections/MarkdownShapeSection.h"
#include "model/export/markdown/sections/MarkdownWidgetSections.h"
#include "model/note/record/NoteRecord.h"

void appendMarkdownObjectSections(const NoteRecord &note, MarkdownBodyState &state)
{
    appendCodeSnippetSection(note.codeBlocks, state);
    appendFloatingCodeBlockSection(note.floatingCodeBlocks, state);
    appendFloatingChecklistSection(note.floatingChecklists, state);
    appendTableSection(note.floatingTables, state);
    appendTextBoxSection(note.floatingTextBoxes, state);
    // The image, media and file sections record the exported names they use in the state, so its
    // set of referenced names is complete only after these three calls.
    appendImageSection(note.floatingImages, state);
    appendMediaSection(note.floatingVideos, state);
    appendFileSection(note.floatingFileAttachments, state);
    appendShapeSection(note.floatingShapes, state);
    appendLinkedNoteSection(note.floatingNoteReferences, state);
    appendFolderShortcutSection(note.floatingFolderShortcuts, state);
    appendLinkSection(note.floatingLinkPreviews, state);
    appendContactSection(note.floatingContactCards, state);
    appendCounterSection(note.floatingClickers, state);
    appendShortcutSection(note.floatingShortcuts, state);
    appendCountdownSection(note.floatingCountdowns, state);
    appendProgressSection(note.floatingProgress, state);
    appendMindMapSection(note.floatingMindMaps, state);
    appendTimerSection(note.floatingFocusTimers, state);
}
