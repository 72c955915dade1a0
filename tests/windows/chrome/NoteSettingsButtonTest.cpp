/*
 * Drives one button on a manual clock with real Qt events and the popover signals of
 * NoteChromeEvents, then reads back its tooltip, glyph frame, visibility and clicks. Signals
 * change the menu state at once, while tooltips and knob frames move only when a test advances the
 * scheduler. Requests to hide go through setChromeVisible, and an open popover can hold them back
 * until it closes. The last test checks the glyph's frames without a button.
 */
#include "model/values/Identifier.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/chrome/NoteSettingsButton.h"
#include "windows/chrome/NoteSettingsGlyph.h"

#include <QtGui/QAccessible>
#include <QtGui/QEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// The setting is static and so outlives a test. The destructor turns it off even when an assertion
// leaves the test early, always to false rather than to the earlier value.
struct SettingsButtonReduceMotion
{
    explicit SettingsButtonReduceMotion(bool on) { AccessibilitySettings::setReduceMotion(on); }
    ~SettingsButtonReduceMotion() { AccessibilitySettings::setReduceMotion(false); }
};

class NoteSettingsButtonTest : public ::testing::Test
{
protected:
    // The host is the button's parent and deletes it, so the raw pointer needs no cleanup.
    // Scheduler and events are declared before the host and therefore outlive the button that uses
    // them.
    NoteSettingsButtonTest()
    {
        host.resize(120, 60);
        button = new NoteSettingsButton(scheduler, &host);
        // Inside the button x runs from 0 to 29 and y from 0 to 21; the host's point (15, 15) is
        // the button's (5, 5).
        button->setGeometry(10, 10, 30, 22);
        button->setNoteID(noteID);
        button->observe(events);
        button->onClick = [this](QWidget *clicked) {
            EXPECT_EQ(clicked, button);
            ++clicks;
        };
        host.show();
    }

    void hover()
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(button, &enter);
    }

    ManualScheduler scheduler{Date(700000000.0)};
    NoteChromeEvents events;
    QWidget host;
    NoteSettingsButton *button;
    QUuid noteID = Identifier::make();
    int clicks = 0;
};

TEST_F(NoteSettingsButtonTest, TheTooltipWaitsForThePointerToRest)
{
    hover();
    scheduler.advanceSeconds(0.6);
    EXPECT_TRUE(button->toolTip().isEmpty());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    // This takes the clock to 0.8 s after entering, past the 0.65 s wait, so a wait that survived
    // the leave would show here.
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(button->toolTip().isEmpty()) << "leaving before 0.65 s sets none";

    hover();
    scheduler.advanceSeconds(0.65);
    EXPECT_EQ(button->toolTip(), u"Note Settings"_qs);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(button->toolTip().isEmpty()) << "a press takes the tooltip away";
    EXPECT_EQ(button->accessibleName(), u"Note Settings"_qs);
    EXPECT_EQ(button->accessibleDescription(), u"Opens note settings and actions"_qs);
}

TEST_F(NoteSettingsButtonTest, ItsPopoverSlidesTheKnobsOpenAndAnotherNotesClosesThem)
{
    Q_EMIT events.contextPopoverDidOpen(noteID);
    EXPECT_TRUE(button->isMenuOpen());
    // One frame lasts 0.028 s: nine of them, 0.252 s, reach frame 9 and the tenth ends at 0.28 s.
    scheduler.advanceSeconds(0.028 * 9);
    EXPECT_EQ(button->currentFrame(), 9);
    scheduler.advanceSeconds(0.028);
    EXPECT_EQ(button->currentFrame(), NoteSettingsGlyph::openFrame) << "open in 0.28 s";
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(button->currentFrame(), 10) << "and it stays open";

    Q_EMIT events.contextPopoverDidClose(Identifier::make());
    EXPECT_TRUE(button->isMenuOpen()) << "another note's popover closing changes nothing";

    // The owner hides the button: the open popover holds it visible until another note's
    // popover opens.
    button->setChromeVisible(false, false, 0.18);
    EXPECT_TRUE(button->isChromeVisible());
    Q_EMIT events.contextPopoverDidOpen(Identifier::make());
    EXPECT_FALSE(button->isMenuOpen());
    scheduler.advanceSeconds(0.28);
    EXPECT_EQ(button->currentFrame(), 0);
    // No second hide request is made: the one from above was kept and takes effect once the
    // popover no longer holds the button.
    EXPECT_FALSE(button->isChromeVisible());
}

