/*
 * Checks the find bar of a block editor: counting matches while a query is typed, stepping through
 * them, following edits to the text, and the two stages of Escape. The fixture puts a real bar
 * above a real text edit in an active window. Queries go in through the bar's field, and results
 * are read from its counter and from the editor's selection. Typing just recounts; the selection
 * moves when a step or a search request asks for it.
 */
#include "objects/code/search/CodeBlockFindBar.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// A block editor's text with its find bar, shown and active.
struct FindBarFixture
{
    // The editor is made first because the bar takes a reference to it. Both have the window as
    // parent and die with it, so the raw pointers need no delete. The window is activated because
    // the tests depend on keyboard focus.
    explicit FindBarFixture(const QString &text)
    {
        auto *layout = new QVBoxLayout(&window);
        editor = new QTextEdit(&window);
        editor->setPlainText(text);
        bar = new CodeBlockFindBar(*editor, false, &window);
        layout->addWidget(bar);
        layout->addWidget(editor);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
    QString selected() const { return editor->textCursor().selectedText(); }
    qsizetype selectionStart() const { return editor->textCursor().selectionStart(); }

    QWidget window;
    QTextEdit *editor;
    CodeBlockFindBar *bar;
};

} // namespace

TEST(CodeBlockFindBarTest, CountsWhileTypingAndStepsWrappingAround)
{
    // Ignoring case, the matches start at 0, 4 and 8.
    FindBarFixture f(QStringLiteral("foo FOO\nFoo"));
    EXPECT_EQ(f.bar->counterText(), QStringLiteral("Ctrl+F"));
    f.bar->field()->setText(QStringLiteral("   "));
    EXPECT_EQ(f.bar->counterText(), QStringLiteral("Ctrl+F")) << "spaces find nothing";

    // With the caret at the end, no match lies after it, so the current match wraps to the first.
    QTextCursor caret = f.editor->textCursor();
    caret.movePosition(QTextCursor::End);
    f.editor->setTextCursor(caret);
    // The outer spaces are trimmed; otherwise " foo " would match nowhere in this text.
    f.bar->field()->setText(QStringLiteral(" foo "));
    EXPECT_EQ(f.bar->matches().size(), 3);
    EXPECT_EQ(f.bar->counterText(), QStringLiteral("1/3")) << "the caret is after the last";
    EXPECT_EQ(f.selected(), QString()) << "typing moves no selection";

    QTest::keyClick(f.bar->field(), Qt::Key_Return);
    EXPECT_EQ(f.selectionStart(), 0) << "the first step selects the current match";
    // Two steps go from 0 to 4 and then 8, the third match.
    f.bar->stepMatch(true);
    f.bar->stepMatch(true);
    EXPECT_EQ(f.bar->counterText(), QStringLiteral("3/3"));
    f.bar->stepMatch(true);
    EXPECT_EQ(f.selectionStart(), 0) << "next after the last is the first";
    f.bar->stepMatch(false);
    EXPECT_EQ(f.selectionStart(), 8) << "previous before the first is the last";

    f.bar->field()->setText(QStringLiteral("bar"));
    EXPECT_EQ(f.bar->counterText(), QStringLiteral("0"));
}

TEST(CodeBlockFindBarTest, EditsAndRequestsKeepTheCurrentMatch)
{
    FindBarFixture f(QStringLiteral("aaaa"));
    f.bar->field()->setText(QStringLiteral("aa"));
    // Matches don't overlap: after 0–2 the search goes on at 2, so there is none at 1.
    EXPECT_EQ(f.bar->matches(), QList<TextRange>({{0, 2}, {2, 2}}));
    // The first step selects match 0 and the second moves to match 1.
    f.bar->stepMatch(true);
    f.bar->stepMatch(true);
    EXPECT_EQ(f.bar->currentMatchIndex(), 1);
    // One match is left, so index 1 no longer exists and is brought down to 0.
    f.editor->setPlainText(QStringLiteral("aab"));
    EXPECT_EQ(f.bar->currentMatchIndex(), 0) << "held to the new count";

    f.editor->setPlainText(QStringLiteral("x ab\nab ab"));
    // The hits start at 2, 5 and 8. The one at 5 reaches into the range but starts before 6, so
    // the hit at 8 is chosen.
    f.bar->applySearchRequest(QStringLiteral("AB "), TextRange{6, 2});
    EXPECT_EQ(f.bar->field()->text(), QStringLiteral("AB "));
    EXPECT_EQ(f.selectionStart(), 8) << "the first hit at or after the range";
    EXPECT_EQ(f.bar->counterText(), QStringLiteral("3/3"));

    QTextCursor twoLines(f.editor->document());
    twoLines.setPosition(0);
    // Positions 0 to 7 span the line break at 4.
    twoLines.setPosition(7, QTextCursor::KeepAnchor);
    f.editor->setTextCursor(twoLines);
    f.bar->useSelectionForFind();
    EXPECT_EQ(f.bar->field()->text(), QStringLiteral("AB ")) << "two lines do nothing";
    QTextCursor word(f.editor->document());
    word.setPosition(0);
    word.setPosition(1, QTextCursor::KeepAnchor);
    f.editor->setTextCursor(word);
    f.bar->useSelectionForFind();
    EXPECT_EQ(f.bar->field()->text(), QStringLiteral("x"));
    EXPECT_EQ(f.bar->matches().size(), 1);
}

// The first Escape clears the query and hands focus to the editor without a cancel signal. The
// second, pressed in the editor, sends it.
TEST(CodeBlockFindBarTest, EscapeEmptiesTheFieldThenCancels)
{
    FindBarFixture f(QStringLiteral("code"));
    QSignalSpy cancelled(f.bar, &CodeBlockFindBar::cancelRequested);
    f.bar->field()->setFocus();
    QTest::keyClicks(f.bar->field(), QStringLiteral("co"));
    QTest::keyClick(f.bar->field(), Qt::Key_Escape);
    EXPECT_EQ(f.bar->field()->text(), QString());
    EXPECT_TRUE(f.editor->hasFocus());
    EXPECT_EQ(cancelled.size(), 0);
    QTest::keyClick(f.editor, Qt::Key_Escape);
    EXPECT_EQ(cancelled.size(), 1);
}
