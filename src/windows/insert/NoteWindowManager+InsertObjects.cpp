/*
 * Puts code blocks, shapes and cards into an open note. Each insert looks up the note's text view
 * and ends without effect when there is none; the emoji kind alone goes to a picker before that
 * lookup. Cards run through a shared helper that brings the note forward and hands its view to the
 * card's own step. Progress takes the same steps by hand, because its form has to run between the
 * two.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/cards/progress/FloatingProgressView.h"
#include "objects/text/ShapeHosting.h"
#include "windows/insert/InsertFocus.h"
#include "windows/insert/InsertedShapes.h"

namespace {

// The card inserts: the note comes forward, then the text view makes the card.
template<class Insert>
void bringForwardAndInsert(NoteWindowManager &manager, const QUuid &noteID, Insert insert)
{
    MirvoTextView *textView = manager.noteTextView(noteID);
    if (!textView)
        return;
    // Focus moves before the insert runs, and the insert is called before this helper returns, so
    // callers may capture by reference or capture this.
    InsertFocus::bringForward(manager, noteID, *textView);
    insert(*textView);
}

} // namespace

void NoteWindowManager::insertCodeBlock(const QUuid &noteID, bool textBlock)
{
    MirvoTextView *textView = noteTextView(noteID);
    if (!textView)
        return;
    InsertFocus::text(*textView);
    textView->objectInserter().insertBlankFloatingCodeBlock(textBlock);
}

void NoteWindowManager::insertShape(const QUuid &noteID, FloatingShapeKind kind)
{
    // An emoji has no figure to place yet, so the picker takes over and nothing is inserted here.
    if (kind == FloatingShapeKind::emoji) {
        presentEmojiPicker(noteID, true);
        return;
    }
    MirvoTextView *textView = noteTextView(noteID);
    // A missing view and a view without shape hosting both end as null, so one check covers them.
    ShapeHosting *shapes = textView ? ShapeHosting::of(*textView) : nullptr;
    if (!shapes)
        return;
    InsertedShapes::addAtFreeSpot(*textView, *shapes, InsertedShapes::figure(kind),
                                  tr("Insert Shape"));
}

void NoteWindowManager::insertClicker(const QUuid &noteID)
{
    bringForwardAndInsert(
        *this, noteID, [](MirvoTextView &view) { view.objectInserter().insertFloatingClicker(); });
}

void NoteWindowManager::insertFocusTimer(const QUuid &noteID)
{
    bringForwardAndInsert(*this, noteID, [](MirvoTextView &view) {
        view.objectInserter().insertFloatingFocusTimer();
    });
}

void NoteWindowManager::insertShortcut(const QUuid &noteID)
{
    bringForwardAndInsert(
        *this, noteID, [](MirvoTextView &view) { view.objectInserter().insertFloatingShortcut(); });
}

void NoteWindowManager::insertMindMap(const QUuid &noteID)
{
    bringForwardAndInsert(
        *this, noteID, [](MirvoTextView &view) { view.objectInserter().insertFloatingMindMap(); });
}

void NoteWindowManager::insertProgress(const QUuid &noteID)
{
    MirvoTextView *textView = noteTextView(noteID);
    if (!textView)
        return;
    InsertFocus::bringForward(*this, noteID, *textView);
    closeContextPopover(noteID, false, false);
    // The result is empty when the form gives no values, and then no card is made. The textView
    // pointer from above must not be used past this call, so the view is looked up again by ID.
    const std::optional<FloatingProgress> made = FloatingProgressView::runSetupSheet();
    // The form ran an event loop of its own, in which the note may have closed.
    if (MirvoTextView *target = made ? noteTextView(noteID) : nullptr)
        target->objectInserter().insertFloatingProgress(*made);
}

void NoteWindowManager::insertCountdown(const QUuid &noteID)
{
    // The popover is closed between the focus step and the insert, which is why this lambda also
    // needs the manager and the note ID.
    bringForwardAndInsert(*this, noteID, [this, noteID](MirvoTextView &view) {
        closeContextPopover(noteID, false, false);
        view.objectInserter().insertFloatingCountdown();
    });
}
