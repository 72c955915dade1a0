#pragma once

#include "FakeFrameAnimator.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/window/NoteWindow.h"

// Open notes piled in one live stack through the real controller and window manager: the
// pile's flights go to a fake animator and the desktops are as the test sets them.
class MemberBookkeepingFixture : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {100, 130, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {100, 160, 300, 400});
    FakeFrameAnimator *animator = nullptr;
    StackTestDesktops desktops;

    // The members front first, laid out where their windows stand, and saved under the stack's
    // own id; the other notes stay loose.
    NoteStack *pileOf(const QList<NoteRecord> &members)
    {
        seedNotes({a, b, c});
        startStacks();
        animator = installFakeAnimator();
        QList<std::pair<QUuid, Rect>> frames;
        for (const NoteRecord &record : {a, b, c}) {
            EXPECT_TRUE(noteWindowExposed(record.id));
            window(record).virtualDesktops = &desktops;
        }
        for (const NoteRecord &member : members)
            frames.append({member.id, member.frame});
        NoteStack *stack = stackAt(frames);
        StackPersistenceFile::Entry entry = savedEntry(stack->orderedNoteIDs);
        entry.id = stack->id;
        controller().savedStacks.setEntries({entry});
        return stack;
    }

    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }
    Rect laidOut(const NoteRecord &record) { return controller().layout().value(record.id); }
    void sendToOtherDesktop(const NoteRecord &record)
    {
        desktops.elsewhere.insert(window(record).windowHandle());
    }

    // The member peeks out beside the pile, its window at the frame.
    void peekOut(NoteStack &stack, const NoteRecord &record, const Rect &frame)
    {
        stack.peekedOutIDs.append(record.id);
        stack.peekedOutFrames.insert(record.id, frame);
        moveWindowUnheard(record.id, frame);
    }

    // What the saved stack of the pile lists, and of those the members it keeps as closed.
    QList<QUuid> savedMembers()
    {
        return controller().savedStacks.entries().value(0).orderedNoteIDs;
    }
    QList<QUuid> savedClosedMembers()
    {
        return controller().savedStacks.entries().value(0).closedMemberIDs.value_or(QList<QUuid>());
    }

    // The window goes without the stack being told, as a window torn down behind its back.
    void closeWindowBehindTheStack(const NoteRecord &record)
    {
        desktop->tearDownNoteWindow(record.id);
        ASSERT_TRUE(processEventsUntil([&] { return !desktop->window(record.id); }));
    }
};
