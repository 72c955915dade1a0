/*
 * Runs the expanding search control in a real, active window and checks how keys, clicks and focus
 * requests turn into calls to its owner. The fixture plays that owner: each callback is written to
 * a log as a short string, and typed text is handed back to the control. Requests to expand, clear
 * or close are only logged, so a test carries them out itself when it wants the state to change.
 * Width animation and focus requests wait on the manual scheduler until a test advances it or runs
 * what is due.
 */
#include "TestSupport.h"
#include "library/fullpicture/bar/FanExpandableSearchControl.h"
#include "library/fullpicture/bar/FanNativeSearchField.h"
#include "library/fullpicture/bar/FanPlainGlyphButton.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QInputMethodEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A plain line edit shares the window with the control, giving tests another place to put the
// keyboard focus and so a way to see whether the control takes it.
class FanExpandableSearchControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_reduceMotion = AccessibilitySettings::reduceMotion();
        AccessibilitySettings::setReduceMotion(false);
        auto *layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        control = new FanExpandableSearchControl(scheduler, &window);
        layout->addWidget(other);
        layout->addWidget(control);
        control->onTextChange = [this](const QString &text) {
            log << u"text " + text;
            // Typed text makes a round trip: the field reports it and the owner sets the same text
            // again, which must not disturb the typing.
            control->setText(text);
        };
        control->onExpand = [this] {
            log << u"expand"_s;
        };
        control->onClear = [this] {
            log << u"clear"_s;
        };
        control->onClose = [this] {
            log << u"close"_s;
        };
        control->onSubmit = [this] {
            log << u"submit"_s;
        };
        control->onNavigate = [this](int step) {
            log << u"navigate %1"_s.arg(step);
        };
        window.show();
        // Focus checks mean something only in the active window. A failed assertion here makes the
        // framework skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { AccessibilitySettings::setReduceMotion(m_reduceMotion); }

    // Expanded at once, holding `text`, its first focus request served.
    FanNativeSearchField &expanded(const QString &text)
    {
        // Reduced motion is on only while the control expands, which skips the widening. It goes
        // off again so that the test's later steps animate.
        AccessibilitySettings::setReduceMotion(true);
        control->setText(text);
        control->setExpanded(true);
        AccessibilitySettings::setReduceMotion(false);
        // The focus request of a new field waits for the scheduler's next turn, so without this
        // the field would not have the keyboard yet.
        scheduler.runDue();
        // The field exists only while the control is expanded, so the returned reference must not
        // be used after a collapse.
        return *control->field();
    }

    // Declared before the window so that it is destroyed after it, and thus after the control that
    // was handed the scheduler.
    ManualScheduler scheduler;
    QWidget window;
    QLineEdit *other = nullptr;
    FanExpandableSearchControl *control = nullptr;
    QStringList log;

private:
    bool m_reduceMotion = false;
};

} // namespace

