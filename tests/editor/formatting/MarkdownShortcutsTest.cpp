/*
 * Drives a real editor fixture with typed markdown markers and checks what is left: the text, the
 * character formats, the caret and the name of the undo action. Each case builds a fresh fixture,
 * so neither undo history nor typing style carries over from one case to the next. Conversions are
 * read back through the format at an index of the converted text, where the markers are already
 * gone. Undo is checked as part of the behaviour, because a conversion has to be reversible
 * without losing what the user typed before it.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"

#include <QtGui/QTextBlock>
#include <gtest/gtest.h>

namespace {

// List markers are a glyph followed by this non-breaking space, so an expected string with an
// ordinary space would not compare equal.
const QString markdownNbsp(QChar(0x00A0));

// A format that doesn't set the italic property at all counts as not italic.
bool markdownIsItalic(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::FontItalic) && format.fontItalic();
}

// Gives nullopt where the character carries no heading level, which is how the tests tell body
// text from a heading.
std::optional<qint64> markdownHeadingLevel(const EditorFixture &f, qsizetype index)
{
    return TextFormats::integer(f.formatAt(index), TextAttribute::HeadingLevel);
}

} // namespace

TEST(MarkdownShortcutsEditorTest, EmphasisBecomesFormattingAsAStepOfItsOwn)
{
    // The styled range counts in the converted text, not in the typed one. " *really*" has 9
    // characters and leaves the 7 of " really", so {1, 6} covers the word and leaves the space
    // before it plain.
    const struct
    {
        QString typed;
        QString text;
        TextRange styled;
        QString actionName;
        std::function<bool(const QTextCharFormat &)> hasStyle;
    } cases[] = {
        {QStringLiteral(" *really*"),
         QStringLiteral(" really"),
         {1, 6},
         QStringLiteral("Italic"),
         markdownIsItalic},
        {QStringLiteral("**bold**"),
         QStringLiteral("bold"),
         {0, 4},
         QStringLiteral("Bold"),
         [](const QTextCharFormat &format) {
             return TextFormats::isBold(format);
         }},
        {QStringLiteral("***both***"),
         QStringLiteral("both"),
         {0, 4},
         QStringLiteral("Bold"),
         [](const QTextCharFormat &format) {
             // Three asterisks must set both styles, though the undo action is named after bold
             // alone.
             return TextFormats::isBold(format) && markdownIsItalic(format);
         }},
        {QStringLiteral("a ~~gone~~"),
         QStringLiteral("a gone"),
         {2, 4},
         QStringLiteral("Strikethrough"),
         [](const QTextCharFormat &format) {
             // The exact stored integer is compared, so a strikethrough of another style would
             // fail here too.
             return TextFormats::integer(format, TextAttribute::StrikethroughStyle) == 3;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EditorFixture f;
        // The text is typed rather than loaded, since the conversion is a reaction to typing.
        f.type(c.typed);
        ASSERT_EQ(f.text(), c.text);
        // Every index is checked in both directions. For "a ~~gone~~" the indexes 0 and 1 must
        // stay plain and 2 to 5 must be struck through, so a style that leaks out fails just like
        // one that is missing.
        for (qsizetype i = 0; i < c.text.size(); ++i) {
            const bool inside = i >= c.styled.location && i < c.styled.end();
            EXPECT_EQ(c.hasStyle(f.formatAt(i)), inside) << i;
        }
        EXPECT_EQ(f.view()->selectedRange(), (TextRange{c.styled.end(), 0}));
        // The action name on top of the history shows that the conversion, not the typing, is the
        // latest step.
        const NoteHistoryDriver history(*f.view()->mirvoUndoManager());
        EXPECT_EQ(history.undoActionName(), c.actionName);

        // What follows is typed plain.
        f.type(QStringLiteral("x"));
        // The "x" lands directly at the end of the styled range, index 7 for " really", where it
        // could easily inherit the style of the character before it.
        EXPECT_FALSE(c.hasStyle(f.formatAt(c.styled.end())));
        // The first undo may take back only the "x". The next check relies on the conversion still
        // being there, so this one is an ASSERT.
        f.key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(f.text(), c.text);
        // One undo gives back the typed markers.
        f.key(Qt::Key_Z, Qt::ControlModifier);
        // The typed markers return in full, including the closing one that set off the conversion.
        EXPECT_EQ(f.text(), c.typed);
        EXPECT_EQ(f.view()->selectedRange(), (TextRange{c.typed.size(), 0}))
            << "the caret after the markers";
    }
}

TEST(MarkdownShortcutsEditorTest, ListAndHeadingShortcutsAtTheStartOfALine)
{
    // Each of these markers is two characters long, which is why the caret is expected at 2 after
    // a conversion on an empty line.
    const QString bullet = QString(QChar(0x2022)) + markdownNbsp;
    const QString checked = QString(QChar(0x25C9)) + markdownNbsp;
    const QString open = QString(QChar(0x25EF)) + markdownNbsp;
    // The caret column says where typing starts, the expected caret where it ends in the converted
    // text. For "a\n" with "\t+ " typed at 2, the result is "a", line break, tab, bullet and
    // space, five characters, so the caret is at 5. "## " leaves no text behind, only the heading
    // style, and its caret is back at 0.
    const struct
    {
        QString text;
        qsizetype caret;
        QString typed;
        QString expected;
        qsizetype expectedCaret;
        QString actionName;
    } cases[] = {
        {{}, 0, QStringLiteral("- "), bullet, 2, QStringLiteral("Insert Bullets")},
        {QStringLiteral("a\n"), 2, QStringLiteral("\t+ "), u"a\n\t" + bullet, 5,
         QStringLiteral("Insert Bullets")},
        {{}, 0, QStringLiteral("- [x] "), checked, 2, QStringLiteral("Insert Checklist")},
        {{}, 0, QStringLiteral("[ ] "), open, 2, QStringLiteral("Insert Checklist")},
        {{}, 0, QStringLiteral("3) "), QStringLiteral("3. "), 3, QStringLiteral("Insert List")},
        {QStringLiteral("word"), 0, QStringLiteral("- "), bullet + u"word", 2,
         QStringLiteral("Insert Bullets")},
        {{}, 0, QStringLiteral("## "), QString(), 0, QStringLiteral("Heading")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EditorFixture f(c.text);
        f.caret(c.caret);
        f.type(c.typed);
        EXPECT_EQ(f.text(), c.expected);
        EXPECT_EQ(f.view()->selectedRange(), (TextRange{c.expectedCaret, 0}));
        // "- [x] " passes through "- " on the way, yet the name on top must be the checklist's.
        EXPECT_EQ(noteHistory(*f.view()).undoActionName(), c.actionName);
    }
}

TEST(MarkdownShortcutsEditorTest, TypingGoesOnInTheShortcutsStyle)
{
    // The heading ends with its line.
    EditorFixture heading;
    // The line break is typed together with the rest, so the heading style has to be dropped in
    // the middle of the typing.
    heading.type(QStringLiteral("## Plan\nbuy"));
    EXPECT_EQ(heading.text(), QStringLiteral("Plan\nbuy"));
    // "Plan" takes the indexes 0 to 3 and "buy" 5 to 7. The line break at 4 is left out of both
    // loops.
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_EQ(markdownHeadingLevel(heading, i), 2);
    for (qsizetype i = 5; i < 8; ++i)
        EXPECT_EQ(markdownHeadingLevel(heading, i), std::nullopt);

    // A checked item typed from scratch is struck through; its marker is not.
    EditorFixture checklist;
    // The marker shrinks to two characters, so index 0 is the glyph and index 3 is the "a" of
    // "task".
    checklist.type(QStringLiteral("- [x] task"));
    EXPECT_FALSE(checklist.has(0, TextAttribute::StrikethroughStyle));
    EXPECT_EQ(TextFormats::integer(checklist.formatAt(3), TextAttribute::StrikethroughStyle), 3);

    // "[x] " in front of existing text strikes that text through.
    EditorFixture existing(QStringLiteral("milk"));
    // The caret goes in front of "milk", so the strikethrough must reach text that was there
    // before the shortcut, not just the typing that follows it.
    existing.caret(0);
    existing.type(QStringLiteral("[x] "));
    EXPECT_EQ(TextFormats::integer(existing.formatAt(3), TextAttribute::StrikethroughStyle), 3);
    // Only a margin above zero is asked for, so the test doesn't depend on the exact indent.
    EXPECT_GT(existing.view()->document()->firstBlock().blockFormat().leftMargin(), 0)
        << "the line hangs as a list line";
}

TEST(MarkdownShortcutsEditorTest, NothingConvertsWhereItMustNot)
{
    // Expected text is the start text with the typed characters inserted unchanged at the caret.
    // Since several cases type the same thing, the trace uses the name and not the typed text.
    const struct
    {
        const char *name;
        QString text;
        qsizetype caret;
        QString typed;
        QString expected;
        bool enabled;
    } cases[] = {
        {"an equals sign on the line",
         {},
         0,
         QStringLiteral("x = *a*"),
         QStringLiteral("x = *a*"),
         true},
        {"the setting is off",
         {},
         0,
         QStringLiteral(" *really*"),
         QStringLiteral(" *really*"),
         false},
        {"the setting is off for lists", {}, 0, QStringLiteral("- "), QStringLiteral("- "), false},
        {"in front of a list marker", QString(QChar(0x2022)) + markdownNbsp + u"x", 0,
         QStringLiteral("- "), u"- " + QString(QChar(0x2022)) + markdownNbsp + u"x", true},
        {"four hashes", {}, 0, QStringLiteral("#### "), QStringLiteral("#### "), true},
        {"a number of four digits",
         {},
         0,
         QStringLiteral("1234. "),
         QStringLiteral("1234. "),
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The setting is put into the editor's value when the fixture is built, before the first
        // key is typed.
        EditorFixture f(
            c.text, [&c](RichTextEditor &value) { value.markdownShortcutsEnabled = c.enabled; });
        f.caret(c.caret);
        f.type(c.typed);
        EXPECT_EQ(f.text(), c.expected);
    }

    // Deleting back to a shortcut never applies it.
    EditorFixture f(QStringLiteral("- x"));
    // Position 3 is the end of "- x". Backspace leaves exactly the "- " that turns into a bullet
    // when typed, so the trigger has to be the typed character and not the content of the line.
    f.caret(3);
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.text(), QStringLiteral("- "));
}

TEST(MarkdownShortcutsEditorTest, ATermBetweenTwoExclamationMarksBecomesAPillEvenWithShortcutsOff)
{
    // A character belongs to a pill when it carries the Keyword attribute, whatever text is stored
    // in it.
    const auto isKeyword = [](const EditorFixture &f, qsizetype index) {
        return TextFormats::text(f.formatAt(index), TextAttribute::Keyword).has_value();
    };
    // Both settings go through the same checks, because keyword pills don't depend on the markdown
    // setting.
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "shortcuts on" : "shortcuts off");
        EditorFixture f({}, [enabled](RichTextEditor &value) {
            value.markdownShortcutsEnabled = enabled;
        });
        // Nine typed characters become seven: the space at index 3 stays outside and "API" at 4 to
        // 6 forms the pill.
        f.type(QStringLiteral("see !API!"));
        ASSERT_EQ(f.text(), QStringLiteral("see API"));
        EXPECT_FALSE(isKeyword(f, 3));
        for (qsizetype i = 4; i < 7; ++i)
            EXPECT_TRUE(isKeyword(f, i)) << i;
        EXPECT_EQ(f.view()->selectedRange(), (TextRange{7, 0}));
        EXPECT_EQ(noteHistory(*f.view()).undoActionName(), QStringLiteral("Make Keyword"));
        // The space lands at 7 and the "x" at 8, right behind the pill.
        f.type(QStringLiteral(" x"));
        EXPECT_FALSE(isKeyword(f, 8)) << "typing goes on outside the pill";

        // The first undo removes " x" as one step, the second turns the pill back into its marks.
        // The caret then stands at 9, the length of "see !API!".
        f.key(Qt::Key_Z, Qt::ControlModifier);
        f.key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(f.text(), QStringLiteral("see !API!"));
        EXPECT_EQ(f.view()->selectedRange(), (TextRange{9, 0})) << "the caret after the marks";
    }

    // The opening mark right after a letter is no marker.
    EditorFixture f;
    f.type(QStringLiteral("wow!API!"));
    EXPECT_EQ(f.text(), QStringLiteral("wow!API!"));
    // Index 4 is the "A" after the first mark.
    EXPECT_FALSE(isKeyword(f, 4));
}
