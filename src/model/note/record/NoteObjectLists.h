/*
 * Holds the object lists of a note body as plain members and offers a template that walks them by
 * member pointer, so that code treating the lists alike need not name each one. The struct and the
 * visitor are kept in step by hand: a list added only to the struct compiles but is skipped
 * wherever the visitor is used.
 */
#pragma once

#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/FileAttachment.h"
#include "model/inline/InlineChecklist.h"
#include "model/inline/InlineFootnote.h"
#include "model/inline/InlineRating.h"
#include "model/inline/InlineTally.h"
#include "model/inline/LiveCalc.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/FloatingMindMap.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/tables/FloatingTable.h"

#include <QtCore/QList>

// The object lists of a note's body, from `codeBlocks` to `liveCalcs`: the record and the
// locked payload hold them alike.
struct NoteObjectLists
{
    // Objects, each list in display order
    QList<CodeSnippet> codeBlocks;
    QList<FloatingCodeBlock> floatingCodeBlocks;
    QList<FloatingImage> floatingImages;
    QList<FileAttachment> fileAttachments;
    // Separate from fileAttachments, with an element type of its own; the similar names are easy
    // to mix up.
    QList<FloatingFileAttachment> floatingFileAttachments;
    QList<FloatingVideo> floatingVideos;
    QList<FloatingTextBox> floatingTextBoxes;
    QList<FloatingDivider> floatingDividers;
    QList<FloatingShape> floatingShapes;
    QList<FloatingNoteReference> floatingNoteReferences;
    QList<FloatingFolderShortcut> floatingFolderShortcuts;
    QList<FloatingLinkPreview> floatingLinkPreviews;
    QList<FloatingContactCard> floatingContactCards;
    QList<FloatingClicker> floatingClickers;
    QList<FloatingFocusTimer> floatingFocusTimers;
    // Singular, unlike its neighbours; the visitor's key is spelled the same way.
    QList<FloatingProgress> floatingProgress;
    QList<FloatingCountdown> floatingCountdowns;
    QList<FloatingShortcut> floatingShortcuts;
    QList<FloatingMindMap> floatingMindMaps;

    // Inline items, floating checklists and tables, calculations and runs
    QList<InlineFootnote> inlineFootnotes;
    QList<InlineChecklist> inlineChecklists;
    QList<InlineTally> inlineTallies;
    QList<InlineRating> inlineRatings;
    // A different type from InlineChecklist, though the items of both are InlineChecklistItem.
    QList<FloatingChecklist> floatingChecklists;
    QList<FloatingTable> floatingTables;
    QList<LiveCalc> liveCalcs;
};

// The object lists from `codeBlocks` to `liveCalcs`, in field order: calls
// visit(key, &Body::list...) once per list, for each body holding them.
template<class... Bodies, class Visitor> void visitObjectLists(Visitor &&visit)
{
    // The bodies are named by the caller, as they cannot be deduced. For bodies A and B this line
    // becomes visit("codeBlocks", &A::codeBlocks, &B::codeBlocks), which lets a visitor copy or
    // compare between them. The element type changes from call to call, so the visitor must be
    // generic, such as a lambda with auto parameters. Its return value is ignored: it cannot end
    // the walk early and has to record a failure itself.
    visit("codeBlocks", &Bodies::codeBlocks...);
    // The compiler does not check a key against its member, so a misspelt string still builds.
    visit("floatingCodeBlocks", &Bodies::floatingCodeBlocks...);
    visit("floatingImages", &Bodies::floatingImages...);
    visit("fileAttachments", &Bodies::fileAttachments...);
    visit("floatingFileAttachments", &Bodies::floatingFileAttachments...);
    visit("floatingVideos", &Bodies::floatingVideos...);
    visit("floatingTextBoxes", &Bodies::floatingTextBoxes...);
    visit("floatingDividers", &Bodies::floatingDividers...);
    visit("floatingShapes", &Bodies::floatingShapes...);
    visit("floatingNoteReferences", &Bodies::floatingNoteReferences...);
    visit("floatingFolderShortcuts", &Bodies::floatingFolderShortcuts...);
    visit("floatingLinkPreviews", &Bodies::floatingLinkPreviews...);
    visit("floatingContactCards", &Bodies::floatingContactCards...);
    visit("floatingClickers", &Bodies::floatingClickers...);
    visit("floatingFocusTimers", &Bodies::floatingFocusTimers...);
    visit("floatingProgress", &Bodies::floatingProgress...);
    visit("floatingCountdowns", &Bodies::floatingCountdowns...);
    visit("floatingShortcuts", &Bodies::floatingShortcuts...);
    visit("floatingMindMaps", &Bodies::floatingMindMaps...);
    visit("inlineFootnotes", &Bodies::inlineFootnotes...);
    visit("inlineChecklists", &Bodies::inlineChecklists...);
    visit("inlineTallies", &Bodies::inlineTallies...);
    visit("inlineRatings", &Bodies::inlineRatings...);
    // These two floating lists come after the inline ones because the walk follows field order,
    // not the prefix of the name.
    visit("floatingChecklists", &Bodies::floatingChecklists...);
    visit("floatingTables", &Bodies::floatingTables...);
    // A visitor that writes output in call order depends on this sequence, so a new list belongs
    // at the place its field has in the struct.
    visit("liveCalcs", &Bodies::liveCalcs...);
}
