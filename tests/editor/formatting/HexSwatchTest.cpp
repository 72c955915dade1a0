/*
 * Checks the colour squares drawn before hex colour codes and the room kept free for them.
 * SwatchFixture inserts the text, clears the history and settles; tests then compare the
 * controller's tokens and reservations with the caret positions and pixels of the view. After a
 * change to the text or its attributes settle() has to run before tokens or room are read.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/InlineHexColorSwatchController.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/NoteDocumentLayout.h"

#include <gtest/gtest.h>

namespace {

// A text view holding `text`, with its swatches refreshed.
struct SwatchFixture : TextViewFixture
{
    // The base class is built first, so the view exists when ensure() attaches the controller to
    // it. The history is emptied after the insertion, so an undo step found later cannot stem from
    // the set-up.
    explicit SwatchFixture(const QString &text)
        : swatches(InlineHexColorSwatchController::ensure(*view))
    {
        QTextCursor(view->document()).insertText(text);
        noteHistory(*view).removeAll();
        settle();
    }

    void settle()
    {
        // Runs the refresh that is due before painting, so that the picture shows the current
        // swatches.
        scheduler.runDue();
        view->viewport()->repaint();
    }
    double caretX(qsizetype index) const
    {
        QTextCursor cursor(view->document());
        cursor.setPosition(int(index));
        return view->cursorRect(cursor).x();
    }

    InlineHexColorSwatchController &swatches;
};

} // namespace

TEST(HexSwatchTest, ACodeGetsRoomAndASquareOfItsColourBeforeItsHash)
{
    // The same text with "x" for "#" serves as the measure: up to position 5 both hold the same
    // characters, so a difference in caret position there is the reserved room.
    SwatchFixture plain(QStringLiteral("Blue x1E90FF x"));
    SwatchFixture f(QStringLiteral("Blue #1E90FF x"));
    ASSERT_EQ(f.swatches.tokens(),
              (QList<InlineHexColorToken>{{{5, 7}, QStringLiteral("1E90FF")}}));
    const double size = f.swatches.swatchSize(5);
    EXPECT_GE(size, 10);
    EXPECT_LE(size, 16);
    // The room hangs on the space at index 4, not on the code at 5. With a square of 10 to 16 it
    // comes to 15 to 21, the extra 5 being the gap between square and hash.
    EXPECT_EQ(f.swatches.reservations(),
              (QList<InlineHexColorSwatchController::Reservation>{{{4, 1}, size + 5}}));
    EXPECT_NEAR(f.caretX(5) - plain.caretX(5), size + 5, 1) << "the space before \"#\" widens";
    EXPECT_NEAR(f.caretX(4), plain.caretX(4), 0.5) << "nothing before it moves";

    const std::optional<QRectF> square = f.swatches.swatchRect(f.swatches.tokens()[0]);
    ASSERT_TRUE(square);
    EXPECT_NEAR(square->right(), f.caretX(5) - 5, 1);
    EXPECT_NEAR(square->width(), size, 1);
    const QImage shot = f.view->viewport()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(square->center().toPoint())), QColor(0x1E, 0x90, 0xFF));

    // Display only: the text, its formats and the history are untouched.
    EXPECT_EQ(f.text(), QStringLiteral("Blue #1E90FF x"));
    EXPECT_FALSE(f.formatAt(4).hasProperty(QTextFormat::FontLetterSpacing));
    EXPECT_FALSE(noteHistory(*f.view).canUndo());
}

TEST(HexSwatchTest, CodesAtALineStartOrInRedactedTextAndNonCodesGetNoRoom)
{
    // The codes at the two line starts count. The others fail for lower-case digits, a letter
    // right before the hash, and a seventh digit.
    SwatchFixture start(QStringLiteral("#1E90FF\n#FF0000 and #1e90ff, x#1E90FF, #1E90FFA"));
    EXPECT_EQ(start.swatches.tokens().size(), 2);
    EXPECT_TRUE(start.swatches.reservations().isEmpty());
    const std::optional<QRectF> first = start.swatches.swatchRect(start.swatches.tokens()[0]);
    ASSERT_TRUE(first);
    EXPECT_GE(first->left(), 2) << "a square with no room is kept inside the view";

    SwatchFixture redacted(QStringLiteral("pin #1E90FF"));
    // Covers just the "E9" inside the code, which is enough to drop the whole token.
    redacted.view->applyAttributeQuietly(TextRange{6, 2}, TextAttribute::Blackout, qint64(1));
    redacted.settle();
    EXPECT_TRUE(redacted.swatches.tokens().isEmpty()) << "its square would give the colour away";
    EXPECT_TRUE(redacted.view->noteLayout()->characterRoom().isEmpty());
}

TEST(HexSwatchTest, EditsMoveTheRoomWithTheCodesAndDeletingOneTakesItsRoomAway)
{
    SwatchFixture f(QStringLiteral("a #1E90FF b"));
    f.caret(0);
    f.type(QStringLiteral("xy"));
    f.settle();
    EXPECT_EQ(f.view->noteLayout()->characterRoom().size(), 1);
    // The space before the hash was at 1 and moved by the two typed characters; the code now fills
    // 4 to 10, the range deleted next.
    EXPECT_EQ(f.view->noteLayout()->characterRoom()[0].position, 3);

    f.view->setSelectedRange(TextRange{4, 7});
    f.key(Qt::Key_Backspace);
    f.settle();
    EXPECT_TRUE(f.swatches.tokens().isEmpty());
    EXPECT_TRUE(f.view->noteLayout()->characterRoom().isEmpty());
}
