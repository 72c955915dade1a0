/*
 * Checks list editing as a user meets it: Return and Backspace on list lines, typed markers,
 * clicks on checkboxes, renumbering and indents. Most tests load a note into an EditorFixture,
 * place the caret, press a key and compare the text and the caret; listEditingPressKeys() does
 * this for whole tables. Other tests look at character and paragraph formats, because an item's
 * state is kept in its marker and in the strikethrough of its text, and the two have to change
 * together.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/TextFormatMapping.h"

#include <QtGui/QTextBlock>
#include <gtest/gtest.h>

namespace {

// Each marker is its sign plus a no-break space, so an item's content starts two characters into
// an unindented line.
const QString nbsp(QChar(0x00A0));
const QString open = QString(QChar(0x25EF)) + nbsp;    // unchecked item
const QString checked = QString(QChar(0x25C9)) + nbsp; // checked item
const QString bullet = QString(QChar(0x2022)) + nbsp;

struct KeyCase
{
    const char *name;
    QString text;
    qsizetype caret;
    Qt::Key key;
    QString expected;
    qsizetype expectedCaret;
};

void listEditingPressKeys(const QList<KeyCase> &cases)
{
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case keeps text, numbering and undo history of one case out of the
        // next.
        EditorFixture f(c.text);
        f.caret(c.caret);
        f.key(c.key);
        EXPECT_EQ(f.text(), c.expected);
        EXPECT_EQ(f.view()->selectedRange(), (TextRange{c.expectedCaret, 0}));
    }
}

} // namespace

TEST(ListEditingTest, ReturnAndBackspaceOnListLines)
{
    // Return adds the break and the new marker to the caret: 6 + 1 + 2 = 9 for the checklist, 6 +
    // 1 + 3 = 10 for "2. ". Backspace depends on where it is pressed: after the marker it removes
    // the marker alone, at the line start it removes the break and the marker. In the nested case
    // the lost tab moves the caret from 7 to 6.
    const QList<KeyCase> cases{
        {"return continues a checklist", open + u"milk", 6, Qt::Key_Return, open + u"milk\n" + open,
         9},
        {"return continues a bullet list", bullet + u"a", 3, Qt::Key_Return,
         bullet + u"a\n" + bullet, 6},
        {"return after a checked item starts an open one", checked + u"done", 6, Qt::Key_Return,
         checked + u"done\n" + open, 9},
        {"return continues a numbered list", QStringLiteral("1. one"), 6, Qt::Key_Return,
         QStringLiteral("1. one\n2. "), 10},
        {"return on an empty item ends the list", bullet + u"a\n" + bullet, 6, Qt::Key_Return,
         bullet + u"a\n", 4},
        {"return on an empty nested item outdents", bullet + u"a\n\t" + bullet, 7, Qt::Key_Return,
         bullet + u"a\n" + bullet, 6},
        {"backspace on an empty last item removes it with its line break", bullet + u"a\n" + bullet,
         6, Qt::Key_Backspace, bullet + u"a", 3},
        {"backspace at the content start drops the marker", open + u"milk", 2, Qt::Key_Backspace,
         QStringLiteral("milk"), 0},
        {"backspace at a line start joins into the item above", checked + u"a\n" + open + u"b", 4,
         Qt::Key_Backspace, checked + u"ab", 3},
        {"backspace joins a checklist line into plain text without its marker",
         u"Title\n" + open + u"x", 6, Qt::Key_Backspace, QStringLiteral("Titlex"), 5},
        {"backspace inside the content deletes a character", open + u"milk", 6, Qt::Key_Backspace,
         open + u"mil", 5},
    };
    listEditingPressKeys(cases);
}

TEST(ListEditingTest, JoiningUnderACheckedItemStrikesTheMovedText)
{
    EditorFixture f(checked + u"a\n" + open + u"b");
    f.caret(4);
    f.key(Qt::Key_Backspace);
    ASSERT_EQ(f.text(), checked + u"ab");
    // Index 3 is "b", which came from an open item without strikethrough; the join has to add it
    // to match the checked marker now in front.
    EXPECT_TRUE(f.has(3, TextAttribute::StrikethroughStyle)) << "b is done like a";
}

TEST(ListEditingTest, TypedMarkersAreNormalisedWithinTheTypingUndoStep)
{
    // The typed box is U+2610 with an ordinary space, the stored marker U+25EF with a no-break
    // space. Both take two characters, so the rewrite does not shift the text after them.
    const QString typed = QStringLiteral("x\n") + QChar(0x2610) + u" task";
    const QString normalised = u"x\n" + open + u"task";
    EditorFixture f(QStringLiteral("x"));
    // The note already holds "x", so the typing starts with the second character of `typed`, the
    // line break.
    f.caret(1);
    f.type(typed.mid(1));
    EXPECT_EQ(f.text(), normalised);
    endUndoStep();

    // Undoing never leaves a mix of what was typed and its rewrite: every state on the way is
    // the start of one or the other.
    const auto consistent = [&](const QString &text) {
        // A prefix test accepts "x\n" or a half-typed word, but not a typed box followed by a
        // no-break space, which belongs to neither text.
        return typed.startsWith(text) || normalised.startsWith(text);
    };
    int undos = 0;
    while (noteHistory(*f.view()).canUndo()) {
        f.key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(consistent(f.text())) << f.text().toStdString();
        // Ends the test if undo stays available without end, where the loop would otherwise hang.
        ASSERT_LT(++undos, 20);
    }
    EXPECT_EQ(f.text(), QStringLiteral("x"));
    while (noteHistory(*f.view()).canRedo())
        f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.text(), normalised);
}

TEST(ListEditingTest, ABulletTypedAloneBecomesAnEmptyItem)
{
    EditorFixture f;
    f.type(QString(QChar(0x2022)) + u" ");
    EXPECT_EQ(f.text(), bullet);
    f.type(QStringLiteral("a"));
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.text(), bullet + u"a\n" + bullet);
}

TEST(ListEditingTest, NormalisingKeepsTheAttributesOfTheContent)
{
    EditorFixture f;
    f.type(QString(QChar(0x2611)) + u" ");
    f.key(Qt::Key_B, Qt::ControlModifier);
    f.type(QStringLiteral("bold"));
    EXPECT_EQ(f.text(), checked + u"bold");
    // Index 3 lies in "bold", which starts at 2. Rewriting the marker must not replace the formats
    // of the text behind it.
    EXPECT_EQ(f.formatAt(3).fontWeight(), QFont::Bold);
}

TEST(ListEditingTest, ClickingACheckboxTogglesTheItem)
{
    EditorFixture f(open + u"buy\nnext");
    QTextCursor atMarker(f.view()->document());
    atMarker.setPosition(0);
    const QRect glyph = f.view()->cursorRect(atMarker);
    // The caret rectangle at position 0 marks the left edge of the sign, so the click goes 3 to
    // the right of it to land on the sign itself.
    const QPoint onGlyph(glyph.left() + 3, glyph.center().y());
    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, onGlyph);
    ASSERT_EQ(f.text(), checked + u"buy\nnext");
    EXPECT_TRUE(f.has(2, TextAttribute::StrikethroughStyle));
    ASSERT_EQ(f.deliveries.size(), 1) << "a toggle persists at once";
    EXPECT_EQ(f.deliveries[0].text, checked + u"buy\nnext");
    // Position 5 is the end of "buy": two characters of marker and three of text.
    EXPECT_EQ(f.view()->selectedRange(), (TextRange{5, 0}));
    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, onGlyph);
    EXPECT_EQ(f.text(), open + u"buy\nnext");
    EXPECT_FALSE(f.has(2, TextAttribute::StrikethroughStyle));

    // The word itself is no checkbox.
    QTextCursor atWord(f.view()->document());
    atWord.setPosition(3);
    const QRect word = f.view()->cursorRect(atWord);
    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, word.center());
    EXPECT_EQ(f.text(), open + u"buy\nnext");
}

TEST(ListEditingTest, NumbersFollowARemovedOrJoinedLine)
{
    // Numbers go on from the nearest numbered line above at the same depth, so "4. c" becomes 2 by
    // following "1. a" across the tabbed line. With no such line the first number stays: 5 is kept
    // and 7 becomes 6. When an item is removed from the middle the caret goes to the start of the
    // line that moves up, as in 8 to 5.
    const QList<KeyCase> cases{
        {"removing an empty item renumbers the rest", QStringLiteral("1. a\n2. \n3. c"), 8,
         Qt::Key_Backspace, QStringLiteral("1. a\n2. c"), 5},
        {"a join renumbers from the joined line", u"1. a\n" + bullet + u"b\n3. c", 5,
         Qt::Key_Backspace, QStringLiteral("1. ab\n2. c"), 4},
        {"deeper lines are passed over", QStringLiteral("1. a\n\t1. x\n2. \n4. c"), 14,
         Qt::Key_Backspace, QStringLiteral("1. a\n\t1. x\n2. c"), 11},
        {"a list of its own keeps its first number", u"Title\n" + bullet + u"\n5. c\n7. d", 8,
         Qt::Key_Backspace, QStringLiteral("Title\n5. c\n6. d"), 6},
    };
    listEditingPressKeys(cases);
}

TEST(ListEditingTest, AJoinIntoANumberedLineMakesItBodyText)
{
    EditorFixture f(u"1. a\n" + bullet + u"b");
    f.caret(5);
    f.key(Qt::Key_Backspace);
    ASSERT_EQ(f.text(), QStringLiteral("1. ab"));
    const QTextBlockFormat paragraph = f.view()->document()->firstBlock().blockFormat();
    // The line still begins with "1. ", yet its paragraph has to end up without the left margin
    // and text indent of a list item.
    EXPECT_EQ(paragraph.leftMargin(), 0);
    EXPECT_EQ(paragraph.textIndent(), 0);
}

TEST(ListEditingTest, CheckingStrikesThroughInTheTextColour)
{
    EditorFixture f(open + u"buy");
    f.view()->listEditing().toggleChecklistLine(0);
    const QTextCharFormat struck = f.formatAt(3);
    // Style and colour are set as a pair, and the second toggle has to remove both; a colour left
    // behind would remain in the formats of an open item.
    EXPECT_EQ(TextFormats::integer(struck, TextAttribute::StrikethroughStyle), 3);
    ASSERT_TRUE(TextFormats::has(struck, TextAttribute::StrikethroughColor));
    const auto colour =
        TextFormatMapping::characterAttributes(struck).get<Rgb>(TextAttribute::StrikethroughColor);
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->hex(), QStringLiteral("333333"));
    f.view()->listEditing().toggleChecklistLine(0);
    EXPECT_FALSE(f.has(3, TextAttribute::StrikethroughStyle));
    EXPECT_FALSE(f.has(3, TextAttribute::StrikethroughColor));
}

TEST(ListEditingTest, TheLargestNumberIsContinuedWithoutOverflow)
{
    // This is the largest signed 64-bit value, so adding one would overflow. The new line repeats
    // the number instead.
    const QString largest = QStringLiteral("9223372036854775807. ");
    EditorFixture f(largest + u"a");
    f.caret(largest.size() + 1);
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.text(), largest + u"a\n" + largest);
}

TEST(ListEditingTest, ListIndentsFollowTheNoteSize)
{
    EditorFixture f(bullet + u"item\nplain");
    // Fetches the block format anew at each call, since a format read before the update would be a
    // copy with the old margin.
    const auto indent = [&f] {
        return f.view()->document()->firstBlock().blockFormat().leftMargin();
    };
    const double small = indent();
    ASSERT_GT(small, 0);
    f.value.fontSize = 36;
    // Changing the value alone does not reach the view; update() hands it over, and the indents
    // then have to be worked out again for text that is already loaded.
    f.host->update(f.value);
    EXPECT_GT(indent(), small * 1.5);
    // The plain line keeps a margin of 0, so the larger note size widens list lines and does not
    // indent body text.
    EXPECT_EQ(f.view()->document()->lastBlock().blockFormat().leftMargin(), 0);
}
