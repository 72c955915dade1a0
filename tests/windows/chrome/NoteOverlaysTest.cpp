/*
 * Exercises the overlays drawn on a note without a store or window manager: the title pulse, the
 * close glyph, the resize corner and the cover used for stack fades. Each test puts an overlay on
 * a plain widget, feeds it inputs or state and reads back opacity, geometry or painted pixels.
 * Where a test needs final values at once, it turns on reduced motion first, since fades otherwise
 * take time.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "windows/chrome/HiddenTitleCloseOverlay.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/chrome/NoteResizeCornerOverlay.h"
#include "windows/chrome/PulsingHighlightLayer.h"
#include "windows/window/StackFadeContentCover.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// Holds the setting for one scope. It is shared by the whole process, so the destructor turns it
// off even when a failed assertion leaves the test early. It sets false rather than the former
// value, so scopes must not be nested.
struct ReduceMotion
{
    explicit ReduceMotion(bool on) { AccessibilitySettings::setReduceMotion(on); }
    ~ReduceMotion() { AccessibilitySettings::setReduceMotion(false); }
};

const Rgb closeTint = Rgb::fromBytes(0x6B, 0x5A, 0x14);

} // namespace

TEST(NoteOverlaysTest, MoveNotePulseBreathesOrRestsUnderReduceMotion)
{
    QWidget note;
    auto *pulse = PulsingHighlightLayer::makeMoveNoteTitlePulse(closeTint, &note);
    EXPECT_TRUE(pulse->isPulsing());
    EXPECT_TRUE(pulse->testAttribute(Qt::WA_TransparentForMouseEvents));
    // 9 points stay free on either side: 330 - 9 - 312 = 9.
    EXPECT_EQ(PulsingHighlightLayer::moveNoteTitlePulseGeometry({330, 480}), QRect(9, 7, 312, 32));

    // The colour follows without restarting the pulse.
    pulse->setColor(Rgb::fromBytes(1, 2, 3));
    EXPECT_EQ(pulse->color(), Rgb::fromBytes(1, 2, 3));
    EXPECT_TRUE(pulse->isPulsing());

    // Set only now, so the first pulse was made with motion allowed and the next one is made
    // without.
    const ReduceMotion reduce(true);
    auto *still = PulsingHighlightLayer::makeMoveNoteTitlePulse(closeTint, &note);
    EXPECT_FALSE(still->isPulsing());
    EXPECT_FLOAT_EQ(still->currentOpacity(), 0.23f);
}

TEST(NoteOverlaysTest, HiddenTitleCloseGlyphPlacement)
{
    // The insets differ by side: 16.6125 from the left edge, but 14.6125 from the right.
    EXPECT_EQ(HiddenTitleCloseOverlay::glyphRect(330, false), QRectF(16.6125, 10.05, 15.2, 15.2));
    EXPECT_EQ(HiddenTitleCloseOverlay::glyphRect(330, true),
              QRectF(330 - 14.6125 - 15.2, 10.05, 15.2, 15.2));
}

TEST(NoteOverlaysTest, HiddenTitleCloseGlyphShowsOnHoverHidesWhileDraggingAndCloses)
{
    const ReduceMotion reduce(true); // land on each target at once
    QWidget note;
    note.resize(330, 480);
    int closes = 0;
    auto *overlay = new HiddenTitleCloseOverlay([&] { ++closes; }, &note);
    note.show();

    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_EQ(closes, 0) << "an invisible glyph does not close the note";

    // The flags are right-hand side, hover and dragging, in that order.
    overlay->setInputs({closeTint, false, true, false});
    EXPECT_EQ(overlay->glyphOpacity(), 1);
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_EQ(closes, 1);

    // Dragging wins over hover.
    overlay->setInputs({closeTint, false, true, true});
    EXPECT_EQ(overlay->glyphOpacity(), 0);
    overlay->setInputs({closeTint, true, false, false});
    EXPECT_EQ(overlay->glyphOpacity(), 0);
    // The overlay moves to the other side even while invisible. The glyph starts at x = 300.1875,
    // and rounding outwards to whole pixels gives (300, 10, 16, 16).
    EXPECT_EQ(overlay->geometry(), HiddenTitleCloseOverlay::glyphRect(330, true).toAlignedRect());
}

TEST(NoteOverlaysTest, HiddenTitleCloseGlyphAnimatesItsFades)
{
    QWidget note;
    note.resize(330, 480);
    // On the stack after its parent, so it is destroyed first and detaches itself; the parent then
    // does not delete it.
    HiddenTitleCloseOverlay overlay({}, &note);
    overlay.setInputs({closeTint, false, true, false});
    EXPECT_EQ(overlay.targetOpacity(), 1);
    // The target changes at once while the shown opacity has to catch up, and no event loop runs
    // in between.
    EXPECT_LT(overlay.glyphOpacity(), 1) << "hover fades in rather than jumping";
    overlay.setInputs({closeTint, false, true, true});
    EXPECT_EQ(overlay.targetOpacity(), 0);
}

TEST(NoteOverlaysTest, ResizeCornerShowsOnBodyHoverOrPulseAndFollowsThePointer)
{
    const ReduceMotion reduce(true);
    QWidget note;
    auto *corner = new NoteResizeCornerOverlay(&note);
    EXPECT_EQ(corner->size(), QSize(34, 34));
    EXPECT_EQ(corner->cornerOpacity(), 0);

    // The flags are hover over the body and pulse; either one shows the corner.
    corner->setInputs({closeTint, true, false});
    EXPECT_EQ(corner->cornerOpacity(), 1);
    EXPECT_FALSE(corner->hasPulse());

    corner->setInputs({closeTint, false, true});
    EXPECT_EQ(corner->cornerOpacity(), 1);
    EXPECT_TRUE(corner->hasPulse());

    corner->setInputs({closeTint, false, false});
    EXPECT_EQ(corner->cornerOpacity(), 0);
    EXPECT_FALSE(corner->hasPulse());

    // Any window follows the pointer from its top-left corner.
    note.setGeometry(100, 100, 300, 400);
    // The bottom-right corner of the note: 300 - 34 and 400 - 34.
    corner->move(266, 366);
    note.show();
    // Read after show(), since the window system may place the window elsewhere.
    const QPoint topLeft = note.geometry().topLeft();
    QTest::mousePress(corner, Qt::LeftButton, {}, QPoint(20, 20));
    QMouseEvent drag(QEvent::MouseMove, QPointF(50, 30), corner->mapToGlobal(QPointF(50, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(corner, &drag);
    QTest::mouseRelease(corner, Qt::LeftButton, {}, QPoint(50, 30));
    // The pointer moved from (20, 20) to (50, 30), which adds 30 to the width and 10 to the
    // height.
    EXPECT_EQ(note.size(), QSize(330, 410));
    EXPECT_EQ(note.geometry().topLeft(), topLeft);
}

TEST(NoteOverlaysTest, StackFadeCoverFollowsItsStateAndLeavesTheTitleBand)
{
    QWidget note;
    note.resize(200, 300);
    NoteContentCoverState state;
    auto *cover = new StackFadeContentCover(&state, &note);
    cover->setGeometry(note.rect());
    cover->setColors({u"#E8DC7A"_qs, u"F2E688"_qs, u"112233"_qs, u"FFFFFF"_qs, false, true});
    note.show();
    // The note is shown, but the cover stays hidden until its state says otherwise.
    EXPECT_FALSE(cover->isVisible());
    state.setVisible(true);
    EXPECT_TRUE(cover->isVisible());

    QImage image(cover->size(), QImage::Format_ARGB32_Premultiplied);
    // A transparent start lets the alpha tell painted pixels from untouched ones.
    image.fill(Qt::transparent);
    cover->render(&image);
    EXPECT_EQ(qAlpha(image.pixel(100, 30)), 0) << "the title band shows through";
    const QColor below = QColor::fromRgba(image.pixel(100, 60));
    EXPECT_EQ(below.alpha(), 255);
    // Within 3 of the first colour's red, so a little shading passes.
    EXPECT_NEAR(below.red(), 0xE8, 3);
    // Not dark: the border is exactly the resolved colour.
    EXPECT_EQ(QColor::fromRgba(image.pixel(100, 299)), QColor(0x11, 0x22, 0x33));

    state.setVisible(false);
    EXPECT_FALSE(cover->isVisible());
}