TEST_F(FanExpandableSearchControlTest, EscapeClearsATextAndClosesAnEmptyFieldWhateverTheModifiers)
{
    // Escape chooses by the text alone: with "milk" it asks to clear, with an empty field it asks
    // to close.
    FanNativeSearchField &field = expanded(u"milk"_s);
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(log, QStringList{u"clear"_s});

    log.clear();
    // The clear callback only logs, so "milk" is still there and has to be removed by hand before
    // the empty case can be tried.
    control->setText({});
    QTest::keyClick(&field, Qt::Key_Escape, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(log, QStringList{u"close"_s});

    // The clear button asks the same.
    log.clear();
    // The text is still empty here, so the first click asks to close. Closing is only logged as
    // well, so the control stays open for the second click, which finds "eggs" and asks to clear.
    QTest::mouseClick(control->clearButton(), Qt::LeftButton, {},
                      control->clearButton()->rect().center());
    control->setText(u"eggs"_s);
    QTest::mouseClick(control->clearButton(), Qt::LeftButton, {},
                      control->clearButton()->rect().center());
    EXPECT_EQ(log, (QStringList{u"close"_s, u"clear"_s}));
}

TEST_F(FanExpandableSearchControlTest, PlainArrowsStepTheOverviewAndModifiedOnesEditTheText)
{
    FanNativeSearchField &field = expanded(u"milk"_s);
    // Puts the cursor between "mi" and "lk", where a stray edit in either direction would show as
    // a changed position.
    field.setCursorPosition(2);
    QTest::keyClick(&field, Qt::Key_Left);
    // The keypad flag says only where the key sits, so this arrow still counts as plain and
    // navigates.
    QTest::keyClick(&field, Qt::Key_Right, Qt::KeypadModifier);
    EXPECT_EQ(log, (QStringList{u"navigate -1"_s, u"navigate 1"_s}));
    EXPECT_EQ(field.cursorPosition(), 2);

    log.clear();
    // With Shift the field handles the arrow itself: moving from position 2 to 1 selects the "i".
    QTest::keyClick(&field, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(field.selectedText(), u"i"_s);
    QTest::keyClick(&field, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(log.isEmpty());

    QTest::keyClick(&field, Qt::Key_Return);
    // Return and Enter both submit, and neither Shift nor the keypad flag changes that.
    QTest::keyClick(&field, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(log, (QStringList{u"submit"_s, u"submit"_s}));
}

TEST_F(FanExpandableSearchControlTest, ArrowsEditAnUnfinishedComposition)
{
    FanNativeSearchField &field = expanded({});
    // Preedit text without a commit string leaves a composition open. The arrows then belong to
    // the input method's text and must not step the overview.
    QInputMethodEvent composing(u"ni"_s, {});
    QCoreApplication::sendEvent(&field, &composing);
    QTest::keyClick(&field, Qt::Key_Left);
    QTest::keyClick(&field, Qt::Key_Right);
    // Only navigation entries are compared, so text changes reported during the composition do not
    // matter.
    EXPECT_TRUE(log.filter(u"navigate"_s).isEmpty());

    QInputMethodEvent committed;
    // The commit ends the composition, after which the same arrow key navigates again.
    committed.setCommitString(u"你"_s);
    QCoreApplication::sendEvent(&field, &committed);
    QTest::keyClick(&field, Qt::Key_Left);
    EXPECT_EQ(log.filter(u"navigate"_s), QStringList{u"navigate -1"_s});
}

TEST_F(FanExpandableSearchControlTest, TheFirstFocusRequestTakesTheKeyboardAndAnUnchangedOneNever)
{
    other->setFocus();
    // The request is made while there is no field yet. It is served once the field exists, which
    // takes the focus and selects the whole text.
    control->setFocusRequest(7);
    FanNativeSearchField &field = expanded(u"milk"_s);
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.selectedText(), u"milk"_s);
    EXPECT_EQ(field.handledFocusRequest(), 7);

    other->setFocus();
    // A request is recognised by its number, so repeating 7 asks for nothing and the focus stays
    // where the user put it.
    control->setFocusRequest(7);
    scheduler.runDue();
    EXPECT_TRUE(other->hasFocus());

    control->setFocusRequest(8);
    EXPECT_TRUE(other->hasFocus()) << "served on the next turn";
    scheduler.runDue();
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.selectedText(), u"milk"_s);

    // A request overtaken before its turn is dropped; the newer one is served.
    other->setFocus();
    control->setFocusRequest(9);
    control->setFocusRequest(10);
    scheduler.runDue();
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.handledFocusRequest(), 10);
}

TEST_F(FanExpandableSearchControlTest, EachExpansionMakesANewFieldThatTakesTheKeyboard)
{
    FanNativeSearchField *first = &expanded(u"milk"_s);
    EXPECT_TRUE(first->hasFocus());
    // Reduced motion stays on from here, so the collapse ends at once and the field is gone by the
    // next line. The pointer taken above is stale from then on.
    AccessibilitySettings::setReduceMotion(true);
    control->setExpanded(false);
    EXPECT_EQ(control->field(), nullptr);
    EXPECT_FALSE(control->clearButton()->isVisible());

    other->setFocus();
    control->setExpanded(true);
    EXPECT_TRUE(control->clearButton()->isVisible());
    scheduler.runDue();
    ASSERT_NE(control->field(), nullptr);
    EXPECT_TRUE(control->field()->hasFocus()) << "the same request number, a new field";
}

TEST_F(FanExpandableSearchControlTest, TheTextFollowsTheOwnerWithoutDisturbingAnEqualOne)
{
    FanNativeSearchField &field = expanded(u"milk"_s);
    // Selects "il". QLineEdit drops its selection when its text is set, so the selection survives
    // only if equal text is not written again.
    field.setSelection(1, 2);
    control->setText(u"milk"_s);
    EXPECT_EQ(field.selectedText(), u"il"_s);

    control->setText({});
    EXPECT_EQ(field.text(), QString());
    EXPECT_TRUE(log.isEmpty()) << "the owner's text is not echoed back";

    // Keys arrive one at a time, so the owner hears "a" and then "ab", and its answer to the first
    // must not spoil the second.
    QTest::keyClicks(&field, u"ab"_s);
    EXPECT_EQ(log, (QStringList{u"text a"_s, u"text ab"_s}));
    EXPECT_EQ(control->text(), u"ab"_s);
}

TEST_F(FanExpandableSearchControlTest, TheControlWidensIntoACapsuleAndNarrowsBack)
{
    EXPECT_EQ(control->currentWidth(), 28.665);
    // The widget takes whole pixels and rounds the exact width up: 28.665 becomes 29, and further
    // down 216.09 becomes 217.
    EXPECT_EQ(control->size(), QSize(29, 31));
    EXPECT_EQ(control->field(), nullptr);
    // A click only asks the owner to expand. The control itself widens when setExpanded is called
    // below.
    QTest::mouseClick(control->magnifierButton(), Qt::LeftButton, {},
                      control->magnifierButton()->rect().center());
    EXPECT_EQ(log, QStringList{u"expand"_s});
    EXPECT_EQ(control->magnifierButton()->toolTip(), u"Search Notes"_s);
    EXPECT_EQ(control->clearButton()->toolTip(), u"Clear Search"_s);
    EXPECT_EQ(control->clearButton()->accessibleName(), u"Clear Search"_s);
    EXPECT_TRUE(SymbolRegistry::contains(control->magnifierButton()->glyph()));
    EXPECT_TRUE(SymbolRegistry::contains(control->clearButton()->glyph()));

    control->setExpanded(true);
    EXPECT_EQ(control->field()->placeholderText(), u"Search notes…"_s);
    EXPECT_EQ(control->field()->accessibleName(), u"Search Notes"_s);
    // After 0.09 seconds the width is between its two ends. Another 0.1 seconds passes the end of
    // the animation, and the width must then be the exact target with no rounding left over.
    scheduler.advanceSeconds(0.09);
    EXPECT_GT(control->currentWidth(), 28.665);
    EXPECT_LT(control->currentWidth(), 216.09);
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(control->currentWidth(), 216.09);
    EXPECT_EQ(control->size(), QSize(217, 31));

    AccessibilitySettings::setReduceMotion(true);
    // No time is advanced after this, so under reduced motion the narrow width has to be in place
    // immediately.
    control->setExpanded(false);
    EXPECT_EQ(control->currentWidth(), 28.665);
}
