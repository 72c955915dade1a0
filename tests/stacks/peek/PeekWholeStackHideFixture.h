#pragma once

#include "../BubblesFixture.h"
#include "model/preferences/AppPreferences.h"
#include "stacks/NoteStack.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/hover/PileHover.h"
#include "stacks/peek/PeekController.h"
#include "store/NoteStore.h"
#include "widgets/ScheduledTween.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/window/NoteContentCoverState.h"

#include <QtCore/QPointer>
#include <algorithm>

// Three open notes piled in one column on the real controller, the Spring off, Reduce Motion
// off unless the test turns it on. `a` rests lowest on screen, `c` highest; `a` is the stack's
// first member and so its column's head.
class PeekWholeStackHideFixture : public BubblesFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {200, 300, 300, 250});
    NoteRecord b = note(QStringLiteral("b"), {200, 330, 300, 250});
    NoteRecord c = note(QStringLiteral("c"), {200, 360, 300, 250});
    QPointer<NoteStack> stack;
    bool reduceMotion = false;

    void SetUp() override
    {
        BubblesFixture::SetUp();
        openNotes({a, b, c});
        setSpringEnabled(false);
        setFlightsReduceMotion([] { return false; });
        peek().reduceMotion = [this] {
            return reduceMotion;
        };
        scheduler.advanceSeconds(10);
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
    }

    void TearDown() override
    {
        if (stack)
            delete stack->bubblePanel.data();
        BubblesFixture::TearDown();
    }

    PeekController &peek() { return controller().peek(); }

    void setSpringEnabled(bool on)
    {
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = on;
        store->setPreferences(preferences);
    }

    // The pile's bar and rail made; the rail shown beside it as a reveal leaves it.
    StackActionRailPanel &showRail()
    {
        controller().stackChrome().refreshStackChrome(*stack, 0, true);
        controller().pileHover().barHoverPoll.cancel();
        StackActionRailPanel &rail = *stack->chrome.stackActionRailPanel;
        rail.anchorNoteID = a.id;
        rail.setAlpha(1);
        rail.orderFront();
        return rail;
    }

    bool shown(const NoteRecord &record) { return isWindowVisible(record.id); }
    double alpha(const NoteRecord &record)
    {
        return desktop->windowWidget(record.id)->windowOpacity();
    }
    bool covered(const NoteRecord &record)
    {
        return desktop->room<NoteChromeStates>().contentCoverState(record.id)->isVisible();
    }
    // Shown windows whose fade has begun.
    int fading(const QList<NoteRecord> &records)
    {
        return int(std::ranges::count_if(
            records, [this](const NoteRecord &r) { return shown(r) && alpha(r) < 1; }));
    }
    // Peek fades under way now.
    qsizetype runningFades()
    {
        const QList<ScheduledTween *> tweens = peek().findChildren<ScheduledTween *>();
        return std::ranges::count_if(tweens, &ScheduledTween::isRunning);
    }
    // The manual clock stepped to `seconds` after the last `startClock`.
    void startClock() { m_elapsed = 0; }
    void at(double seconds)
    {
        scheduler.advanceSeconds(seconds - m_elapsed);
        m_elapsed = seconds;
    }

    const PeekController::WholeStackPeekState *record()
    {
        const auto found = peek().wholeStackPeek().constFind(stack->id);
        return found == peek().wholeStackPeek().cend() ? nullptr : &*found;
    }

private:
    double m_elapsed = 0;
};
