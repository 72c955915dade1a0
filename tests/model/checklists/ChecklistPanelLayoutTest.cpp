/*
 * Compares the panel's geometry with numbers worked out by hand. A Panel collects the inputs, its
 * layout() hands them to ChecklistPanelLayout::compute with a FixedMeasurer, and the tests read
 * the returned rectangles. The fake measurer ignores the font, so a text's height depends on its
 * length and width alone and the expected values hold on any machine. The static helpers for
 * visible items and fonts are called directly. The last test uses the standard measurer with a
 * real font, so it can assert only bounds.
 */
#include "model/checklists/ChecklistPanelLayout.h"
#include "model/checklists/TextMeasurer.h"
#include "model/inline/InlineChecklist.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFont>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Every font: ascent 12, descent 4, cap height 10 (line height 16); every character 8 points
// wide, broken anywhere, so a text's height is known from its length.
class FixedMeasurer final : public TextMeasurer
{
public:
    Metrics metrics(const QFont &) const override { return {12, 4, 0, 10}; }
    // The line count is rounded up: 40 characters are 320 points, and 320 / 112 = 2.86 gives 3
    // lines, 48 points high.
    double wrappedHeight(const QString &text, const QFont &, double width) const override
    {
        // An empty text measures 0 here, so the one-line height that the tests expect of an empty
        // row has to come from the layout.
        if (text.isEmpty())
            return 0;
        // The lower bound of 1 keeps a zero or negative width from dividing by zero or giving a
        // negative height. Dividing by a double keeps the fraction that ceil needs.
        return 16 * std::ceil(text.size() * 8 / std::max(width, 1.0));
    }
};

InlineChecklistItem item(const QString &text, int indent = 0)
{
    InlineChecklistItem made = InlineChecklistItem::make(text);
    made.indent = indent;
    return made;
}

// The defaults describe an empty, untitled panel at scale 1, so a test sets only what it is about.
// Nothing is kept between calls: after changing a field, call layout() again to see the effect.
struct Panel
{
    QList<InlineChecklistItem> items;
    bool showsTitle = false;
    QSet<QUuid> reminders;
    double width = 220;
    double scale = 1;
    QFont font = Fonts::system(15);

    ChecklistPanelLayout layout() const
    {
        // The temporary measurer lives until the end of this full expression, so it outlasts the
        // compute call.
        return ChecklistPanelLayout::compute(
            {items, font, showsTitle, nullptr, reminders, width, scale, 1}, FixedMeasurer());
    }
};

} // namespace

TEST(ChecklistPanelLayoutTest, AnEmptyPanelIsHeldToItsMinimumWidthWithTheMenuInTheFooter)
{
    Panel panel;
    // Below the minimum on purpose: the result has to widen to 220.
    panel.width = 100;
    const ChecklistPanelLayout layout = panel.layout();

    EXPECT_EQ(layout.width, 220);
    // 7 above the footer, 40 for the footer and 4 below it.
    EXPECT_EQ(layout.height, 51);
    EXPECT_TRUE(layout.rows.isEmpty());
    EXPECT_FALSE(layout.titleRect);
    EXPECT_FALSE(layout.titleTextRect);
    EXPECT_EQ(layout.footerRect, Rect(0, 7, 220, 40));
    // The right edge is at 182 + 26 = 208, which leaves 12 points to the panel's edge. Vertically
    // the button's middle is 29, 2 past the footer's own middle of 27.
    EXPECT_EQ(layout.menuButtonRect, Rect(182, 16, 26, 26));
}

TEST(ChecklistPanelLayoutTest, ATitleRowCentresItsCapitalsAndTakesTheMenuButton)
{
    Panel panel;
    panel.showsTitle = true;
    const ChecklistPanelLayout layout = panel.layout();

    // 13 + line height 16 + 10.
    EXPECT_EQ(layout.titleRect, Rect(0, 0, 220, 39));
    // 19.5 is the middle of the 39-point row. The middle of the capitals lies 12 − 10 / 2 = 7
    // below the top of the text, so the text starts at 12.5. It ends at 22 + 152 = 174, 8 short of
    // the menu button.
    EXPECT_EQ(layout.titleTextRect, Rect(22, 19.5 - (12 - 5), 152, 16));
    EXPECT_EQ(layout.menuButtonRect, Rect(182, 6.5, 26, 26));
    // With a title the footer follows it directly; the 7 points above the footer of an untitled
    // panel are gone.
    EXPECT_EQ(layout.footerRect, Rect(0, 39, 220, 40));
    EXPECT_EQ(layout.height, 39 + 44);
}

