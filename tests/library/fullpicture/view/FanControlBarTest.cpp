/*
 * Builds the control bar, its folder pill and the empty-state card as real widgets and checks
 * their geometry, labels, input and motion. Animations run on the manual scheduler and move only
 * when a test advances it, so in-between and final states can both be read exactly. The bar sizes
 * itself to its controls, and whatever depends on its frame, such as the shadow beneath it and the
 * frame signal, must follow each change. The parent behind the bar counts the presses that get
 * past it.
 */
#include "library/fullpicture/bar/FanCircleActionButton.h"
#include "library/fullpicture/bar/FanCircleActionMenu.h"
#include "library/fullpicture/bar/FanExpandableSearchControl.h"
#include "library/fullpicture/bar/FullPictureBarBackground.h"
#include "library/fullpicture/bar/FullPicturePageControls.h"
#include "library/fullpicture/view/FanBarShadow.h"
#include "library/fullpicture/view/FanControlBar.h"
#include "library/fullpicture/view/FanEmptyStateCard.h"
#include "library/fullpicture/view/FanFolderPill.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/WidgetAccessibility.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The bar, its pill and the empty-state card as widgets, on a manual scheduler.

namespace {

// Gives an empty string for a control that is not a circle button, so the wrong kind of widget in
// a place fails the comparison instead of crashing.
QString barTestGlyph(const QWidget *control)
{
    const auto *button = qobject_cast<const FanCircleActionButton *>(control);
    return button ? button->glyph() : QString();
}

} // namespace

// Counts the presses that reach it.
class BarTestBackground final : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Reduce Motion is a static setting that outlives a test. It is put back on both sides, so a test
// that turns it on cannot change how the next one moves.
class FanControlBarTest : public ::testing::Test
{
protected:
    void SetUp() override { AccessibilitySettings::setReduceMotion(false); }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    ManualScheduler scheduler;
    // Bars and cards are locals of the tests with this as their parent: they are destroyed first
    // and take themselves off its list of children, so nothing is deleted twice.
    BarTestBackground parent;
};

TEST_F(FanControlBarTest, TheRowStandsInOrderWithItsPaddingsAtItsIdealSize)
{
    FanControlBar bar(scheduler, &parent);
    const QList<QWidget *> row = bar.row();
    // The count must hold before the row is indexed below.
    ASSERT_EQ(row.size(), 7);
    EXPECT_EQ(barTestGlyph(row[0]), u"xmark"_s);
    EXPECT_EQ(row[1], &bar.folderPill());
    EXPECT_EQ(row[2], &bar.pageControls());
    EXPECT_EQ(row[3], &bar.divider());
    EXPECT_EQ(barTestGlyph(row[4]), u"plus"_s);
    EXPECT_EQ(row[5], &bar.searchControl());
    EXPECT_EQ(barTestGlyph(row[6]), u"ellipsis"_s);

    // The bar has taken its ideal size by itself, before being shown.
    EXPECT_EQ(bar.size(), bar.sizeHint());
    EXPECT_NEAR(row.first()->x(), FanControlBar::horizontalPadding, 1);
    // QRect's right edge is x + width - 1, hence the further 1 to subtract.
    EXPECT_NEAR(bar.width() - row.last()->geometry().right() - 1, FanControlBar::horizontalPadding,
                1);
    for (qsizetype i = 1; i < row.size(); ++i) {
        SCOPED_TRACE(i);
        // The divider takes part in the spacing with its nominal width, which its widget's
        // whole-pixel width need not equal.
        const double previousWidth =
            row[i - 1] == &bar.divider() ? FanControlBar::dividerWidth : row[i - 1]->width();
        // Controls stand at whole pixels while the sums may be fractional, so a pixel either way
        // is allowed.
        EXPECT_NEAR(row[i]->x() - row[i - 1]->x(), previousWidth + FanControlBar::spacing, 1);
        // Every control centred on the row.
        EXPECT_NEAR(row[i]->geometry().center().y(), bar.rect().center().y(), 1);
    }
    EXPECT_NEAR(bar.height(), 30.87 + 2 * FanControlBar::verticalPadding, 1);
    EXPECT_EQ(bar.folderPill().size(), QSize(137, 31));
    EXPECT_EQ(bar.background().geometry(), bar.rect());

    EXPECT_EQ(bar.newNoteButton().accessibleName(), u"New Note"_s);
    EXPECT_EQ(bar.newNoteButton().toolTip(), u"New Note"_s);
    EXPECT_EQ(bar.moreOptionsMenu().accessibleName(), u"More Options"_s);
    EXPECT_EQ(bar.moreOptionsMenu().toolTip(), u"More Options"_s);

    // Comes before the query because Qt keeps the interface it has made for an object; one made
    // earlier would stay in use.
    WidgetAccessibility::install();
    QAccessibleInterface *divider = QAccessible::queryAccessibleInterface(&bar.divider());
    ASSERT_NE(divider, nullptr);
    // The divider is part of the row but says nothing, so assistive tools are told to pass over
    // it.
    EXPECT_TRUE(divider->state().invisible);
}

