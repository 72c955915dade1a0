/*
 * Checks how list lines react to Return, Backspace, typed markers and clicks on a checkbox. Each
 * test opens an editor on a text, acts through keys or the mouse, and compares the resulting text,
 * often with the caret or the formats too. Markers are ordinary characters of the note's text, so
 * all indices count them, and an item's content starts right after its marker.
 */
#include "EditorTestSupport.h"
#include "editor/NoteUndo.h"

#include <gtest/gtest.h>

namespace {

const QString nbsp(QChar(0x00A0));
// A marker is two characters, the sign and a no-break space, so the content of an unindented item
// starts at index 2. A typed marker ends in a plain space instead and has to be rewritten to match
// these.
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
    // Where the caret must stand afterwards, with nothing selected.
    qsizetype expectedCaret;
};

} // namespace

TEST(ListEditingTest, ReturnAndBackspaceOnListLines)
{
    // Carets are indices into the whole text. In the first case the marker (2) and "milk" (4) put
    // the caret at 6; the line break and the new marker add 3, which gives 9. For the numbered
    // list, "1. one" is 6 long and "\n2. " adds 4, which gives 10.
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
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case, so no text or undo history carries over from the one before.
        EditorFixture f(c.text);
        f.caret(c.caret);
        f.key(c.key);
        EXPECT_EQ(f.text(), c.expected);
        EXPECT_EQ(f.view()->selectedRange(), (TextRange{c.expectedCaret, 0}));
    }
}

TEST(ListEditingTest, JoiningUnderACheckedItemStrikesTheMovedText)
{
    EditorFixture f(checked + u"a\n" + open + u"b");
    // Index 4 is the start of the second line, after the marker, "a" and the line break. Backspace
    // there takes away both the break and the second marker, so "b" lands at index 3.
    f.caret(4);
    f.key(Qt::Key_Backspace);
    ASSERT_EQ(f.text(), checked + u"ab");
    EXPECT_TRUE(f.has(3, TextAttribute::StrikethroughStyle)) << "b is done like a";
}

TEST(ListEditingTest, TypedMarkersAreNormalisedWithinTheTypingUndoStep)
{
    const QString typed = QStringLiteral("x\n") + QChar(0x2610) + u" task";
    const QString normalised = u"x\n" + open + u"task";
    EditorFixture f(QStringLiteral("x"));
    f.caret(1);
    // The note already holds the "x", so only the part from the line break on is typed.
    f.type(typed.mid(1));
    EXPECT_EQ(f.text(), normalised);
    // Closes the typing step, so that the undos below start from a finished one.
    endUndoStep();

    // Undoing never leaves a mix of what was typed and its rewrite: every state on the way is
    // the start of one or the other.
    const auto consistent = [&](const QString &text) {
        // "x\n" passes as the start of both texts. The new circle followed by a plain space would
        // fail, since it starts neither.
        return typed.startsWith(text) || normalised.startsWith(text);
    };
    int undos = 0;
    while (f.view()->mirvoUndoManager()->canUndo()) {
        f.key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(consistent(f.text())) << f.text().toStdString();
        // Stops the test if undoing never runs out of steps.
        ASSERT_LT(++undos, 20);
    }
    EXPECT_EQ(f.text(), QStringLiteral("x"));
    while (f.view()->mirvoUndoManager()->canRedo())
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
    // Bold is switched on after the marker was typed and before any content, so the format has to
    // survive until "bold" is in. Index 3 below is its second letter.
    f.key(Qt::Key_B, Qt::ControlModifier);
    f.type(QStringLiteral("bold"));
    EXPECT_EQ(f.text(), checked + u"bold");
    EXPECT_EQ(f.formatAt(3).fontWeight(), QFont::Bold);
}

TEST(ListEditingTest, ClickingACheckboxTogglesTheItem)
{
    EditorFixture f(open + u"buy\nnext");
    QTextCursor atMarker(f.view()->document());
    atMarker.setPosition(0);
    // The caret rectangle at position 0 marks the left edge of the circle; 3 pixels further right
    // falls on the sign itself.
    const QRect glyph = f.view()->cursorRect(atMarker);
    const QPoint onGlyph(glyph.left() + 3, glyph.center().y());
    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, onGlyph);
    ASSERT_EQ(f.text(), checked + u"buy\nnext");
    EXPECT_TRUE(f.has(2, TextAttribute::StrikethroughStyle));
    ASSERT_EQ(f.deliveries.size(), 1) << "a toggle persists at once";
    EXPECT_EQ(f.deliveries[0].text, checked + u"buy\nnext");
    // The caret ends up behind "buy": 2 for the marker and 3 for the word.
    EXPECT_EQ(f.view()->selectedRange(), (TextRange{5, 0}));
    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, onGlyph);
    EXPECT_EQ(f.text(), open + u"buy\nnext");
    EXPECT_FALSE(f.has(2, TextAttribute::StrikethroughStyle));

    // The word itself is no checkbox.
    QTextCursor atWord(f.view()->document());
    // Position 3 lies between "b" and "u", well inside the content, so this click must leave the
    // marker as it is.
    atWord.setPosition(3);
    const QRect word = f.view()->cursorRect(atWord);
    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, word.center());
    EXPECT_EQ(f.text(), open + u"buy\nnext");
}
