/*
 * Covers how font sizes follow the note's base size. Runs get an explicit size and sometimes a
 * stored scale, then the base is changed and the sizes are read back. The stored scale lets
 * repeated changes return to the first size without rounding drift, but it counts only as long as
 * it still matches the size of the run. The remaining tests cover detecting a base, heading sizes
 * and a size change without a selection.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/FontCommands.h"
#include "editor/formatting/NoteTextDefaults.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/HeadingRun.h"

#include <QtGui/QTextDocument>
#include <gtest/gtest.h>

namespace {

// Gives a range an explicit size and, when given, a stored scale.
void size(TextViewFixture &f, qsizetype location, qsizetype length, double points,
          std::optional<double> scale = std::nullopt)
{
    QTextCursor cursor(f.view->document());
    cursor.setPosition(int(location));
    cursor.setPosition(int(location + length), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    TextFormats::setPointSize(format, points);
    if (scale)
        TextFormats::set(format, TextAttribute::FontScale, *scale);
    // Merging changes only the properties that are set here, so without a scale argument a stored
    // one stays as it is.
    cursor.mergeCharFormat(format);
}

double pointsAt(const TextViewFixture &f, qsizetype index)
{
    return f.formatAt(index).fontPointSize();
}

} // namespace

TEST(TextSizeTest, ANewBaseSizeRescalesRunsByTheirScale)
{
    TextViewFixture f;
    f.type(QStringLiteral("Heading\nbody text"));
    f.view->setBaseFontSize(14);
    f.view->noteTextDefaults().setFontScaleBase(14);
    // 14 * 1.6 is 22.4, which is stored as 22, so size and scale agree only after rounding. The
    // body text in the next line gets no scale of its own.
    size(f, 0, 7, 22, 1.6);
    size(f, 8, 9, 14);

    // 20 * 1.6 gives 32. Measuring 22 / 14 anew would give about 31.4, so the result shows that
    // the stored scale was used.
    f.view->fontCommands().applyBaseFontSize(20);
    EXPECT_EQ(pointsAt(f, 2), 32);
    EXPECT_EQ(pointsAt(f, 10), 20);
    f.view->fontCommands().applyBaseFontSize(14);
    EXPECT_EQ(pointsAt(f, 2), 22);
    EXPECT_EQ(pointsAt(f, 10), 14);
}

TEST(TextSizeTest, ARunResizedByHandIsMeasuredAgain)
{
    TextViewFixture f;
    f.type(QStringLiteral("big"));
    f.view->setBaseFontSize(15);
    f.view->noteTextDefaults().setFontScaleBase(15);
    size(f, 0, 3, 30, 1.0); // stale: its scale no longer gives its size
    // 30 on a base of 15 is a scale of 2, not the stored 1.0, so the run must become 20 * 2 = 40
    // instead of 20.
    f.view->fontCommands().applyBaseFontSize(20);
    EXPECT_EQ(pointsAt(f, 1), 40);
}

TEST(TextSizeTest, RescalingClampsButKeepsTheScale)
{
    TextViewFixture f;
    f.type(QStringLiteral("twice"));
    f.view->setBaseFontSize(15);
    f.view->noteTextDefaults().setFontScaleBase(15);
    size(f, 0, 5, 30, 2.0);
    // 30 * 2.0 would be 60 and is held at 50. The scale must stay 2.0, since one measured from the
    // clamped size would lead back to 25 and not to 30.
    f.view->fontCommands().applyBaseFontSize(30);
    EXPECT_EQ(pointsAt(f, 1), 50);
    f.view->fontCommands().applyBaseFontSize(15);
    EXPECT_EQ(pointsAt(f, 1), 30);
}

TEST(TextSizeTest, TheReferenceBaseIsTheMostUsedSize)
{
    TextViewFixture f;
    // Sizes are weighed by the number of characters: 300 at 12 points outweigh 40 at 18. The 16
    // passed along isn't the answer in either case.
    f.type(QString(300, u'a') + QString(40, u'b'));
    size(f, 0, 300, 12);
    size(f, 300, 40, 18);
    EXPECT_EQ(FontCommands::detectFontScaleBase(*f.view->document(), 16), 12);

    TextViewFixture even;
    even.type(QString(100, u'a') + QString(100, u'b'));
    size(even, 0, 100, 18);
    size(even, 100, 100, 12);
    EXPECT_EQ(FontCommands::detectFontScaleBase(*even.view->document(), 16), 12)
        << "equally used: the smaller";
}

TEST(TextSizeTest, HeadingSizesFollowTheBase)
{
    // The first argument is the heading level, the second the base size. The results are whole
    // points, and level 1 on a base of 40 gives 50, the same figure that rescaling clamps to
    // above.
    EXPECT_EQ(HeadingRun::pointSize(2, 17), 23);
    EXPECT_EQ(HeadingRun::pointSize(1, 40), 50);
    EXPECT_EQ(HeadingRun::pointSize(3, 18), 21);
}

TEST(TextSizeTest, ChangeTextSizeWithoutATargetChangesNothing)
{
    TextViewFixture f;
    f.type(QStringLiteral("abc"));
    // Closes the step of the typing before the steps are counted, so that an unwanted size change
    // couldn't hide inside it.
    endUndoStep();
    const int steps = noteHistory(*f.view).stepCount();
    f.view->fontCommands().applyFontSizeToSelection(30);
    EXPECT_EQ(noteHistory(*f.view).stepCount(), steps);
    // The caret stands after the text with nothing selected, so the existing characters must keep
    // their size.
    EXPECT_NE(pointsAt(f, 1), 30);
}