TEST_F(FanControlBarTest, TheFirstButtonClosesOrCollapses)
{
    FanControlBar bar(scheduler, &parent);
    // Collapsing comes first, so the second case also checks the way back to closing.
    const struct
    {
        bool collapses;
        QString glyph;
        QString label;
    } cases[] = {
        {true, u"chevron.down"_s, u"Collapse Fan"_s},
        {false, u"xmark"_s, u"Close Fan"_s},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.label.toStdString());
        bar.setCloseCollapses(example.collapses);
        EXPECT_EQ(bar.closeButton().glyph(), example.glyph);
        EXPECT_EQ(bar.closeButton().accessibleName(), example.label);
        EXPECT_EQ(bar.closeButton().toolTip(), example.label);
        // The same button changes its face; it is not replaced by another.
        EXPECT_EQ(bar.row().first(), &bar.closeButton());
    }
}

TEST_F(FanControlBarTest, AWideningSearchKeepsTheBarCentredAndReportsTheFrames)
{
    parent.resize(1000, 200);
    FanControlBar bar(scheduler, &parent);
    bar.move(200, 50);
    parent.show();
    // Taken before the search widens, as the reference for the growth to both sides.
    const int centre = bar.geometry().center().x();
    const int narrow = bar.width();
    // The spy starts after the first move, so it counts only frames reported from here on.
    QSignalSpy frames(&bar, &FanControlBar::controlFramesChanged);

    bar.searchControl().setExpanded(true);
    // One second on the manual clock takes the widening to its end.
    scheduler.advanceSeconds(1);

    EXPECT_GT(bar.width(), narrow + 150);
    EXPECT_EQ(bar.size(), bar.sizeHint());
    // To keep its centre the bar must move left by half of what it gains; an odd gain leaves up to
    // a pixel.
    EXPECT_NEAR(bar.geometry().center().x(), centre, 1);
    EXPECT_EQ(bar.y(), 50);
    EXPECT_GT(frames.size(), 0);
    // Right edge plus 1 is the first pixel beyond the last control, so exactly the rounded padding
    // remains.
    EXPECT_EQ(bar.row().last()->geometry().right() + 1,
              bar.width() - qRound(FanControlBar::horizontalPadding));

    // Cleared so that one move can be seen to give one report, although no control has moved
    // within the bar.
    frames.clear();
    bar.move(210, 40);
    EXPECT_EQ(frames.size(), 1);
}

TEST_F(FanControlBarTest, PressesAnywhereOnTheBarStayWithIt)
{
    parent.resize(800, 200);
    FanControlBar bar(scheduler, &parent);
    bar.move(100, 50);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    // In the bar's own coordinates. Qt passes a press that a widget ignores up to its parent, so
    // at places without a button the bar itself has to accept it or the parent would count it.
    const QPoint points[] = {
        {3, 3},                                 // the padding
        bar.divider().geometry().center(),      // the divider
        bar.pageControls().geometry().center(), // the read-out
        bar.folderPill().geometry().center(),   // a button
        {bar.width() / 2, bar.height() - 2},    // the bottom edge
    };
    for (const QPoint &point : points) {
        SCOPED_TRACE(point.x());
        // Sent to the window rather than to a widget, so Qt finds the target under the point as it
        // does for a real click.
        QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, bar.mapTo(&parent, point));
    }
    EXPECT_EQ(parent.presses, 0);
    // Beside the bar the press reaches what lies behind.
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, {20, 20});
    // Proves that the counter works, so the zero above means something.
    EXPECT_EQ(parent.presses, 1);
}

