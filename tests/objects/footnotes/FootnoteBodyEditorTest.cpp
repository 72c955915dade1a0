/*
 * Exercises the footnote editor's limit of 1000 characters, counted as a reader sees them, on each
 * way text can enter: pasting, typing, inserting and loading. New input is refused or cut back to
 * the limit, but stored text is loaded whole and without a textEdited signal.
 */
#include "objects/footnotes/FootnoteBodyEditor.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

TEST(FootnoteBodyEditor, CutsAPasteBackAndPutsTheCaretAtTheEnd)
{
    FootnotePlaceholderTextView editor;
    QSignalSpy edits(&editor, &FootnotePlaceholderTextView::textEdited);
    QGuiApplication::clipboard()->setText(QString(1500, QLatin1Char('a')));
    editor.paste();
    EXPECT_EQ(editor.toPlainText().size(), 1000);
    EXPECT_EQ(editor.textCursor().position(), 1000);
    ASSERT_FALSE(edits.isEmpty());
    // The last signal must carry the cut text, as a listener would otherwise keep all 1500
    // characters.
    EXPECT_EQ(edits.last().at(0).toString().size(), 1000);
    // One Undo takes back the paste.
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), QString());
}

TEST(FootnoteBodyEditor, RefusesTypingAtTheLimitAndCutsOtherInput)
{
    FootnotePlaceholderTextView editor;
    editor.setInitialText(QString(1000, QLatin1Char('a')));
    QTest::keyClicks(&editor, QStringLiteral("b"));
    EXPECT_EQ(editor.toPlainText(), QString(1000, QLatin1Char('a')));
    // This insertion involves no key event, so the limit has to be applied to the changed text.
    editor.insertPlainText(QStringLiteral("cc"));
    EXPECT_EQ(editor.toPlainText(), QString(1000, QLatin1Char('a')));
}

TEST(FootnoteBodyEditor, CountsUserPerceivedCharacters)
{
    FootnotePlaceholderTextView editor;
    // One visible character made of three emoji and two joiners, 8 UTF-16 units in all, so the
    // caret ends at 8000 and not at 1000.
    const QString family = QStringLiteral("👨‍👩‍👧");
    editor.insertPlainText(family.repeated(1001));
    EXPECT_EQ(editor.toPlainText(), family.repeated(1000));
    EXPECT_EQ(editor.textCursor().position(), family.size() * 1000);
}

TEST(FootnoteBodyEditor, ShowsALongerStoredTextWhole)
{
    FootnotePlaceholderTextView editor;
    QSignalSpy edits(&editor, &FootnotePlaceholderTextView::textEdited);
    // Cutting here would lose stored text merely by opening it.
    editor.setInitialText(QString(1200, QLatin1Char('b')));
    EXPECT_EQ(editor.toPlainText().size(), 1200);
    EXPECT_TRUE(edits.isEmpty());
}

TEST(FootnoteBodyEditor, TabMovesTheFocusInsteadOfTyping)
{
    FootnotePlaceholderTextView editor;
    // A plain QTextEdit would insert a tab character here.
    QTest::keyClick(&editor, Qt::Key_Tab);
    QTest::keyClick(&editor, Qt::Key_Backtab);
    EXPECT_EQ(editor.toPlainText(), QString());
}

} // namespace