TEST_F(NoteSettingsButtonTest, ExclusiveStackVisibilityLetsAnOpenPopoverHideIt)
{
    Q_EMIT events.contextPopoverDidOpen(noteID);
    button->setChromeVisible(false, false, 0.18);
    EXPECT_TRUE(button->isChromeVisible());
    button->setUsesExclusiveStackVisibility(true);
    EXPECT_FALSE(button->isChromeVisible());
    EXPECT_EQ(button->visibilityAlpha(), 0) << "the change applies at once";
    Q_EMIT events.contextPopoverDidClose(noteID);
    EXPECT_FALSE(button->isMenuOpen());
}

TEST_F(NoteSettingsButtonTest, ReduceMotionRestsTheGlyphAndSkipsTheFades)
{
    const SettingsButtonReduceMotion reduce(true);
    Q_EMIT events.contextPopoverDidOpen(noteID);
    // Longer than the 0.28 s opening run, so a moving glyph would already stand at frame 10.
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(button->currentFrame(), 0);
    button->setChromeVisible(false, true, 0.18);
    EXPECT_EQ(button->visibilityAlpha(), 1) << "held by the open popover";
    // The clock does not advance after this, so alpha 0 means the held hide was applied without
    // its 0.18 s fade.
    Q_EMIT events.contextPopoverDidClose(noteID);
    EXPECT_EQ(button->visibilityAlpha(), 0);
    EXPECT_EQ(button->currentFrame(), 0);
}

TEST_F(NoteSettingsButtonTest, ClicksNeedAVisibleButtonAndAReleaseInside)
{
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NEAR(button->glyphAlpha(), 0.86 * 0.28, 1e-9) << "pressed glyphs dim";
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(30, 5));
    EXPECT_EQ(clicks, 0) << "the button's width is already outside";
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(29, 21));
    EXPECT_EQ(clicks, 1);

    button->setChromeVisible(false, false, -1);
    EXPECT_TRUE(button->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(host.childAt(QPoint(15, 15)), nullptr) << "a hidden button takes no clicks";
    button->setChromeVisible(true, true, 0.18);
    EXPECT_TRUE(button->isChromeVisible());
    EXPECT_TRUE(button->testAttribute(Qt::WA_TransparentForMouseEvents))
        << "still at alpha 0 when the fade begins";
    // Were the repeat carried out, asking for no fade would make alpha jump to 1.
    button->setChromeVisible(true, false, 0.18);
    EXPECT_EQ(button->visibilityAlpha(), 0) << "the same request twice does nothing";
}

TEST_F(NoteSettingsButtonTest, AnAssistivePressSaysWhetherItClicked)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->accessibilityPress());
    // Without a callback there is nothing to click, and the return value tells the caller so.
    button->onClick = nullptr;
    EXPECT_FALSE(button->accessibilityPress());
}

TEST(NoteSettingsGlyphTest, TwentyOneFramesSlideTheKnobsOpenAndBack)
{
    EXPECT_EQ(NoteSettingsGlyph::frameName(0), u"note-settings-hover-00"_qs);
    EXPECT_EQ(NoteSettingsGlyph::frameName(20), u"note-settings-hover-20"_qs);
    const auto rest = NoteSettingsGlyph::knobPositions(0);
    EXPECT_EQ(rest.top, 21);
    EXPECT_EQ(rest.middle, 11);
    EXPECT_EQ(rest.bottom, 20);
    const auto open = NoteSettingsGlyph::knobPositions(10);
    EXPECT_EQ(open.top, 11);
    EXPECT_EQ(open.middle, 21);
    EXPECT_EQ(open.bottom, 12);
    EXPECT_EQ(NoteSettingsGlyph::knobPositions(20).top, 21);
    EXPECT_EQ(NoteSettingsGlyph::knobPositions(99).top, 21) << "indices are clamped";

    const QImage first = NoteSettingsGlyph::frame(0, 24);
    EXPECT_EQ(first.size(), QSize(24, 24));
    // Equal cache keys mean both images share the same data; comparing pixels could not tell a
    // cached frame from a redrawn one.
    EXPECT_EQ(first.cacheKey(), NoteSettingsGlyph::frame(0, 24).cacheKey()) << "drawn once";
    EXPECT_NE(first, NoteSettingsGlyph::frame(10, 24));
}

} // namespace
