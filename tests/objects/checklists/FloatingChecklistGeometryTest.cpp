/*
 * Checks the geometry of a floating checklist panel: when its layout is computed again, how its
 * frame is held to the text column, which rectangle it reports for an item and how it refits after
 * a font change. A test loads a record through the fixture, changes the frame, the font or the
 * mouse state, and reads the panel back. Text is measured with fixed character widths, so line
 * counts follow by arithmetic and do not depend on installed fonts.
 */
#include "FloatingChecklistFixture.h"
#include "editor/formatting/FontCommands.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewFontCommands.h"
#include "model/appearance/fonts/NoteFontChoice.h"
#include "objects/tables/TableHostingReach.h"

#include <QtGui/QTextCursor>
#include <gtest/gtest.h>

namespace {

using ChecklistPanelGeometryTest = ChecklistPanelFixture;

// As FixedChecklistMeasurer, but a character is 8 points wide only in one family, 12 in any
// other.
class FaceChecklistMeasurer final : public TextMeasurer
{
public:
    explicit FaceChecklistMeasurer(QString narrowFamily) : m_narrowFamily(std::move(narrowFamily))
    {}
    Metrics metrics(const QFont &) const override { return {12, 4, 0, 10}; }
    double wrappedHeight(const QString &text, const QFont &font, double width) const override
    {
        if (text.isEmpty())
            return 0;
        const double advance = font.family() == m_narrowFamily ? 8 : 12;
        // At a width of 160, twenty characters take 20 * 8 / 160 = 1 line, 16 points high, in the
        // narrow family; in another, 20 * 12 / 160 = 1.5 is rounded up to 2 lines, 32 points. The
        // lower bound of 1 keeps the division defined for a width of zero.
        return 16 * std::ceil(double(text.size()) * advance / std::max(width, 1.0));
    }

private:
    QString m_narrowFamily;
};

} // namespace

TEST_F(ChecklistPanelGeometryTest, TheLayoutIsCachedPerWidthAndContentAndNeverNarrowerThan220)
{
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs, u"b"_qs}));
    // Read after the load, so that layouts computed while loading stay out of the comparison.
    const int computed = panel.layoutComputations();
    panel.layout();
    panel.hitTargetAt({10, 10});
    EXPECT_EQ(panel.layoutComputations(), computed) << "asked again, computed once";
    Rect frame = panel.frame();
    panel.setFrame({frame.minX(), frame.minY(), frame.width() + 0.4, frame.height()});
    panel.layout();
    EXPECT_EQ(panel.layoutComputations(), computed) << "less than half a point keeps it";
    // 150 is under the minimum, so the layout is computed once more, at 220 and not at the frame's
    // width.
    panel.setFrame({frame.minX(), frame.minY(), 150, frame.height()});
    EXPECT_EQ(panel.layout().width, 220);
    EXPECT_EQ(panel.layoutComputations(), computed + 1);
}

TEST_F(ChecklistPanelGeometryTest, TheFrameIsKeptWithinTheTextColumnExceptDuringAGesture)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    checklist.x = -300;
    checklist.y = -300;
    checklist.width = 5000;
    FloatingChecklistView &panel = load(checklist);
    const double inset = textInsetOf(*view).width();
    // The panel reaches 9 points past the column on both sides, hence the 18 added to the width:
    // 616 for the fixture's column of 598, which is under the 720 limit.
    EXPECT_EQ(panel.frame().minX(), inset - 9);
    EXPECT_EQ(panel.frame().width(), std::min(layoutWidthOf(*view) + 18, 720.0));
    EXPECT_GE(panel.frame().minY(), -8 - 7);
    EXPECT_EQ(panel.record().x, -300) << "the record keeps what it holds";

    // The press lands 4 points inside the body's right edge and the move goes 44 points to the
    // right, which starts the gesture.
    press(panel, {panel.bodyWidth() - 4, 30});
    mouse(QEvent::MouseMove, inViewport(panel, {panel.bodyWidth() + 40, 30}), Qt::LeftButton);
    ASSERT_TRUE(panel.isDragging());
    EXPECT_FALSE(panel.clampFrameToTextView()) << "a gesture holds the frame";
    mouse(QEvent::MouseButtonRelease, inViewport(panel, {panel.bodyWidth() + 40, 30}),
          Qt::NoButton);
}

TEST_F(ChecklistPanelGeometryTest, ARemindedSubtaskUnderACollapsedParentReportsItsParentsRow)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    InlineChecklistItem child = InlineChecklistItem::make(u"a1"_qs);
    child.indent = 1;
    checklist.items.append(child);
    checklist.items[0].subtasksCollapsed = true;
    FloatingChecklistView &panel = load(checklist);
    const std::optional<Rect> parent = panel.rowRectInSuperview(checklist.items[0].id);
    ASSERT_TRUE(parent);
    EXPECT_EQ(panel.rowRectInSuperview(child.id), parent);
    EXPECT_EQ(parent->minX(), panel.frame().minX());
    EXPECT_EQ(parent->minY(), panel.frame().minY() + row(panel, 0).rowRect.minY());
    EXPECT_EQ(panel.rowRectInSuperview(QUuid::createUuid()), std::nullopt);
}

TEST_F(ChecklistPanelGeometryTest, ANewNoteFontMeasuresTheRowsAgainAndRefitsThePanel)
{
    const FaceChecklistMeasurer faces(noteBaseFont(*view).family());
    // Set before the load so that the first layout is already measured with it.
    hosting.textMeasurer = &faces;
    FloatingChecklistView &panel = load(checklistOf({QString(20, u'w')}));
    // A copy, because row() returns a reference into the panel's layout, which the font change
    // computes anew.
    const ChecklistPanelItemLayout before = row(panel, 0);
    ASSERT_GE(before.textRect.width(), 20 * 8) << "one line in the note's face";
    ASSERT_LT(before.textRect.width(), 20 * 12);
    const double height = panel.frame().height();

    fontCommands(*view).applyNoteFontChoice(NoteFontChoice::forPreset(NoteFontStyle::Serif));
    refreshFloatingObjectAppearance(host());

    const ChecklistPanelItemLayout after = row(panel, 0);
    EXPECT_EQ(after.textRect.height(), 2 * before.textRect.height()) << "two lines in the new";
    EXPECT_GT(panel.frame().height(), height);
    EXPECT_EQ(panel.frame().height(), panel.layout().height) << "the panel fits its rows";
    ChecklistRowTextView *text = panel.itemTextView(before.itemID);
    EXPECT_GE(text->geometry().height(), after.textRect.height());
    QTextCursor typed(text->document());
    // charFormat() describes the character before the cursor, so position 1 reads the first one.
    typed.setPosition(1);
    EXPECT_EQ(typed.charFormat().font().family(), noteBaseFont(*view).family());
}