TEST(ChecklistPanelLayoutTest, APlainRowPlacesItsBoxOnTheFirstLinesCapitals)
{
    Panel panel;
    panel.items = {item(QString()), item(QString(40, u'x'))};
    const ChecklistPanelLayout layout = panel.layout();
    ASSERT_EQ(layout.rows.size(), 2);

    // Box 24 (cap height 11 at least, + 13); text from 22 + 24 + 22; 220 − 30 − 10 − 68 wide.
    const ChecklistPanelItemLayout &empty = layout.rows.at(0);
    // 7 is the space above the rows and 14 the row's own padding. The 24-point box is taller than
    // the 16-point line, so the text moves down by half the difference, 4.
    EXPECT_EQ(empty.textRect, Rect(68, 7 + 14 + 4, 112, 16)) << "an empty text is one line";
    // The centre is x 22 + 24 / 2 = 34 and y 25 + 12 − 5 = 32, the middle of the capitals. The
    // rectangle is half a point smaller than the 24 points reserved for it.
    EXPECT_EQ(empty.boxRect, Rect(34 - 11.75, 32 - 11.75, 23.5, 23.5));
    EXPECT_EQ(empty.itemMenuButtonRect, Rect(190, 23, 18, 18));
    // Twice the padding of 14 plus the box's 24, since the single line of text is shorter than the
    // box.
    EXPECT_EQ(empty.rowRect, Rect(0, 7, 220, 52));
    EXPECT_FALSE(empty.ringRect);
    EXPECT_FALSE(empty.disclosureRect);

    // 320 points of text in 112 wrap to three lines; the box stays on the first.
    const ChecklistPanelItemLayout &wrapped = layout.rows.at(1);
    // At 48 points the text is taller than the box, so it starts right after the padding without
    // the extra 4.
    EXPECT_EQ(wrapped.textRect, Rect(68, 59 + 14, 112, 48));
    EXPECT_EQ(wrapped.boxRect.midY(), 73 + 12 - 5);
    EXPECT_EQ(wrapped.rowRect, Rect(0, 59, 220, 28 + 48));
    EXPECT_EQ(layout.footerRect.y(), 59 + 76);
}

TEST(ChecklistPanelLayoutTest, AReminderNarrowsTheTextByItsBadge)
{
    Panel panel;
    panel.items = {item(u"a"_qs)};
    const double plainWidth = panel.layout().rows.at(0).textRect.width();
    // Reminders are matched by item id, so the id is read from the item already in the panel;
    // another call to item() would not stand for the same row.
    panel.reminders = {panel.items.at(0).id};
    const ChecklistPanelItemLayout row = panel.layout().rows.at(0);

    // The badge takes 15 points and a gap of 6 before the item's menu button: 169 + 15 + 6 = 190.
    // The 10-point gap after the text stays as it was.
    EXPECT_EQ(row.textRect.width(), plainWidth - 21);
    // 1.5 is (18 − 15) / 2, which centres the badge on the 18-point button.
    EXPECT_EQ(row.reminderBadgeRect, Rect(169, row.itemMenuButtonRect.y() + 1.5, 15, 15));
}

TEST(ChecklistPanelLayoutTest, SubtasksFollowTheirParentUnlessCollapsed)
{
    Panel panel;
    // The first item is indented with nothing before it to belong to, and the last two follow a
    // real parent, so one list covers both cases.
    panel.items = {item(u"lead"_qs, 1), item(u"parent"_qs), item(u"done"_qs, 1),
                   item(u"open"_qs, 1)};
    panel.items[2].isChecked = true;
    ChecklistPanelLayout layout = panel.layout();
    ASSERT_EQ(layout.rows.size(), 4);

    const ChecklistPanelItemLayout &lead = layout.rows.at(0);
    EXPECT_EQ(lead.indent, 0) << "a subtask before every item is an item";
    EXPECT_FALSE(lead.parentItemID);

    const ChecklistPanelItemLayout &parent = layout.rows.at(1);
    EXPECT_EQ(parent.completedSubtaskCount, 1);
    EXPECT_EQ(parent.subtaskCount, 2);
    // The count takes 44 points and its gaps: 190 − 8 − 44 = 138; text 138 − 8 − 68 wide.
    EXPECT_EQ(parent.subtaskProgressRect->x(), 138);
    EXPECT_EQ(parent.textRect.width(), 62);
    // D = 18 at x 2.
    EXPECT_EQ(parent.disclosureRect->size, (Size{18, 18}));
    // The disclosure ends at x 20, within the 22 points before the box, so it takes no width from
    // the text.
    EXPECT_EQ(parent.disclosureRect->x(), 2);

    const ChecklistPanelItemLayout &subtask = layout.rows.at(2);
    EXPECT_EQ(subtask.parentItemID, panel.items.at(1).id);
    EXPECT_EQ(subtask.indent, 1);
    // One indent step adds 28, and the gap between box and text shrinks from 22 to 18.04, so the
    // text starts at 92.04.
    EXPECT_EQ(subtask.textRect.x(), 22 + 28 + 24 + 22 * 0.82);

    panel.items[1].subtasksCollapsed = true;
    // lead, parent and subtask refer to rows of the old layout. They must not be read after this
    // assignment, which is why the checks below go through layout.rows again.
    layout = panel.layout();
    ASSERT_EQ(layout.rows.size(), 2);
    EXPECT_TRUE(layout.rows.at(1).subtasksCollapsed);
    EXPECT_TRUE(layout.rows.at(1).disclosureRect);
    // The count covers the hidden subtasks too; collapsing changes which rows exist, not what the
    // parent reports.
    EXPECT_EQ(layout.rows.at(1).subtaskCount, 2);
    // The id list has to agree with the rows of the layout, in the same order.
    EXPECT_EQ(ChecklistPanelLayout::visibleItemIDs(panel.items),
              (QList<QUuid>{panel.items.at(0).id, panel.items.at(1).id}));
}

