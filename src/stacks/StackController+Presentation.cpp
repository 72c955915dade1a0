/*
 * Takes the member windows where they stand as the stack's layout, then brings titles, badges,
 * levels, order, hover tracking and chrome into line with it. The layout is set before those
 * steps. presentStack only passes its arguments on.
 */
#include "stacks/StackController.h"

#include "model/stacks/RestoredPileGeometry.h"
#include "stacks/NoteStack.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/hover/PileHover.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

// Returns whether the frames make a regular pile. It is also false when fewer than two members
// have a window, and then nothing has been changed.
bool StackController::adoptWindowFramesAsPile(NoteStack &stack, bool sendBack)
{
    QList<QUuid> members;
    QList<Rect> frames;
    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
        if (const std::optional<Rect> frame = windows.noteWindowFrame(noteID)) {
            members.append(noteID);
            frames.append(*frame);
        }
    }
    if (members.size() < 2)
        return false;
    // Judged on all the frames found, those of peeked-out members included, although these get no
    // place in the layout below.
    const bool regular = RestoredPileGeometry::isRegularPile(frames);
    QHash<QUuid, Rect> layout = m_layout;
    // Starts from the current layout, so other stacks keep their frames, as do members without a
    // window.
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (stack.peekedOutIDs.contains(members.at(i)))
            layout.remove(members.at(i));
        else
            layout.insert(members.at(i), frames.at(i));
    }
    setLayout(std::move(layout));
    QList<QUuid> tucked = members;
    tucked.removeIf([&](const QUuid &noteID) { return stack.peekedOutIDs.contains(noteID); });
    forceTitlesVisible(tucked);
    for (const QUuid &noteID : std::as_const(members)) {
        if (QWidget *window = windows.noteWindowWidget(noteID))
            pileHover().updatePeekBadgeOverlay(noteID, *window, stack);
        windows.applyWindowLevel(noteID);
    }
    applyStackZOrder(stack, false, sendBack);
    pileHover().installHoverTrackers(stack);
    stackChrome().refreshStackChrome(stack, 0, false);
    return regular;
}

bool StackController::presentStack(NoteStack &stack, bool sendBack)
{
    return adoptWindowFramesAsPile(stack, sendBack);
}
