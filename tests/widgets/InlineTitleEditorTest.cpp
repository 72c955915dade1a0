/*
 * Checks a one-line title editor that ends once, by returning its text, losing the focus or being
 * cancelled, and tells its owner through one of three signals. The text it delivers is trimmed,
 * while the field keeps what was typed. Line breaks that come in by paste, drop or input method
 * turn into spaces, and the length limit is applied after that. finishAll() lets an owner end the
 * editors inside a widget or only collect their drafts.
 */
#include "widgets/InlineTitleEditor.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An editor over a title with one other field to take the focus away, as an owner lays it.
struct InlineTitleEditorFixture : ::testing::Test
{
    QWidget host;
    InlineTitleEditor *editor = new InlineTitleEditor(&host);
    QLineEdit *elsewhere = new QLineEdit(&host);
    // The spies follow the editor because each connects to it as it is initialised; they are also
    // destroyed before the host deletes it.
    QSignalSpy returned{editor, &InlineTitleEditor::returned};
    QSignalSpy focusLost{editor, &InlineTitleEditor::focusLost};
    QSignalSpy cancelled{editor, &InlineTitleEditor::cancelled};
    QSignalSpy rejected{editor, &QLineEdit::inputRejected};

    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(editor);
        layout->addWidget(elsewhere);
        host.show();
        host.activateWindow();
        // A widget has the keyboard focus only in an active window, and several endings depend on
        // focus. If this fails, the test body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        editor->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(editor->hasFocus());
    }

    // Adds up all three endings, so that a test can show that one arrived and no other came with
    // it.
    int endings() const { return int(returned.size() + focusLost.size() + cancelled.size()); }

    // Goes through the keyboard shortcut, so the text takes the editor's own paste handling. It
    // replaces what the clipboard held.
    void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    }
};

} // namespace

TEST_F(InlineTitleEditorFixture, ReturnTabAndBacktabReturnTheTrimmedText)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab}) {
        // Each key needs a new editor, because one that has ended delivers nothing more.
        InlineTitleEditor fresh(&host);
        QSignalSpy freshReturned(&fresh, &InlineTitleEditor::returned);
        fresh.show();
        fresh.setFocus();
        QTest::keyClicks(&fresh, u"  Budget  "_s);
        QTest::keyClick(&fresh, key);
        ASSERT_EQ(freshReturned.size(), 1) << key;
        EXPECT_EQ(freshReturned.first().first().toString(), u"Budget"_s);
        EXPECT_EQ(fresh.text(), u"  Budget  "_s) << "Return inserts nothing";
        EXPECT_TRUE(fresh.hasFocus()) << "Tab does not move the focus";
    }
}

TEST_F(InlineTitleEditorFixture, DeliversOneOutcomeOnly)
{
    QTest::keyClicks(editor, u"Plan"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor has already ended, so the loss of focus, the direct call and Escape must each add
    // no further ending.
    elsewhere->setFocus(Qt::MouseFocusReason);
    editor->endOnFocusLoss();
    QTest::keyClick(editor, Qt::Key_Escape);
    editor->persistDraft();

    EXPECT_EQ(returned.size(), 1);
    EXPECT_EQ(endings(), 1) << "the later loss of focus delivers nothing";
    EXPECT_TRUE(editor->hasEnded());
}

TEST_F(InlineTitleEditorFixture, EscapeCancelsAndFocusLossReturnsTheText)
{
    QTest::keyClicks(editor, u"Draft"_s);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_EQ(endings(), 1);

    InlineTitleEditor second(&host);
    QSignalSpy secondLost(&second, &InlineTitleEditor::focusLost);
    second.show();
    second.setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(&second, u" Kept "_s);
    // A context menu or another window taking the keyboard is no end.
    elsewhere->setFocus(Qt::PopupFocusReason);
    // The editor takes the focus back after each attempt, since only an editor that has it can
    // lose it for the next reason.
    second.setFocus(Qt::MouseFocusReason);
    elsewhere->setFocus(Qt::ActiveWindowFocusReason);
    second.setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(secondLost.isEmpty());
    elsewhere->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(secondLost.size(), 1);
    EXPECT_EQ(secondLost.first().first().toString(), u"Kept"_s);
}

TEST_F(InlineTitleEditorFixture, LineBreaksArriveAsSingleSpacesByEveryRoad)
{
    // Four characters in a row, two CR LF pairs, make a single space.
    paste(u"a\r\n\r\nb"_s);
    EXPECT_EQ(editor->text(), u"a b"_s);

    editor->clear();
    // The paragraph and line separators side by side also make one space, and the vertical tab and
    // U+0085 count as line breaks just like \n.
    paste(u"one\ntwo\u2029\u2028three\u000Bfour\u0085five"_s);
    EXPECT_EQ(editor->text(), u"one two three four five"_s);

    editor->clear();
    // The events hold only a pointer to this data, so it must outlive both of them.
    QMimeData dropped;
    dropped.setText(u"x\ny"_s);
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &drop);
    EXPECT_EQ(editor->text(), u"x y"_s);

    editor->clear();
    // Text committed by an input method arrives neither as key presses nor as a paste, so it needs
    // its own check.
    QInputMethodEvent composed;
    composed.setCommitString(u"p\r\rq"_s);
    QApplication::sendEvent(editor, &composed);
    EXPECT_EQ(editor->text(), u"p q"_s);
    EXPECT_EQ(endings(), 0);
    EXPECT_TRUE(rejected.isEmpty());
}

