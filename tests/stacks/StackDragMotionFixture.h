#pragma once

#include "DropFixture.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "model/stacks/StackDragSession.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/drag/StackDrag.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/NoteWindow.h"

// A stack of three open notes dragged through the real controller on the 1440 by 900 screen:
// the drag's session is built as its start builds it, the pointer and its button are the
// test's, and every window order is recorded.
class StackDragMotionFixture : public StacksFixture
{
protected:
    // Front first: a column at the left edge 300 with tops at 700, 660 and 620.
    NoteRecord a = note(QStringLiteral("a"), {300, 400, 300, 300});
    NoteRecord b = note(QStringLiteral("b"), {300, 360, 300, 300});
    NoteRecord c = note(QStringLiteral("c"), {300, 320, 300, 300});
    NoteStack *stack = nullptr;
    DropTestButton button;
    RecordingWindowStacking stacking;
    StackTestDesktops desktops;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({a, b, c});
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStacking = &stacking; });
        installFakeAnimator();
        for (int turn = 0; turn < 50 && desktop->openWindowIDs().size() < 3; ++turn)
            scheduler.advanceSeconds(0.1);
        for (const NoteRecord *record : {&a, &b, &c}) {
            NoteWindow &noteWindow = window(*record);
            noteWindow.pointerButtons = &button;
            noteWindow.virtualDesktops = &desktops;
            ASSERT_TRUE(waitUntilExposed(noteWindow));
        }
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
    }

    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }

    // The session a drag's start leaves: the layout frames, the tucked members carried from
    // the highest top down.
    void beginDrag(Point start)
    {
        QHash<QUuid, Rect> frames;
        QList<QUuid> tucked;
        for (const QUuid &id : std::as_const(stack->orderedNoteIDs)) {
            if (!controller().layout().contains(id))
                continue;
            frames.insert(id, controller().layout().value(id));
            if (!stack->peekedOutIDs.contains(id))
                tucked.append(id);
        }
        StackDragSession session = StackDragSession::begin(start, std::nullopt, tucked, frames);
        for (const QUuid &id : frames.keys())
            session.actualFrames.insert(id, desktop->window(id)->frame());
        stack->drag.dragSession = session;
        controller().stackDrag().draggingStackActive = true;
        screens.pointer = start;
    }

    // Where the drag has carried the member so far.
    Rect carried(const NoteRecord &record) const
    {
        return stack->drag.dragSession->actualFrames.value(record.id);
    }
};
