/*
 * Follows a table's caption from opening its field to the stored record. Return or losing the
 * keyboard stores the text, Escape drops it, and a storing sweep saves it but keeps the field
 * open. The undo step is named after the change from the old caption to the new one. A band of 20
 * points is added to the layout while there is a caption or one is being edited, and the view's
 * minimum height of 56 applies to the sum.
 */
#include "TableViewFixture.h"
#include "editor/textview/reach/TextViewObjectCommands.h"

#include <QtWidgets/QLineEdit>

namespace {

class TableCaptionTest : public TableViewTest
{
protected:
    // Replaces the whole text, then sends the ending key to the field itself, so the test shows
    // whether the field keeps that key from the note.
    void typeCaption(FloatingTableView &view, const QString &caption, Qt::Key ending)
    {
        view.beginCaptionEditing();
        QLineEdit *field = view.captionEditor();
        field->setText(caption);
        QTest::keyClick(field, ending);
    }
};

TEST_F(TableCaptionTest, ACaptionIsAddedEditedAndRemovedAsOneStepEach)
{
    const FloatingTable table = textTable({"A"}, 2);
    FloatingTableView &view = show(table);
    const double plain = view.frame().height();
    // The white space around the caption is cut before it is stored.
    typeCaption(view, QStringLiteral("  Guests \n"), Qt::Key_Return);
    EXPECT_EQ(storedTable(table.id).caption, "Guests");
    EXPECT_EQ(lastStepName(), "Add Caption");
    EXPECT_FALSE(view.isEditingCaption());
    EXPECT_EQ(view.frame().height(), plain + 20);

    typeCaption(view, QStringLiteral("Guests 2024"), Qt::Key_Return);
    EXPECT_EQ(lastStepName(), "Edit Caption");
    // Nothing is left after cutting the blanks, so the caption becomes unset rather than an empty
    // text, and its band goes.
    typeCaption(view, QStringLiteral("   "), Qt::Key_Return);
    EXPECT_EQ(storedTable(table.id).caption, std::nullopt);
    EXPECT_EQ(lastStepName(), "Remove Caption");
    EXPECT_EQ(view.frame().height(), plain);
}

TEST_F(TableCaptionTest, EscapeAndAnUnchangedCaptionRecordNothingButFitTheView)
{
    FloatingTable table = textTable({"A"}, 2);
    table.caption = QStringLiteral("Kept");
    FloatingTableView &view = show(table);
    const double height = view.frame().height();
    typeCaption(view, QStringLiteral("Dropped"), Qt::Key_Escape);
    EXPECT_EQ(storedTable(table.id).caption, "Kept");
    typeCaption(view, QStringLiteral("Kept"), Qt::Key_Return);
    // Closes any open step, so that one recorded by mistake would show up in canUndo().
    endHostingUndoStep();
    // Nothing recorded, and the keys never reached the note's text.
    EXPECT_FALSE(undo().canUndo());
    EXPECT_TRUE(textEditOf(*text).toPlainText().isEmpty());
    EXPECT_EQ(view.frame().height(), height);

    // A table without a caption reserves the band only while it is edited.
    FloatingTable bare = textTable({"A"}, 2);
    FloatingTableView &other = show(bare);
    const double before = other.frame().height();
    other.beginCaptionEditing();
    EXPECT_EQ(other.frame().height(), before + 20);
    other.endCaptionEditing(false);
    EXPECT_EQ(other.frame().height(), before);
}

TEST_F(TableCaptionTest, BeginningTwiceKeepsTheFieldAndLosingTheKeyboardStoresIt)
{
    const FloatingTable table = textTable({"A"}, 2);
    FloatingTableView &view = show(table);
    view.beginCaptionEditing();
    view.captionEditor()->setText(QStringLiteral("typed"));
    // Beginning again must not fill the field from the record, which would wipe what was typed.
    view.beginCaptionEditing();
    EXPECT_EQ(view.captionEditor()->text(), "typed");
    EXPECT_TRUE(view.captionEditor()->isVisible());
    // The field lies 4 points under the card, 16 high.
    const QRectF field =
        QRectF(view.captionEditor()->geometry()).translated(-view.frameInWidget().topLeft());
    // The total height includes the band of 20, so the card ends 20 above it. The gap of 4 and the
    // field's 16 fill the band. The tolerance is there because a widget's geometry is in whole
    // pixels.
    EXPECT_NEAR(field.top(), view.currentLayout().totalSize.height() - 20 + 4, 1);
    EXPECT_EQ(field.height(), 16);
    // Moving the focus to the note's text is what ends the editing here; no key is pressed.
    textEditOf(*text).setFocus();
    EXPECT_FALSE(view.isEditingCaption());
    EXPECT_EQ(storedTable(table.id).caption, "typed");
}

TEST_F(TableCaptionTest, AStoringSweepKeepsTheCaptionFieldOpen)
{
    const FloatingTable table = textTable({"A"}, 2);
    FloatingTableView &view = show(table);
    view.beginCaptionEditing();
    view.captionEditor()->setText(QStringLiteral("Draft"));
    finishFloatingObjectEdits(*text, false, false);
    EXPECT_EQ(storedTable(table.id).caption, "Draft");
    EXPECT_TRUE(view.isEditingCaption());
    // The stored draft is already a named step, although the editing goes on.
    EXPECT_EQ(lastStepName(), "Add Caption");
}

TEST_F(TableCaptionTest, CaptionEditingOnAShortTableStillGivesAView56High)
{
    FloatingTable table = textTable({"A"}, 1);
    table.style.showsHeader = false;
    table.style.compact = true;
    FloatingTableView &view = show(table);
    view.beginCaptionEditing();
    // The layout stays under 56 even with the caption band in it, so the band does not add to the
    // minimum.
    EXPECT_LT(view.currentLayout().totalSize.height(), 56);
    EXPECT_EQ(view.frame().height(), 56);
}

} // namespace
