/*
 * Checks what becomes of keys pressed in a note window while its text view is missing, lacks the
 * keyboard or is hidden. Each test starts from an active window with an empty layout, sends its
 * keys to the native window and not to a widget, and adds the text view when it wants one. Keys
 * kept for a missing view arrive on a later event loop turn, so that test waits for them.
 */
#include "NoteTextViewDriver.h"
#include "TestSupport.h"
#include "platform/time/ManualScheduler.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

// A note window shown with the keyboard but no text view yet, as while its editor is built.
class NoteWindowEarlyKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        new QVBoxLayout(&window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void type(const QString &keys)
    {
        // A character outside Latin-1 would turn into 0 here, so keep to plain ASCII keys.
        for (const QChar key : keys)
            QTest::keyClick(window.windowHandle(), key.toLatin1());
    }

    QTextEdit &addTextView()
    {
        QTextEdit &text = textEditOf(newTextView(scheduler));
        window.layout()->addWidget(&text);
        return text;
    }

    // Declared before the window so that it outlives the text view, which was built on it and
    // becomes the window's child.
    ManualScheduler scheduler;
    NoteWindow window{Rect(100, 100, 330, 480)};
};

} // namespace

TEST_F(NoteWindowEarlyKeysTest, KeysTypedBeforeTheTextViewExistsReachItInOrder)
{
    type(QStringLiteral("ea"));
    QTextEdit &text = addTextView();
    text.setFocus();
    // Before the kept keys are handed over, another comes: it goes behind them.
    type(QStringLiteral("r"));
    EXPECT_TRUE(processEventsUntil([&] { return text.toPlainText() == u"ear"; }))
        << text.toPlainText().toStdString();

    type(QStringLiteral("ly"));
    EXPECT_EQ(text.toPlainText(), u"early");
}

TEST_F(NoteWindowEarlyKeysTest, KeysTypedBeforeTheTextViewHasTheKeyboardGiveItTheKeyboard)
{
    QTextEdit &text = addTextView();
    ASSERT_TRUE(processEventsUntil([&] { return text.isVisible(); }));
    window.setFocus();
    // With the focus already in the text the keys would simply land there and prove nothing.
    ASSERT_FALSE(text.hasFocus());

    type(QStringLiteral("early"));
    EXPECT_EQ(text.toPlainText(), u"early");
    EXPECT_TRUE(text.hasFocus());
}

TEST_F(NoteWindowEarlyKeysTest, AHiddenTextViewTakesNoKeys)
{
    QTextEdit &text = addTextView();
    text.hide();
    window.setFocus();

    type(QStringLiteral("x"));
    text.show();
    text.setFocus();
    // Gives a kept key its turn to arrive, so that empty text means the x was dropped and not
    // merely late.
    QCoreApplication::processEvents();
    EXPECT_EQ(text.toPlainText(), u"");
}
