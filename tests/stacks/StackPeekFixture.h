#pragma once

#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "stacks/peek/MemberPeeks.h"

// A pile of three open notes, front first, with a loose note beside it, on the real controller;
// flights run on a fake animator as far as the test lands them.
class StackPeekFixture : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {200, 200, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {200, 240, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {200, 280, 300, 400});
    NoteRecord loose = note(QStringLiteral("loose"), {1000, 100, 300, 300});
    FakeFrameAnimator *animator = nullptr;
    NoteStack *stack = nullptr;

    void startPile(std::function<void(TestShell &)> alsoAdjust = {})
    {
        seedNotes({a, b, c, loose});
        startStacks(std::move(alsoAdjust));
        animator = installFakeAnimator();
        for (const NoteRecord &record : {a, b, c, loose})
            ASSERT_TRUE(desktop->window(record.id) &&
                        waitUntilExposed(*desktop->windowWidget(record.id)));
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
    }

    NoteWindow &windowOf(const NoteRecord &record) { return *desktop->window(record.id); }

    // The legs flying the note's window, in the order they started.
    QList<const FakeFrameAnimator::Leg *> legsOf(const NoteRecord &record) const
    {
        QList<const FakeFrameAnimator::Leg *> found;
        for (const FakeFrameAnimator::Leg &leg : animator->legs) {
            for (const FrameMove &move : leg.moves) {
                if (move.window == desktop->windowWidget(record.id))
                    found.append(&leg);
            }
        }
        return found;
    }

    // The peek's flight lands and the settle after it runs.
    void landAndSettle()
    {
        animator->landNew();
        scheduler.advanceSeconds(MemberPeeks::peekSettleDelay);
    }
};
