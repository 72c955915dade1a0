#pragma once

#include "FakeFrameAnimator.h"
#include "StacksFixture.h"

// One named display whose visible frame is 1440 x 875, and stacks whose flights land only
// when the test says so.
class ArrangeFixture : public StacksFixture
{
protected:
    static constexpr Rect visibleFrame{0, 0, 1440, 875};
    FakeFrameAnimator *animator = nullptr;

    void start(const QList<NoteRecord> &notes, const Rect &visible = visibleFrame)
    {
        screens = {{{Rect(0, 0, visible.width(), visible.height() + 25), visible,
                     QStringLiteral("DP-1")}},
                   0,
                   Point(10, 10)};
        seedNotes(notes);
        startStacks();
        // The launch opens the windows of many notes a few at a time, turn after turn.
        for (int turn = 0; turn < 100 && desktop->noteWindowIDs().size() < openCount(notes); ++turn)
            scheduler.runDue();
        ASSERT_EQ(desktop->noteWindowIDs().size(), openCount(notes));
        animator = installFakeAnimator();
    }

    // Each window's target in the one flight leg per window so far, by note.
    QHash<QUuid, Rect> flownTargets() const
    {
        QHash<QUuid, Rect> targets;
        for (const FakeFrameAnimator::Leg &leg : animator->legs) {
            for (const FrameMove &move : leg.moves) {
                for (const QUuid &id : desktop->noteWindowIDs())
                    if (desktop->windowWidget(id) == move.window)
                        targets.insert(id, move.to);
            }
        }
        return targets;
    }

    void landAll()
    {
        for (qsizetype i = 0; i < animator->legs.size(); ++i)
            animator->land(i);
    }

    static qsizetype openCount(const QList<NoteRecord> &notes)
    {
        return std::ranges::count_if(notes, &NoteRecord::isOpen);
    }

    static NoteRecord viewedNote(const QString &text, Rect frame, double lastViewed)
    {
        NoteRecord record = note(text, frame);
        record.lastViewedAt = Date(lastViewed);
        return record;
    }
};
