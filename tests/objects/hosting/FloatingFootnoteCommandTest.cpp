/*
 * Checks the command that inserts a footnote for the selected object or opens the one it has.
 * BalloonFootnotes stands in for the note's footnotes and records the ids it made and the balloons
 * it was asked to show, so the tests can tell opening from creating. A true result means the
 * command was dealt with here; false leaves it to the text.
 */
#include "TestObjectViews.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/media/FloatingImage.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/text/FloatingTextBoxView.h"

#include <gtest/gtest.h>

namespace {

// Footnotes that can be made and remember which balloons were opened.
class BalloonFootnotes final : public FloatingFootnotes
{
public:
    // Hands out a new id on each call and keeps it, so a test can compare the id stored in the
    // record with the one made.
    std::optional<QUuid> createFootnote() override
    {
        made.append(QUuid::createUuid());
        return made.last();
    }
    void removeFootnote(const QUuid &) override {}
    void presentBalloon(const QUuid &id) override { shown.append(id); }
    void dismissBalloonIfShowing(const QUuid &) override {}

    QList<QUuid> made;
    QList<QUuid> shown;
};

FloatingTextBox textBox(std::optional<QUuid> footnote)
{
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.footnoteID = footnote;
    return box;
}

} // namespace

// The balloon is put off: nothing is shown when the command returns, and running what is due on
// the scheduler opens it. Opening changes no record, so there must be nothing to undo.
TEST(FloatingFootnoteCommandTest, AnExistingFootnoteOpensOnceTheCommandIsDone)
{
    HostingFixture f;
    BalloonFootnotes footnotes;
    f.host().setFootnotes(&footnotes);
    const QUuid footnote = QUuid::createUuid();
    const FloatingTextBox box = textBox(footnote);
    f.host().slotFor<FloatingTextBox, FloatingTextBoxView>().reload({box});
    f.host().select(FloatingKind::textBox, box.id);

    EXPECT_TRUE(floatingSelection(*f.view).insertOrOpenFootnoteForSelection());
    EXPECT_TRUE(footnotes.shown.isEmpty());
    f.scheduler.runDue();
    EXPECT_EQ(footnotes.shown, QList<QUuid>({footnote}));
    EXPECT_TRUE(footnotes.made.isEmpty());
    EXPECT_FALSE(f.undo().canUndo());
}

TEST(FloatingFootnoteCommandTest, AnObjectWithoutOneGetsANewFootnoteAsOneStep)
{
    HostingFixture f;
    BalloonFootnotes footnotes;
    f.host().setFootnotes(&footnotes);
    const FloatingTextBox box = textBox(std::nullopt);
    auto &boxes = f.host().slotFor<FloatingTextBox, FloatingTextBoxView>();
    boxes.reload({box});
    f.host().select(FloatingKind::textBox, box.id);

    EXPECT_TRUE(floatingSelection(*f.view).insertOrOpenFootnoteForSelection());
    endHostingUndoStep();
    ASSERT_EQ(footnotes.made.size(), 1);
    // The new id has to be stored in the box, and the balloon opened has to be that same
    // footnote's.
    EXPECT_EQ(boxes.record(box.id)->footnoteID, footnotes.made.first());
    EXPECT_EQ(footnotes.shown, footnotes.made);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Footnote"));
    f.undo().undo();
    // Undo takes the link out of the box again.
    EXPECT_FALSE(boxes.record(box.id)->footnoteID);
}

// Goes through three cases that return false: a clicker, an image without a live view, and no
// selection. None of them may create a footnote on the way, which the last check covers for all
// three.
TEST(FloatingFootnoteCommandTest, KindsWithoutFootnotesAndViewlessImagesLeaveItToTheText)
{
    HostingFixture f;
    BalloonFootnotes footnotes;
    f.host().setFootnotes(&footnotes);
    const FloatingClicker clicker = testClicker(20, 20);
    f.slot->reload({clicker});
    f.host().select(FloatingKind::clicker, clicker.id);
    EXPECT_FALSE(floatingSelection(*f.view).insertOrOpenFootnoteForSelection());

    FloatingImage image;
    image.id = QUuid::createUuid();
    // An image slot without views.
    f.host().installSlot(std::make_unique<FloatingKindSlot<FloatingImage>>(
        f.host().context(), floatingKindTraits<FloatingImage>()));
    // Record and selection are in order here, so the lack of a view is what decides.
    f.host().slotFor<FloatingImage>().reload({image});
    f.host().select(FloatingKind::image, image.id);
    EXPECT_FALSE(floatingSelection(*f.view).insertOrOpenFootnoteForSelection())
        << "no live image view";

    deselectAllFloatingObjects(*f.view);
    EXPECT_FALSE(floatingSelection(*f.view).insertOrOpenFootnoteForSelection());
    EXPECT_TRUE(footnotes.made.isEmpty());
}