TEST_F(InlineTitleEditorFixture, TheLimitCountsGraphemesAndRefusesWholeChanges)
{
    editor->setMaximumCharacters(5);
    editor->setText(u"abcde"_s);
    QTest::keyClick(editor, Qt::Key_F);
    EXPECT_EQ(editor->text(), u"abcde"_s);
    EXPECT_EQ(rejected.size(), 1) << "the refusal beeps";

    // Replacing the selected "e" keeps the count.
    editor->setSelection(4, 1);
    QTest::keyClick(editor, Qt::Key_F);
    EXPECT_EQ(editor->text(), u"abcdf"_s);

    // A family of several scalars is one character; a paste that would overflow is refused
    // whole, never cut.
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
    // The family joins three emoji into one grapheme of 8 UTF-16 units. The result is 4 + 1 = 5
    // graphemes but 12 units, so a limit based on QString::size() would refuse it.
    editor->setText(u"abcd"_s);
    editor->end(false);
    paste(family);
    EXPECT_EQ(editor->text(), u"abcd"_s + family);
    editor->setText(u"abc"_s);
    // Puts the cursor last without selecting, so the paste adds to the text and replaces nothing:
    // 3 + 3 = 6 is over 5.
    editor->end(false);
    paste(u"xyz"_s);
    EXPECT_EQ(editor->text(), u"abc"_s);
    // One refusal is the typed F at the start and the other this paste; the changes between them
    // were accepted.
    EXPECT_EQ(rejected.size(), 2);

    // A title that arrived longer than the limit can still be shortened.
    editor->setText(u"abcdefg"_s);
    editor->end(false);
    // The result, 6, is still over the limit of 5, so being too long must not by itself refuse a
    // change that shortens the text.
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), u"abcdef"_s);

    // Line breaks become spaces before the count.
    editor->setText(u"abc"_s);
    editor->end(false);
    // Counted raw this would be 3 + 3 = 6 and refused; the two breaks become one space first,
    // which gives 3 + 2 = 5.
    paste(u"\n\nd"_s);
    EXPECT_EQ(editor->text(), u"abc d"_s);
}

TEST_F(InlineTitleEditorFixture, UndoesItsOwnTypingAndShowsAPlaceholder)
{
    // QLineEdit's setText() clears the undo history, so undo can go back no further than "Old".
    // The six typed characters go in one step.
    editor->setText(u"Old"_s);
    editor->end(false);
    QTest::keyClicks(editor, u" title"_s);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), u"Old"_s);

    editor->setPlaceholderText(u"Title"_s);
    editor->setPlaceholderColor(QColor(10, 20, 30));
    EXPECT_EQ(editor->placeholderColor(), QColor(10, 20, 30));
}

TEST_F(InlineTitleEditorFixture, FinishingEndsOrPersistsEveryEditorInside)
{
    QSignalSpy drafts(editor, &InlineTitleEditor::draftPersisted);
    QTest::keyClicks(editor, u" Half typed "_s);
    // With false the text goes out as a draft and editing goes on; with true the editor ends as if
    // it had lost the focus. Both deliver trimmed text.
    InlineTitleEditor::finishAll(host, false);
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts.first().first().toString(), u"Half typed"_s);
    EXPECT_EQ(endings(), 0);

    InlineTitleEditor::finishAll(host, true);
    ASSERT_EQ(focusLost.size(), 1);
    EXPECT_EQ(focusLost.first().first().toString(), u"Half typed"_s);
    InlineTitleEditor::finishAll(host, false);
    EXPECT_EQ(drafts.size(), 1) << "an ended editor has no draft";
}
