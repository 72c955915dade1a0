/*
 * Puts floating objects into a note: code blocks, shapes and cards. Clicker, focus timer,
 * shortcut, mind map and countdown go through one template that finds the live text view, brings
 * the note forward and hands the view to a lambda. Code blocks only focus the text, and progress
 * is written out because its form sits between focusing and inserting. Without a live text view
 * nothing is inserted, but the emoji shape goes to the picker before a view is looked up here.
 */
#include "windows/insert/NoteInserts.h"

#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/cards/FloatingProgress.h"
#include "objects/cards/progress/ProgressSetupSheet.h"
#include "objects/text/ShapeHosting.h"
#include "windows/insert/InsertFocus.h"
#include "windows/insert/InsertedShapes.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

namespace {

// The card inserts: the note comes forward, then the text view makes the card.
template<class Insert>
void bringForwardAndInsert(NoteWindowRegistry &windows, const QUuid &noteID, Insert insert)
{
    MirvoTextView *textView = windows.liveTextView(noteID);
    if (!textView)
        return;
    InsertFocus::bringForward(windows, noteID, *textView);
    insert(*textView);
}

} // namespace

void NoteInserts::insertCodeBlock(const QUuid &noteID, bool textBlock)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!textView)
        return;
    InsertFocus::text(*textView);
    textView->objectInserter().insertBlankFloatingCodeBlock(textBlock);
}

void NoteInserts::insertShape(const QUuid &noteID, FloatingShapeKind kind)
{
    // Handled first so that figure() below is not asked for an emoji; true sends the pick to
    // insertSticker.
    if (kind == FloatingShapeKind::emoji) {
        presentEmojiPicker(noteID, true);
        return;
    }
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    ShapeHosting *shapes = textView ? ShapeHosting::of(*textView) : nullptr;
    if (!shapes)
        return;
    InsertedShapes::addAtFreeSpot(*textView, *shapes, InsertedShapes::figure(kind),
                                  tr("Insert Shape"));
}

void NoteInserts::insertClicker(const QUuid &noteID)
{
    bringForwardAndInsert(m_windows, noteID, [](MirvoTextView &view) {
        view.objectInserter().insertFloatingClicker();
    });
}

void NoteInserts::insertFocusTimer(const QUuid &noteID)
{
    bringForwardAndInsert(m_windows, noteID, [](MirvoTextView &view) {
        view.objectInserter().insertFloatingFocusTimer();
    });
}

void NoteInserts::insertShortcut(const QUuid &noteID)
{
    bringForwardAndInsert(m_windows, noteID, [](MirvoTextView &view) {
        view.objectInserter().insertFloatingShortcut();
    });
}

void NoteInserts::insertMindMap(const QUuid &noteID)
{
    bringForwardAndInsert(m_windows, noteID, [](MirvoTextView &view) {
        view.objectInserter().insertFloatingMindMap();
    });
}

void NoteInserts::insertProgress(const QUuid &noteID)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!textView)
        return;
    InsertFocus::bringForward(m_windows, noteID, *textView);
    m_windows.closeContextPopover(noteID, false, false, {});
    // A cancelled form leaves the note in front but unchanged. textView must not be used past this
    // call: the note is looked up again by id, and only when the form gave a value.
    const std::optional<FloatingProgress> made = runProgressSetupSheet();
    // The form ran an event loop of its own, in which the note may have closed.
    if (MirvoTextView *target = made ? m_windows.liveTextView(noteID) : nullptr)
        target->objectInserter().insertFloatingProgress(*made);
}

void NoteInserts::insertCountdown(const QUuid &noteID)
{
    bringForwardAndInsert(m_windows, noteID, [this, noteID](MirvoTextView &view) {
        // The lambda runs at once, inside bringForwardAndInsert, so the order is note forward,
        // popover closed, then the card.
        m_windows.closeContextPopover(noteID, false, false, {});
        view.objectInserter().insertFloatingCountdown();
    });
}
