/*
 * Types, composes and clicks into a title field and checks its text, its signals and its idle
 * state. Tests that edit go through `beginEditing`, which opens the edit session, makes the field
 * writable and focuses it; the others begin with the read-only field that `SetUp` leaves. Signal
 * spies are attached after the initial text is in place, so they record just the changes under
 * test.
 */
#include "EditorTestSupport.h"
#include "editor/title/MirvoTitleField.h"
#include "model/values/text/TextCharacters.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A title field in a shown window, editing as the text view starts it.
class MirvoTitleFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 60);
        field = new MirvoTitleField(&window);
        field->setGeometry(0, 0, 300, 40);
        field->setPlaceholder(QStringLiteral("Untitled"), Qt::gray);
        window.show();
        window.activateWindow();
        // Makes the window active for Qt at once, so that `setFocus` in `beginEditing` takes
        // effect without waiting for the window system.
        QApplication::setActiveWindow(&window);
    }

    void beginEditing()
    {
        field->setTitleEditSession(true);
        field->setEditable(true);
        field->setFocus();
    }

    QWidget window;
    MirvoTitleField *field = nullptr;
};

} // namespace

TEST_F(MirvoTitleFieldTest, TypingPastFortyCharactersKeepsTheFirstFortyWithTheCaretAtTheEnd)
{
    beginEditing();
    QSignalSpy changes(field, &MirvoTitleField::titleChanged);
    QTest::keyClicks(field, QString(41, u'a'));
    EXPECT_EQ(field->text(), QString(40, u'a'));
    EXPECT_EQ(field->cursorPosition(), 40);
    // The last report carries the cut text too, so a listener is not left with 41 characters.
    EXPECT_EQ(changes.last().first().toString(), QString(40, u'a'));

    // Characters of several code units count once each.
    field->clear();
    // This character takes two UTF-16 units, so forty of them fill 80 units. A limit counted in
    // units would stop at 20 faces.
    const QString face = QStringLiteral("\U0001F600");
    // The pair is sent as the text of one key event, because `keyClicks` would type its two halves
    // separately.
    for (int i = 0; i < 41; ++i)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, face, {});
    EXPECT_EQ(TextCharacters::graphemeCount(field->text()), 40);
}

TEST_F(MirvoTitleFieldTest, AnInputMethodCompositionIsCutOnlyOnceCommitted)
{
    beginEditing();
    field->setText(QString(39, u'b'));
    field->setCursorPosition(39);
    QSignalSpy changes(field, &MirvoTitleField::titleChanged);
    QInputMethodEvent composing(QStringLiteral("xyz"), {});
    QApplication::sendEvent(field, &composing);
    // The composition is not part of `text()` yet, although 39 and 3 characters would already
    // exceed the limit.
    EXPECT_EQ(field->text(), QString(39, u'b'));
    EXPECT_TRUE(changes.isEmpty());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("xyz"));
    QApplication::sendEvent(field, &commit);
    // The commit would make 42 characters; the cut keeps the first 40, which are the 39 b's and
    // the x. One signal reports the result.
    EXPECT_EQ(field->text(), QString(39, u'b') + u'x');
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(MirvoTitleFieldTest, TheEditingKeysSubmitOrCancel)
{
    beginEditing();
    QSignalSpy submits(field, &MirvoTitleField::submitRequested);
    QSignalSpy cancels(field, &MirvoTitleField::cancelRequested);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab})
        QTest::keyClick(field, key);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(submits.size(), 4);
    EXPECT_EQ(cancels.size(), 1);
    // Tab and Backtab submit without moving the focus to another widget.
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(MirvoTitleFieldTest, ThePlaceholderIsParkedWhileATitleEditRuns)
{
    EXPECT_EQ(field->placeholderText(), u"Untitled");
    field->setTitleEditSession(true);
    EXPECT_TRUE(field->placeholderText().isEmpty());
    // A repeated start must not store the now empty placeholder over the parked "Untitled", or
    // ending the session would restore nothing.
    field->setTitleEditSession(true);
    field->setTitleEditSession(false);
    EXPECT_EQ(field->placeholderText(), u"Untitled");
}

TEST_F(MirvoTitleFieldTest, AnIdleFieldLetsPressesThroughAndTakesNoFocus)
{
    EXPECT_TRUE(field->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(field->isReadOnly());
    field->setEditable(true);
    EXPECT_FALSE(field->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(field->isReadOnly());
}

TEST_F(MirvoTitleFieldTest, AnAccessibilityPressStartsEditingOnlyWhereAllowed)
{
    int begun = 0;
    field->onBeginTitleEditing = [&begun] { ++begun; };
    EXPECT_TRUE(field->performBeginEditing());
    EXPECT_EQ(begun, 1);
    field->setAllowsTitleEditing(false);
    EXPECT_FALSE(field->performBeginEditing());
    EXPECT_EQ(begun, 1);
    // Without an action of its own and outside a text view nothing takes the request.
    field->onBeginTitleEditing = nullptr;
    field->setAllowsTitleEditing(true);
    EXPECT_FALSE(field->performBeginEditing());
}

TEST_F(MirvoTitleFieldTest, ASingleClickPlacesTheCaretAndADoubleClickSelectsAll)
{
    field->setText(QStringLiteral("Groceries"));
    beginEditing();
    field->placeCaret(true, QPointF(field->mapToGlobal(QPoint(2, 20))));
    EXPECT_FALSE(field->hasSelectedText());
    // The exact position depends on the font, so the test just asks for a caret near the left
    // edge.
    EXPECT_LT(field->cursorPosition(), 3);
    field->placeCaret(false, QPointF(field->mapToGlobal(QPoint(2, 20))));
    EXPECT_EQ(field->selectedText(), u"Groceries");
}