TEST(ChecklistPanelLayoutTest, ACrampedParentKeepsItsDisclosureButShowsNoCount)
{
    Panel panel;
    panel.scale = 2;
    panel.items = {item(u"parent"_qs), item(u"child"_qs, 1)};
    const ChecklistPanelItemLayout parent = panel.layout().rows.at(0);

    // A missing count rectangle means only that there was no room. Whether an item has subtasks is
    // told by subtaskCount, which is still 1.
    EXPECT_FALSE(parent.subtaskProgressRect);
    EXPECT_TRUE(parent.disclosureRect);
    EXPECT_EQ(parent.subtaskCount, 1);
}

TEST(ChecklistPanelLayoutTest, AProgressRowStacksTextAndSubtitleBesideItsSteppers)
{
    Panel panel;
    panel.items = {item(u"run"_qs)};
    panel.items[0].progressEnabled = true;
    panel.items[0].progressType = ChecklistProgressType::goalCount;
    const ChecklistPanelItemLayout row = panel.layout().rows.at(0);

    // The controls are placed from the right edge inwards: plus at 156, minus at 124, and the text
    // then ends 12 before the minus button.
    EXPECT_EQ(row.plusButtonRect->x(), 220 - 30 - 8 - 26);
    EXPECT_EQ(row.minusButtonRect->x(), 156 - 6 - 26);
    EXPECT_EQ(row.ringRect, row.boxRect);
    // The box grows by 7 to carry the ring, yet the text still starts at 68, as the width on the
    // next line shows.
    EXPECT_EQ(row.boxRect.width(), 24 + 7);
    EXPECT_EQ(row.textRect.width(), 124 - 12 - 68);
    EXPECT_EQ(row.subtitleRect->y(), row.textRect.maxY() + 1);
    EXPECT_EQ(row.plusButtonRect->midY(), row.boxRect.midY());
    // The stack of text, 1-point gap and subtitle sets the height here, not the 31-point box.
    EXPECT_EQ(row.rowRect.height(), 28 + row.textRect.height() + 1 + row.subtitleRect->height());
}

TEST(ChecklistPanelLayoutTest, TheFirstShownItemOffersTheTitleOnlyWhileNoneIsShown)
{
    const QList<InlineChecklistItem> items{item(u"a"_qs), item(u"b"_qs)};
    EXPECT_TRUE(ChecklistPanelLayout::isFirstVisibleItemWithoutTitle(false, items[0].id, items));
    EXPECT_FALSE(ChecklistPanelLayout::isFirstVisibleItemWithoutTitle(true, items[0].id, items));
    EXPECT_FALSE(ChecklistPanelLayout::isFirstVisibleItemWithoutTitle(false, items[1].id, items));
    // An empty list has no first item, so the answer is false even for a valid id.
    EXPECT_FALSE(ChecklistPanelLayout::isFirstVisibleItemWithoutTitle(false, items[0].id, {}));
}

TEST(ChecklistPanelLayoutTest, FontsDropBoldAndKeepTheirFloors)
{
    QFont bold = Fonts::system(20, QFont::Bold);
    const QFont row = ChecklistPanelLayout::rowFont(bold, 0.4);
    EXPECT_FALSE(row.bold());
    EXPECT_EQ(row.pixelSize(), 8);
    // Scale 2 is five times scale 0.4, but the title goes only from 10 to 31 pixels, so the
    // smaller size is held up by its floor. The row's 8 is just 20 × 0.4.
    EXPECT_EQ(ChecklistPanelLayout::titleFont(bold, 0.4).pixelSize(), 10);
    EXPECT_EQ(ChecklistPanelLayout::titleFont(bold, 2).pixelSize(), 31);
}

TEST(ChecklistPanelLayoutTest, TheStandardMeasurerWrapsLongTextByWord)
{
    const QFont font = Fonts::system(15);
    const TextMeasurer &measurer = TextMeasurer::standard();
    const double line = measurer.metrics(font).lineHeight();
    EXPECT_GT(line, 0);
    EXPECT_EQ(measurer.wrappedHeight(QString(), font, 100), 0);
    const double one = measurer.wrappedHeight(u"word"_qs, font, 400);
    const double many = measurer.wrappedHeight(QString(u"word "_qs).repeated(40), font, 100);
    // One point of slack, because the measured height and the font's line height may be rounded
    // differently.
    EXPECT_GE(one, line - 1);
    // Eight times the height means that no more than about five of the 40 words fit on a line of
    // 100 points.
    EXPECT_GE(many, 8 * one);
}
