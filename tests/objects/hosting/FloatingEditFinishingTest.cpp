/*
 * Checks the pass that finishes edits still under way in floating objects.
 * finishFloatingObjectEdits runs the sweepEdits of the kinds' slots together with the hooks added
 * to the text view's FloatingEditFinisher, in an order set by their steps and not by when they
 * were added. Each hook is told whether edits are ending or persisting and whether label editors
 * end too. The last test sends a real countdown card through the pass in the middle of a resize.
 */
#include "TestObjectViews.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/countdown/FloatingCountdownView.h"
#include "objects/hosting/FloatingEditFinishing.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Writes down each pass as "who mode labels".
struct PassLog
{
    // The hook keeps pointers to the log and to the name, so both have to exist whenever a pass
    // runs; the callers give string literals.
    FloatingEditFinisher::Hook entry(const char *who)
    {
        return [this, who](const FloatingEditPass &pass) {
            lines.append(QStringLiteral("%1 %2 %3")
                             .arg(QLatin1StringView(who))
                             .arg(pass.ending ? "ending" : "persisting")
                             .arg(pass.endLabelEditors ? "labels" : "-"));
        };
    }

    QStringList lines;
};

} // namespace

TEST(FloatingEditFinishingTest, KindsAndOtherHooksRunStepByStepInTheFixedOrder)
{
    HostingFixture f;
    FloatingEditFinisher &finisher = FloatingEditFinisher::of(*f.view);
    EXPECT_EQ(&FloatingEditFinisher::of(*f.view), &finisher) << "one per text view";
    PassLog log;
    QObject titleEditor;
    QObject tally;
    // Hooked in whatever order: the pass orders them.
    f.host().slot(FloatingKind::textBox).sweepEdits = log.entry("textBox");
    finisher.addHook(FloatingEditStep::inlineTitleEditors, &titleEditor, log.entry("title"));
    f.host().slot(FloatingKind::shape).sweepEdits = log.entry("shape");
    finisher.addHook(FloatingEditStep::tallyField, &tally, log.entry("tally"));
    f.host().slot(FloatingKind::table).sweepEdits = log.entry("table");
    f.host().slot(FloatingKind::mindMap).sweepEdits = log.entry("mindMap");

    // The first flag ends the edits, the second asks for the label editors to end as well.
    finishFloatingObjectEdits(*f.view, true, true);
    EXPECT_EQ(log.lines,
              QStringList({"table ending labels", "tally ending labels", "mindMap ending labels",
                           "shape ending labels", "textBox ending labels", "title ending labels"}));

    log.lines.clear();
    // Persisting never ends label editors, whatever the caller asks.
    finishFloatingObjectEdits(*f.view, false, true);
    EXPECT_EQ(log.lines.first(), "table persisting -");
    EXPECT_EQ(log.lines.size(), 6);
}

// Two owners share one step. One is deleted before a pass runs, so its hook must not be called at
// all. The other is deleted from inside its own hook, so the finisher has to bear losing an entry
// while it goes through them, and the second pass must not call it again.
TEST(FloatingEditFinishingTest, AHookGoesWithItsOwnerEvenWhenItRemovesItself)
{
    HostingFixture f;
    FloatingEditFinisher &finisher = FloatingEditFinisher::of(*f.view);
    auto *caption = new QObject;
    auto *gone = new QObject;
    int captions = 0;
    int gones = 0;
    finisher.addHook(FloatingEditStep::captions, caption,
                     [&captions, caption](const FloatingEditPass &) {
                         ++captions;
                         delete caption; // an editor that leaves as it ends
                     });
    finisher.addHook(FloatingEditStep::captions, gone,
                     [&gones](const FloatingEditPass &) { ++gones; });
    delete gone;

    finishFloatingObjectEdits(*f.view, true, false);
    finishFloatingObjectEdits(*f.view, true, false);
    EXPECT_EQ(captions, 1);
    EXPECT_EQ(gones, 0);
}

TEST(FloatingEditFinishingTest, ACardResizeUnderWayLandsWhenTheNoteIsFinished)
{
    HostingFixture f;
    CountdownHosting::Slot &countdowns = CountdownHosting::of(f.host())->slot();
    FloatingCountdown card;
    card.id = QUuid::createUuid();
    card.x = 40;
    card.y = 40;
    countdowns.reload({card});
    endHostingUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    FloatingCountdownView *view = countdowns.view(card.id);

    // A selected card's corner held without moving: ending it changes nothing and leaves no
    // step.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(100, 100));
    endHostingUndoStep();
    const int steps = f.undo().stepCount();
    // The card starts at (40, 40) and measures 205 by 102, so this is its bottom right corner: 40
    // + 205 and 40 + 102.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(245, 142));
    ASSERT_TRUE(view->isResizing());
    finishFloatingObjectEdits(*f.view, true, false);
    EXPECT_FALSE(view->isResizing());
    // Comes after the resize has ended, and must not add a step either.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(245, 142));
    endHostingUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);

    // Dragged wider, then the note is read for export: the new size is stored.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(245, 142));
    QTest::mouseMove(viewport, QPoint(286, 142));
    finishFloatingObjectEdits(*f.view, false, false);
    EXPECT_FALSE(view->isResizing());
    // The pointer goes 41 to the right and not down. Projected on the card's diagonal, which keeps
    // its proportions, that is 41 / 1.2476, about 32.9 of added width and a scale of about 1.16.
    const double grown = 41 / (1 + std::pow(102.0 / 205, 2));
    EXPECT_DOUBLE_EQ(countdowns.records().first().scale, (205 + grown) / 205);
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Countdown"));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(286, 142));
}
