/*
 * Drives a real strip widget and checks what it shows, sends and stores as its width and the
 * layout change. A click on the layout switch, the list toggle or a menu option changes the shared
 * state object, which the tests read back directly or through the in-memory defaults. Zoom and
 * rearrange commands take another path: they come out of the strip's callback and are collected in
 * a list. Width is the other input, since resizing picks one of the numbered arrangements and
 * decides how much of the counts remains.
 */
#include "capture/keywords/graph/KeywordGraphListToggle.h"
#include "capture/keywords/graph/KeywordGraphStrip.h"
#include "model/keywords/KeywordGraphState.h"
#include "model/keywords/KeywordIndex.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

class KeywordGraphStripTest : public ::testing::Test
{
protected:
    // The state gets an index that is empty and a callback that does nothing, so no result here
    // depends on real notes. The counts come from setCounts alone.
    KeywordGraphStripTest()
        : state(defaults, {[]() -> const KeywordIndex & { return KeywordIndex::empty(); }, [] {}})
    {
        // 900 is wide enough for arrangement 1, where each test starts. The strip must also be
        // shown, because Qt reports a child of a hidden widget as not visible and the isVisible
        // checks would fail.
        strip.resize(900, KeywordGraphStrip::stripHeight);
        strip.setCounts(12, 30);
        strip.show();
    }