TEST_F(FanControlBarTest, HoverIsReportedAndAHiddenBarReportsNone)
{
    FanControlBar bar(scheduler, &parent);
    QSignalSpy hover(&bar, &FanControlBar::hoverChanged);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&bar, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    QApplication::sendEvent(&bar, &enter);
    parent.show();
    // Hiding ends the hover: the test sends no second leave event, yet a fourth report, false,
    // must come.
    bar.hide();

    // Four and no more, so showing the parent adds no report of its own.
    ASSERT_EQ(hover.size(), 4);
    EXPECT_EQ(hover[0][0].toBool(), true);
    EXPECT_EQ(hover[1][0].toBool(), false);
    EXPECT_EQ(hover[2][0].toBool(), true);
    EXPECT_EQ(hover[3][0].toBool(), false);
    EXPECT_FALSE(bar.isHovering());
}

TEST_F(FanControlBarTest, TheShadowFollowsTheBarUnderneathAndLetsClicksThrough)
{
    parent.resize(900, 300);
    FanControlBar bar(scheduler, &parent);
    bar.move(100, 120);
    parent.show();
    FanBarShadow *shadow = bar.shadow();
    ASSERT_NE(shadow, nullptr);
    // The shadow is a sibling, not a child: a child would be clipped to the bar and drawn over it.
    EXPECT_EQ(shadow->parentWidget(), &parent);
    EXPECT_TRUE(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The capsule is given in the shadow's own coordinates, and the shadow is larger than the bar,
    // so its corner is mapped to the parent before comparing.
    EXPECT_EQ(shadow->mapTo(&parent, shadow->capsule().topLeft().toPoint()), bar.pos());
    EXPECT_EQ(shadow->capsule().size(), QSizeF(bar.size()));
    EXPECT_TRUE(shadow->geometry().contains(bar.geometry()));
    // Just under the bar.
    const QObjectList siblings = parent.children();
    // Qt keeps child widgets in stacking order from the bottom up, so the index just before the
    // bar's means directly beneath it.
    EXPECT_EQ(siblings.indexOf(shadow) + 1, siblings.indexOf(&bar));

    bar.move(300, 80);
    // Checked without running events: the shadow moves along within the same call.
    EXPECT_EQ(shadow->mapTo(&parent, shadow->capsule().topLeft().toPoint()), bar.pos());
    bar.hide();
    EXPECT_FALSE(shadow->isVisible());
    bar.show();
    EXPECT_TRUE(shadow->isVisible());

    // It fades with the bar.
    WidgetOpacity::set(bar, 0.3);
    // Queued events are run before the first fade is read; the second one is read straight away.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(shadow->opacity(), 0.3);
    WidgetOpacity::set(bar, 0.7);
    EXPECT_DOUBLE_EQ(shadow->opacity(), 0.7);
}

TEST_F(FanControlBarTest, ThePillShowsItsTitleAsWrittenAndShrinksALongOneOnlySoFar)
{
    FanFolderPill pill(scheduler);
    EXPECT_EQ(pill.size(), QSize(137, 31));
    // Markup and the ampersand must stay plain characters, neither formatted nor taken for a
    // shortcut.
    pill.setTitle(u"A & <b>B</b>"_s);
    EXPECT_EQ(pill.title(), u"A & <b>B</b>"_s);
    EXPECT_EQ(pill.accessibleName(), u"A & <b>B</b>"_s);
    pill.setTitle(u"Work"_s);
    EXPECT_DOUBLE_EQ(pill.titleScale(), 1);

    pill.setTitle(u"Quarterly planning and everything after it"_s);
    // A title far too long stops at the smallest scale instead of shrinking until it fits.
    EXPECT_DOUBLE_EQ(pill.titleScale(), FanFolderPill::minimumTitleScale);
}

TEST_F(FanControlBarTest, TheEmptyStateCardSaysWhyAndOffersWhatFits)
{
    FanEmptyStateCard card(scheduler, &parent);
    // Searching decides first: while it is on, only Clear Search is offered, even where a new note
    // would be possible. Without a search, New Note depends on the second flag alone.
    const struct
    {
        bool searching;
        bool offersNewNote;
        QString symbol;
        QString message;
        bool clearSearch;
        bool newNote;
    } cases[] = {
        {false, false, u"tray"_s, u"No notes to show"_s, false, false},
        {false, true, u"tray"_s, u"No notes to show"_s, false, true},
        {true, true, u"magnifyingglass"_s, u"No notes found"_s, true, false},
        {true, false, u"magnifyingglass"_s, u"No notes found"_s, true, false},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.message.toStdString());
        card.setContent(example.searching, example.offersNewNote);
        EXPECT_EQ(card.symbolName(), example.symbol);
        EXPECT_EQ(card.message(), example.message);
        // isHidden tells what the card asked for. The parent is never shown here, so isVisible
        // would be false for both buttons in every case.
        EXPECT_EQ(!card.clearSearchButton().isHidden(), example.clearSearch);
        EXPECT_EQ(!card.newNoteButton().isHidden(), example.newNote);
    }
    EXPECT_EQ(card.clearSearchButton().text(), u"Clear Search"_s);
    EXPECT_EQ(card.newNoteButton().text(), u"New Note"_s);
    // Neither button takes the keyboard focus when clicked.
    EXPECT_EQ(card.clearSearchButton().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(card.newNoteButton().focusPolicy(), Qt::NoFocus);
}

TEST_F(FanControlBarTest, TheEmptyStateCardRisesOnASpringAndDropsAtOnce)
{
    FanEmptyStateCard card(scheduler, &parent);
    card.resize(970, 452);
    parent.show();
    // Centred, the face of 342 in 452 rests at y 55. Before rising it waits 60 lower, at 115, and
    // fully transparent.
    const int restingY = (452 - 342) / 2;
    EXPECT_EQ(card.face().size(), QSize(252, 342));
    EXPECT_EQ(card.face().x(), (970 - 252) / 2);
    EXPECT_EQ(card.face().y(), restingY + 60);
    EXPECT_DOUBLE_EQ(WidgetOpacity::of(card.face()), 0);

    card.setRisen(true);
    // A tenth of a second in, the spring is under way and the face has left its low place.
    scheduler.advanceSeconds(0.1);
    EXPECT_GT(card.riseProgress(), 0);
    EXPECT_LT(card.face().y(), restingY + 60);
    scheduler.advanceSeconds(2);
    // Exactly 1, not merely close: the spring must end on its target, or the face could stay a
    // pixel off.
    EXPECT_DOUBLE_EQ(card.riseProgress(), 1);
    EXPECT_EQ(card.face().y(), restingY);
    EXPECT_DOUBLE_EQ(WidgetOpacity::of(card.face()), 1);

    card.setRisen(false);
    // The clock is not advanced after the drop, so these values show that it takes no time.
    EXPECT_DOUBLE_EQ(card.riseProgress(), 0);
    EXPECT_EQ(card.face().y(), restingY + 60);

    // Under Reduce Motion it never moves: it only shows or goes.
    AccessibilitySettings::setReduceMotion(true);
    // The face is still 60 low from the drop before, and now reaches its resting place without any
    // time passing.
    card.setRisen(true);
    EXPECT_DOUBLE_EQ(card.riseProgress(), 1);
    EXPECT_EQ(card.face().y(), restingY);
    card.setRisen(false);
    // Here lies the difference from the drop above: the face stays at 55 and only its opacity goes
    // to 0.
    EXPECT_EQ(card.face().y(), restingY);
    EXPECT_DOUBLE_EQ(WidgetOpacity::of(card.face()), 0);
}
