/*
 * Drives caption editing on a floating image through keys, mouse, clipboard and the attachment
 * intake, then checks the note's record and the name of the undo step. Typed text lives in an
 * editor on the view until it is committed, and the record changes at that point. Tests close the
 * undo step before reading its name or the step count. Where opening the editor is put off to a
 * later turn, they run the scheduler first.
 */
#include "ImageFixture.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/AppearanceEnums.h"
#include "objects/media/images/ImageCaptionEditor.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <numbers>

TEST(ImageViewCaptionTest, ACaptionIsTypedInPlaceTrimmedAndStoredOnReturn)
{
    ImageFixture f;
    const FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    FloatingImageView *view = f.show(image);
    // Position and height before editing: the field may add height to the frame but must not shift
    // the picture.
    const Point body = view->bodyOriginInParent();
    const double height = view->frame().height();

    view->beginCaptionEditing();
    ImageCaptionEditor *editor = view->captionEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->placeholderText(), QStringLiteral("Caption"));
    EXPECT_EQ(view->bodyOriginInParent(), body) << "the picture does not move";
    EXPECT_GT(view->frame().height(), height) << "room for the field";

    QTest::keyClicks(editor, QStringLiteral(" a "));
    EXPECT_EQ(view->bodyOriginInParent(), body);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(view->isEditingCaption());
    EXPECT_EQ(f.record().caption, QStringLiteral("a"));
    // Closes the open undo step, so that what follows counts as a separate one.
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Add Caption"));

    // The same caption again is no step; Escape keeps the caption and the frame.
    const int steps = f.undo().stepCount();
    // Looked up again by id after the caption was stored, so the test doesn't rely on the earlier
    // pointer.
    view = f.viewOf(image.id);
    // This frame already includes the stored caption; Escape has to bring it back after the longer
    // text was typed.
    const Rect captioned = view->frame();
    view->beginCaptionEditing();
    QTest::keyClick(view->captionEditor(), Qt::Key_Return);
    view->beginCaptionEditing();
    QTest::keyClicks(view->captionEditor(), QStringLiteral("a much longer caption that wraps"));
    QTest::keyClick(view->captionEditor(), Qt::Key_Escape);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);
    EXPECT_EQ(f.record().caption, QStringLiteral("a"));
    EXPECT_EQ(view->frame(), captioned);

    // Only spaces remove it.
    view->beginCaptionEditing();
    // Sets the text directly and commits through the method, without key events. Three spaces trim
    // to nothing, and the record then holds no caption at all, not an empty one.
    view->captionEditor()->setCaptionText(QStringLiteral("   "));
    view->endCaptionEditing(true);
    ImageFixture::endUndoStep();
    EXPECT_FALSE(f.record().caption);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Remove Caption"));
}

TEST(ImageViewCaptionTest, APastedLineBreakIsTrimmedFromTheCaptionLikeSpaces)
{
    ImageFixture f;
    const FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    FloatingImageView *view = f.show(image);
    view->beginCaptionEditing();
    // The line break comes in by paste and so doesn't end the editing as a Return key would. It is
    // removed at commit: " a\n" becomes "a".
    QGuiApplication::clipboard()->setText(QStringLiteral(" a\n"));
    QTest::keyClick(view->captionEditor(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(view->captionEditor(), Qt::Key_Return);
    EXPECT_EQ(f.record().caption, QStringLiteral("a"));
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Add Caption"));
}

TEST(ImageViewCaptionTest, ATurnedImageOffersToStraightenBeforeItTakesACaption)
{
    ImageFixture f;
    f.services->doubleClickAction = ImageDoubleClickAction::AddCaption;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    // An eighth of a turn; a caption needs the image upright.
    image.rotation = std::numbers::pi / 4;
    FloatingImageView *view = f.show(image);
    QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, {}, f.onViewport(*view, {150, 75}));
    // The alert is open but doesn't block, so the double-click has returned and the test can find
    // the box and press its button.
    auto *alert = f.area.findChild<QMessageBox *>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Reset rotation to add a caption?"));
    QPushButton *reset = nullptr;
    for (QAbstractButton *button : alert->buttons())
        if (button->text() == QStringLiteral("Reset Rotation"))
            reset = qobject_cast<QPushButton *>(button);
    ASSERT_NE(reset, nullptr);
    reset->click();
    EXPECT_EQ(f.record().rotation, 0);
    // The rotation is reset at the click, as checked above, while the caption editor opens in
    // scheduled work that has to be run here.
    f.scheduler.runDue();
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Reset Rotation"));
    EXPECT_TRUE(f.viewOf(image.id)->isEditingCaption());
}

TEST(ImageViewCaptionTest, APastedImageOpensItsCaptionAndADroppedOneOnlyWhenAskedTo)
{
    ImageFixture f;
    QMimeData pasted;
    pasted.setData(QStringLiteral("image/png"),
                   ImageFixture::encoded(ImageFixture::halves({80, 40}), "PNG"));
    // No point means a paste; the calls below pass a point, which makes them drops.
    ASSERT_TRUE(f.view->attachmentIntake().attachImageFromPasteboard(pasted, std::nullopt));
    FloatingImageView *view = f.viewOf(f.record().id);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isEditingCaption()) << "on the next turn";
    f.scheduler.runDue();
    EXPECT_TRUE(view->isEditingCaption());
    // The waiting id is cleared once the editor has opened, so it can't open a second time.
    EXPECT_FALSE(f.view->attachmentIntake().pendingCaptionFocusID);

    ASSERT_TRUE(f.view->attachmentIntake().attachImageFromPasteboard(pasted, Point{300, 300}));
    // Runs the scheduler here too, so that a wrongly scheduled editor would have opened before the
    // check.
    f.scheduler.runDue();
    EXPECT_FALSE(f.viewOf(f.record(1).id)->isEditingCaption()) << "dropped, not asked";
    f.services->captionOnDrop = true;
    ASSERT_TRUE(f.view->attachmentIntake().attachImageFromPasteboard(pasted, Point{300, 500}));
    f.scheduler.runDue();
    EXPECT_TRUE(f.viewOf(f.record(2).id)->isEditingCaption());
}

TEST(ImageViewCaptionTest, EndingTheNotesEditsKeepsACaptionBeingTyped)
{
    ImageFixture f;
    FloatingImageView *view = f.show(f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png"));
    view->beginCaptionEditing();
    QTest::keyClicks(view->captionEditor(), QStringLiteral("Trip"));
    // No Return is pressed: ending the edits from the note's side commits the typed text.
    f.view->finishFloatingObjectEdits(true, true);
    EXPECT_FALSE(view->isEditingCaption());
    EXPECT_EQ(f.record().caption, QStringLiteral("Trip"));
}
