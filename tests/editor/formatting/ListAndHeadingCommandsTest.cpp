/*
 * Checks the list and heading commands that act on the lines of a selection or caret, called
 * directly on ListEditing and HeadingRules instead of through keys. The table-driven tests build a
 * new view for each case, run one command and compare text and caret or the result of an undo. The
 * heading tests run several commands on one view, so there the order of calls matters: each starts
 * from the levels and selection the last one left.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/ListPrefixType.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/HeadingState.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The circle and bullet markers are two characters, the sign and a no-break space, while "1. " has
// three. The positions in the tables below count on this.
const QString cmdNbsp(QChar(0x00A0));
const QString cmdOpen = QString(QChar(0x25EF)) + cmdNbsp;
const QString cmdBullet = QString(QChar(0x2022)) + cmdNbsp;

using CommandListKind = ListPrefixType;

} // namespace

TEST(ListAndHeadingCommandsTest, ConvertingSelectedLines)
{
    struct Case
    {
        const char *name;
        QString text;
        TextRange selection;
        std::optional<CommandListKind> kind;
        QString expected;
    };
    // A line is converted as a whole even if the selection touches one character of it: in the tab
    // row {2, 1} covers the marker's no-break space alone. Blank lines get no marker and use up no
    // number, so "b" after the gap is 2.
    const QList<Case> cases{
        {"checklist over two lines", u"milk\neggs"_s, {0, 9}, CommandListKind::Checklist,
         cmdOpen + u"milk\n" + cmdOpen + u"eggs"},
        {"numbered from one, blank lines kept", u"a\n\nb\nc"_s, {0, 6}, CommandListKind::Numbered,
         u"1. a\n\n2. b\n3. c"_s},
        {"a cmdBullet row becomes a checklist row, tabs kept", u"\t"_s + cmdBullet + u"x", {2, 1},
         CommandListKind::Checklist, u"\t"_s + cmdOpen + u"x"},
        {"none removes the markers", cmdOpen + u"a\n1. b", {0, 8}, std::nullopt, u"a\nb"_s},
        {"only the lines the selection touches", u"a\nb\nc"_s, {2, 1}, CommandListKind::Bullet,
         u"a\n"_s + cmdBullet + u"b\nc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextViewFixture f;
        f.view->setPlainText(c.text);
        // Separates the set-up from the conversion, so that the undo below has to return exactly
        // to the starting text.
        endUndoStep();
        f.select(c.selection.location, c.selection.length);
        f.view->listEditing().convertSelectedLinesToList(c.kind);
        EXPECT_EQ(f.text(), c.expected);
        endUndoStep();
        f.view->undo();
        EXPECT_EQ(f.text(), c.text);
    }
}

TEST(ListAndHeadingCommandsTest, ConvertingWithoutASelectionDoesNothing)
{
    TextViewFixture f;
    f.view->setPlainText(u"milk"_s);
    f.caret(2);
    f.view->listEditing().convertSelectedLinesToList(CommandListKind::Checklist);
    EXPECT_EQ(f.text(), u"milk"_s);
}

TEST(ListAndHeadingCommandsTest, InsertingAListLine)
{
    struct Case
    {
        const char *name;
        QString text;
        qsizetype at;
        QString marker;
        QString expected;
        qsizetype caret;
    };
    // The caret ends up right after the new marker. In "ab\ncd" the row starts at 3 and "1. "
    // takes three characters, giving 6; after "abcdef" the break is at 6, the row starts at 7 and
    // its marker ends at 9.
    const QList<Case> cases{
        {"an empty line takes the marker", u"a\n"_s, 2, cmdBullet, u"a\n"_s + cmdBullet, 4},
        {"a line with content gets a row after it", u"ab\ncd"_s, 1, u"1. "_s,
         u"ab\n1. \ncd"_s, 6},
        {"an empty note", QString(), 0, cmdOpen, cmdOpen, 2},
        {"a circle row below the caret's line", u"abcdef"_s, 3, cmdOpen,
         u"abcdef\n"_s + cmdOpen, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextViewFixture f;
        f.view->setPlainText(c.text);
        f.view->listEditing().insertListLine(c.marker, TextRange{c.at, 0});
        EXPECT_EQ(f.text(), c.expected);
        EXPECT_EQ(f.view->selectedRange(), (TextRange{c.caret, 0}));
    }
    // Position 5 lies past the end of a one-character note, and such a request leaves the text
    // alone.
    TextViewFixture beyond;
    beyond.view->setPlainText(u"a"_s);
    beyond.view->listEditing().insertListLine(cmdBullet, TextRange{5, 0});
    EXPECT_EQ(beyond.text(), u"a"_s);
}

TEST(ListAndHeadingCommandsTest, InsertedListLinesDropUnderlineAndStrikethrough)
{
    TextViewFixture f;
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    underlined.setFontStrikeOut(true);
    // In an empty note the typing attributes are the one source the marker could take underline
    // and strikethrough from.
    f.view->typingAttributes().setSanitized(underlined);
    f.view->listEditing().insertListLine(cmdBullet, TextRange{0, 0});
    EXPECT_FALSE(f.formatAt(0).fontUnderline());
    EXPECT_FALSE(f.formatAt(0).fontStrikeOut());
}

TEST(ListAndHeadingCommandsTest, HeadingLevelsOnTheTargetLines)
{
    TextViewFixture f;
    f.view->setPlainText(u"one\ntwo\nthree"_s);
    f.select(1, 5); // "ne\ntw"
    f.view->headingRules().applyHeadingLevel(2, true);
    EXPECT_EQ(f.view->headingRules().headingLevelAt(0), 2);
    EXPECT_EQ(f.view->headingRules().headingLevelAt(4), 2);
    EXPECT_EQ(f.view->headingRules().headingLevelAt(8), std::nullopt);
    EXPECT_EQ(f.view->selectedRange(), (TextRange{1, 5}));
    // The same level again with toggle: body text.
    f.view->headingRules().applyHeadingLevel(2, true);
    EXPECT_EQ(f.view->headingRules().headingLevelAt(0), std::nullopt);
    // Without toggle the level stays.
    f.view->headingRules().applyHeadingLevel(1, false);
    f.view->headingRules().applyHeadingLevel(1, false);
    EXPECT_EQ(f.view->headingRules().headingLevelAt(0), 1);
    f.view->headingRules().applyHeadingLevel(std::nullopt, false);
    EXPECT_EQ(f.view->headingRules().headingLevelAt(4), std::nullopt);
}

TEST(ListAndHeadingCommandsTest, AHeadingAtTheCaretTakesItsLineAndABlankLineChangesNothing)
{
    TextViewFixture f;
    f.view->setPlainText(u"one\n\nthree"_s);
    // Position 8 is inside "three", which starts at 5, so the level found at 5 shows that the line
    // is formatted from its start and not from the caret.
    f.caret(8);
    f.view->headingRules().applyHeadingLevel(3, false);
    EXPECT_EQ(f.view->headingRules().headingLevelAt(5), 3);
    EXPECT_EQ(f.view->headingRules().headingLevelAt(0), std::nullopt);
    // Position 4 is the blank line. It has no character to carry a level, and the line above must
    // not receive it instead.
    f.caret(4);
    const QString before = f.text();
    f.view->headingRules().applyHeadingLevel(1, false);
    EXPECT_EQ(f.view->headingRules().headingLevelAt(0), std::nullopt);
    EXPECT_EQ(f.text(), before);
}

TEST(ListAndHeadingCommandsTest, TheHeadingStateOfTheTargetLines)
{
    TextViewFixture f;
    f.view->setPlainText(u"one\n\ntwo\nthree"_s);
    f.select(0, 7); // "one", the blank line and "t"
    f.view->headingRules().applyHeadingLevel(2, false);
    HeadingState state = f.view->headingRules().headingState();
    // The ranges are whole lines without their breaks: "two" is listed with its full length 3
    // although the selection ends inside it.
    EXPECT_EQ(state.lines, (QList<TextRange>{{0, 3}, {5, 3}})) << "the blank line holds no text";
    EXPECT_TRUE(state.uniform);
    EXPECT_EQ(state.level, 2);

    f.select(5, 6); // "two" and "th"
    state = f.view->headingRules().headingState();
    EXPECT_FALSE(state.uniform) << "a heading and body text";
    EXPECT_EQ(state.level, std::nullopt);

    f.caret(10);
    state = f.view->headingRules().headingState();
    // A missing level has two meanings, which `uniform` tells apart: true with no level is body
    // text throughout, false with no level is a mixture, as in the selection before.
    EXPECT_TRUE(state.uniform);
    EXPECT_EQ(state.level, std::nullopt) << "body text";
    EXPECT_EQ(HeadingState::title(3), u"Heading 3"_s);
    EXPECT_EQ(HeadingState::title(std::nullopt), u"Body Text"_s);
}
