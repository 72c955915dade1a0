#pragma once

#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "widgets/stackrail/StackActionRailPanel.h"

// A stack of two open notes with its action rail made, hidden until a test shows it, on a
// 1440 × 900 display; Reduce Motion is off unless a test turns it on.
class RailGeometryFixture : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {500, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {500, 130, 300, 400});
    NoteStack *stack = nullptr;

    void SetUp() override
    {
        StacksFixture::SetUp();
        openNotes({a, b});
        reduceMotion(false);
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}});
        controller().ensureActionRailPanel(*stack);
    }

    void reduceMotion(bool on)
    {
        setFlightsReduceMotion([on] { return on; });
    }
    StackActionRailPanel &rail() const { return *stack->chrome.stackActionRailPanel; }
    // On screen at full alpha, standing at `frame` on the given side.
    void showRail(bool onLeft, const Rect &frame)
    {
        rail().placeImmediately(onLeft, frame);
        rail().setAlpha(1);
        rail().orderFront();
        ASSERT_TRUE(rail().isVisible());
    }
    // The pile's resting frames and its windows move to these.
    void movePile(const Rect &aFrame, const Rect &bFrame)
    {
        controller().setLayout({{a.id, aFrame}, {b.id, bFrame}});
        placeWindow(a.id, aFrame);
        placeWindow(b.id, bFrame);
    }
};