    // Reads the menu afresh on each call, as its items change with the arrangement. Separators
    // become "-", so a comparison covers the grouping too.
    QStringList menuTexts() const
    {
        QStringList texts;
        for (const QAction *action : strip.optionsMenu()->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    // The order of these members matters: the state is built on the defaults, and the strip on the
    // state and on a callback that appends to sent.
    MemoryUserDefaults defaults;
    KeywordGraphState state;
    QList<KeywordGraphCommand::Kind> sent;
    KeywordGraphStrip strip{state, [this](KeywordGraphCommand::Kind kind) { sent.append(kind); }};
};

} // namespace

TEST_F(KeywordGraphStripTest, TheWideStripCountsAndSendsItsZoomCommands)
{
    EXPECT_EQ(strip.arrangement(), 1);
    EXPECT_EQ(strip.shownCounts(), QStringLiteral("12 keywords · 30 notes"));
    EXPECT_EQ(menuTexts(), (QStringList{QStringLiteral("Notes"), QStringLiteral("Same-note links"),
                                        QStringLiteral("Hide loners"), QStringLiteral("-"),
                                        QStringLiteral("Actual Size"), QStringLiteral("Rearrange")}));
    for (const auto kind : {KeywordGraphCommand::Kind::zoomOut, KeywordGraphCommand::Kind::fit,
                            KeywordGraphCommand::Kind::zoomIn})
        QTest::mouseClick(strip.zoomButton(kind), Qt::LeftButton);
    // Rearrange is the last action, as the list checked above shows.
    strip.optionsMenu()->actions().last()->trigger();
    EXPECT_EQ(sent, (QList<KeywordGraphCommand::Kind>{
                        KeywordGraphCommand::Kind::zoomOut, KeywordGraphCommand::Kind::fit,
                        KeywordGraphCommand::Kind::zoomIn, KeywordGraphCommand::Kind::rearrange}));

    // Index 2 is "Hide loners". The choice must reach both the live state and the stored defaults.
    strip.optionsMenu()->actions().at(2)->trigger();
    EXPECT_TRUE(state.hidesLoners());
    EXPECT_TRUE(defaults.value<bool>(KeywordGraphState::hidesLonersKey));
}

TEST_F(KeywordGraphStripTest, TheShelvesKeepOnlyTheCountsAndTheLayoutSwitch)
{
    QTest::mouseClick(strip.segment(KeywordShelfMode::shelves), Qt::LeftButton);
    EXPECT_EQ(state.layout(), KeywordShelfMode::shelves);
    EXPECT_TRUE(strip.segment(KeywordShelfMode::shelves)->isChecked());
    EXPECT_FALSE(strip.zoomButton(KeywordGraphCommand::Kind::zoomIn)->isVisible());
    QTest::mouseClick(strip.segment(KeywordShelfMode::web), Qt::LeftButton);
    EXPECT_EQ(state.layout(), KeywordShelfMode::web);
    EXPECT_TRUE(strip.zoomButton(KeywordGraphCommand::Kind::zoomIn)->isVisible());
}

TEST_F(KeywordGraphStripTest, ANarrowStripShortensItsCountsAndMovesZoomIntoTheMenu)
{
    strip.resize(330, KeywordGraphStrip::stripHeight);
    // Fatal, because the checks below mean nothing if 330 still gives the wide arrangement.
    ASSERT_GT(strip.arrangement(), 1);
    EXPECT_FALSE(strip.zoomButton(KeywordGraphCommand::Kind::zoomIn)->isVisible());
    EXPECT_TRUE(menuTexts().contains(QStringLiteral("Zoom in")));
    EXPECT_NE(strip.shownCounts(), QStringLiteral("12 keywords · 30 notes"));
    strip.resize(120, KeywordGraphStrip::stripHeight);
    EXPECT_EQ(strip.arrangement(), 3);
    EXPECT_EQ(strip.shownCounts(), QStringLiteral("12"));
}

TEST_F(KeywordGraphStripTest, NarrowingShortensTheCountsInOrderWhileTheTooltipKeepsThemWhole)
{
    QList<std::pair<int, QString>> seen;
    // Goes down in steps of 2 and records only changes, so the exact breakpoints stay free. A text
    // or arrangement that came back at a smaller width would add an entry and fail the comparison.
    for (int width = 900; width >= 80; width -= 2) {
        strip.resize(width, KeywordGraphStrip::stripHeight);
        const std::pair<int, QString> now{strip.arrangement(), strip.shownCounts()};
        if (seen.isEmpty() || seen.last() != now)
            seen.append(now);
        EXPECT_EQ(strip.findChild<QLabel *>()->toolTip(), QStringLiteral("12 keywords · 30 notes"));
    }
    EXPECT_EQ(seen, (QList<std::pair<int, QString>>{{1, QStringLiteral("12 keywords · 30 notes")},
                                                    {2, QStringLiteral("12 keywords · 30 notes")},
                                                    {2, QStringLiteral("12 keywords")},
                                                    {2, QStringLiteral("12")},
                                                    {3, QStringLiteral("12")}}));
    // At the last width, 80, the label shows only "12", yet its accessible name still says what is
    // counted.
    EXPECT_EQ(strip.findChild<QLabel *>()->accessibleName(), QStringLiteral("12 keywords"));
}

TEST_F(KeywordGraphStripTest, TheListToggleFlipsTheColumnInEveryArrangementAndLayout)
{
    KeywordGraphListToggle *toggle = strip.listToggle();
    EXPECT_TRUE(toggle->isVisible());
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Hide the keywords list"));
    EXPECT_EQ(toggle->accessibleValue(), QStringLiteral("Shown"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(state.showsKeywordColumn());
    // The fallback is true, so false can only come from a value that was really stored.
    EXPECT_FALSE(defaults.value<bool>(KeywordGraphState::showsColumnKey, true));
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Show the keywords list"));
    EXPECT_EQ(toggle->accessibleValue(), QStringLiteral("Hidden"));

    // Combines the other layout with the narrowest arrangement, where the zoom buttons are gone
    // but the toggle must still work.
    state.setLayout(KeywordShelfMode::shelves);
    strip.resize(120, KeywordGraphStrip::stripHeight);
    EXPECT_TRUE(toggle->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(state.showsKeywordColumn());
    EXPECT_EQ(toggle->accessibleValue(), QStringLiteral("Shown"));
}
