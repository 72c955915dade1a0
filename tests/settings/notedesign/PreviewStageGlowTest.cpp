/*
 * Checks the light behind the sample note: where its centre lies, how strong it is and when it
 * goes away. The first tests drive PreviewGlowPosition and PreviewStageGlow directly, the later
 * ones go through the settings page with its canvas and stage. Slider drags and the
 * hidden-for-close flag reach the glow through LivePreviewSliderState::shared(), one object for
 * the whole process. A test that changes it, or the reduced motion setting, has to put it back for
 * those that follow.
 */
#include "PrefsFixture.h"
#include "settings/controls/NoteColorSwatchButton.h"
#include "settings/notedesign/LivePreviewSliderState.h"
#include "settings/notedesign/NoteDesignStage.h"
#include "settings/notedesign/NoteDesignTab.h"
#include "settings/notedesign/PreviewCanvas.h"
#include "settings/notedesign/PreviewGlowPosition.h"
#include "settings/notedesign/PreviewNoteView.h"
#include "settings/notedesign/PreviewProxy.h"
#include "settings/notedesign/PreviewStageGlow.h"
#include "platform/desktop/AccessibilitySettings.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QRadialGradient>
#include <QtTest/QSignalSpy>

namespace {

// Alpha from 0 to 1 of the first gradient stop, which the test below expects at position 0, the
// middle of the light.
double innermostAlpha(const PreviewStageGlow &glow)
{
    return glow.gradient().stops().constFirst().second.alphaF();
}

} // namespace

TEST(PreviewGlowPositionTest, TheCentreIsTheNotesMidpointAsFractionsOfTheCanvas)
{
    PreviewGlowPosition position;
    QSignalSpy moved(&position, &PreviewGlowPosition::centerChanged);
    // A width of 0 leaves nothing to divide by, so the centre keeps its starting value of one half
    // each way.
    position.updateCenter(QRectF(0, 0, 100, 100), QSizeF(0, 400));
    EXPECT_EQ(position.center(), QPointF(0.5, 0.5)) << "a canvas without area changes nothing";
    // The midpoint of this frame is (150, 100), and 150 / 600 and 100 / 400 both give 0.25.
    position.updateCenter(QRectF(100, 50, 100, 100), QSizeF(600, 400));
    position.updateCenter(QRectF(100, 50, 100, 100), QSizeF(600, 400));
    EXPECT_EQ(position.center(), QPointF(0.25, 0.25));
    EXPECT_EQ(moved.count(), 1) << "the same frame twice notifies once";
    // The midpoint is now (750, -150), which gives 1.25 across and a negative fraction down. A
    // note dragged off the canvas takes its light along.
    position.updateCenter(QRectF(700, -200, 100, 100), QSizeF(600, 400));
    EXPECT_GT(position.center().x(), 1) << "not clamped";
}

TEST(PreviewStageGlowTest, TheLightGrowsWithTheOpacityAboveFourTenthsAndScalesWithIntensity)
{
    PreviewGlowPosition position;
    LivePreviewSliderState &live = LivePreviewSliderState::shared();
    // A dragged opacity left in the shared state would take the place of the one passed to
    // setLook().
    live.clear();
    PreviewStageGlow glow(position, live);
    glow.resize(600, 400);
    glow.setLook(Qt::red, 0.4, 1);
    EXPECT_DOUBLE_EQ(innermostAlpha(glow), 0);
    glow.setLook(Qt::red, 1, 1);
    // Full opacity and full intensity give an alpha of 0.3 in the middle. Half the intensity
    // halves it to 0.15.
    EXPECT_NEAR(innermostAlpha(glow), 0.3, 0.005);
    glow.setLook(Qt::red, 1, 0.5);
    EXPECT_NEAR(innermostAlpha(glow), 0.15, 0.005);
    const QGradientStops stops = glow.gradient().stops();
    EXPECT_NEAR(stops.constLast().second.alphaF(), 0, 0.001);
    EXPECT_NEAR(stops.at(0).first, 0, 1e-9);
    // Stops run from 0 to 1 along the outer radius, so the inner radius appears as its share of
    // the outer one.
    EXPECT_NEAR(stops.at(1).first, PreviewStageGlow::innerRadius / PreviewStageGlow::outerRadius, 1e-9);

    // A drag weakens the light before anything is stored, to nothing at 0.4.
    glow.setLook(Qt::red, 1, 1);
    double previous = glow.strength();
    // The values must fall from step to step, since each strength is compared with the one before.
    // The first is compared with the strength at the stored opacity of 1.
    for (double dragged : {0.9, 0.7, 0.5, 0.4}) {
        live.setOpacity(dragged);
        EXPECT_LT(glow.strength(), previous);
        previous = glow.strength();
    }
    EXPECT_DOUBLE_EQ(glow.strength(), 0);
    // With the drag gone, the opacity of 1 given to setLook() counts again.
    live.clear();
    EXPECT_DOUBLE_EQ(glow.strength(), 1);
}

TEST(PreviewStageGlowTest, TheLightLeavesWhileTheSampleIsHiddenOrBubbled)
{
    // With reduced motion the shown opacity can be read right after each change, with no fade to
    // wait for.
    AccessibilitySettings::setReduceMotion(true);
    PreviewGlowPosition position;
    LivePreviewSliderState &live = LivePreviewSliderState::shared();
    live.setNotePreviewHiddenForClose(false);
    PreviewStageGlow glow(position, live);
    live.setNotePreviewHiddenForClose(true);
    EXPECT_DOUBLE_EQ(glow.shownOpacity(), 0);
    live.setNotePreviewHiddenForClose(false);
    EXPECT_DOUBLE_EQ(glow.shownOpacity(), 1);
    glow.setBubbled(true);
    EXPECT_DOUBLE_EQ(glow.shownOpacity(), 0);
    glow.setBubbled(false);
    EXPECT_DOUBLE_EQ(glow.shownOpacity(), 1);
    // A failed EXPECT does not end the test, so the setting is put back even then. An ASSERT
    // further up could leave it on for later tests.
    AccessibilitySettings::setReduceMotion(false);
}

class NoteDesignStageTest : public PrefsFixture
{
protected:
    // Opens the window on the page first, because the result of tab() is dereferenced at once.
    // Preferences that the page should find when it opens have to be stored before this call.
    NoteDesignTab &noteDesign()
    {
        openWindow(PrefsTab::DefaultNote);
        return *tab<NoteDesignTab>();
    }
};

TEST_F(NoteDesignStageTest, TheGlowFollowsTheSampleAndTheStageMatchesTheControls)
{
    NoteDesignTab &page = noteDesign();
    auto &canvas = static_cast<PreviewCanvas &>(page.preview());
    // Works out the expected centre from the canvas's own geometry, the note's midpoint divided by
    // the canvas size, to compare it with what the page passed on to the glow.
    const QRectF note(canvas.noteOrigin().x, canvas.noteOrigin().y, canvas.previewSize().width,
                      canvas.previewSize().height);
    const QPointF expected(note.center().x() / canvas.width(), note.center().y() / canvas.height());
    EXPECT_NEAR(page.glowPosition().center().x(), expected.x(), 0.01);
    EXPECT_NEAR(page.glowPosition().center().y(), expected.y(), 0.01);
    canvas.beginNoteMove();
    // The move goes left and down, so the horizontal fraction must shrink and the vertical one
    // grow.
    canvas.moveNote(QSizeF(-40, 30));
    canvas.endNoteMove();
    EXPECT_LT(page.glowPosition().center().x(), expected.x()) << "the glow follows a move";
    EXPECT_GT(page.glowPosition().center().y(), expected.y());

    EXPECT_EQ(page.stage().x(), 28 - 10) << "drawn 10 points left of its place in the row";

    // The stage is one point taller than the controls, so 612 gives 613. A height of 0 is ignored
    // as well, although it differs by far more than half a point, while 640 is taken over and
    // reaches the canvas too.
    page.storeControlsHeight(612);
    EXPECT_EQ(page.stageHeight(), 613);
    page.storeControlsHeight(612.3);
    EXPECT_EQ(page.stageHeight(), 613) << "half a point or less is ignored";
    page.storeControlsHeight(0);
    EXPECT_EQ(page.stageHeight(), 613);
    page.storeControlsHeight(640);
    EXPECT_EQ(page.stageHeight(), 641);
    EXPECT_EQ(canvas.height(), 641);

    storePreferences([](AppPreferences &p) { p.isDarkMode = true; });
    EXPECT_TRUE(page.stage().isPreviewDark());
    // Has to be read before events run again: the dark flag has switched already, but the blend is
    // still on its way to 1.
    EXPECT_LT(page.stage().darkness(), 1) << "the stage blends into the dark";
    QElapsedTimer waited;
    waited.start();
    // qWait() keeps events running so that the blend can advance. The limit of five seconds ends
    // the loop if it never arrives, and the colour check below then decides.
    while (page.stage().darkness() < 1 && waited.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_LT(page.stage().panelColor().lightnessF(), 0.1);
}

TEST_F(NoteDesignStageTest, ARandomThemeShowsOnTheSampleWithItsOwnOpacity)
{
    // Stored before the page opens, so that it starts out with a random colour.
    storePreferences([](AppPreferences &p) {
        p.defaultColorRandom = true;
        p.randomIncludesThemes = true;
    });
    NoteDesignTab &page = noteDesign();
    auto &canvas = static_cast<PreviewCanvas &>(page.preview());
    // Clicks until a drawn colour brings its own opacity. Not every draw does, so up to 200 are
    // allowed, and the ASSERT in the loop keeps the dereference after it valid.
    for (int draw = 0; draw < 200; ++draw) {
        ASSERT_TRUE(page.previewRandomColor());
        if (StickyPalette::defaultOpacity(*page.previewRandomColor()))
            break;
        click(*page.randomButton());
    }
    const std::optional<double> themeOpacity =
        StickyPalette::defaultOpacity(*page.previewRandomColor());
    ASSERT_TRUE(themeOpacity) << "some theme with an opacity of its own comes up";
    // The sample shows the theme's opacity held between 0.1 and 1, so a theme at 0.05 would appear
    // at 0.1.
    EXPECT_NEAR(canvas.noteView().appearance().noteOpacity, std::clamp(*themeOpacity, 0.1, 1.0),
                0.01);
    EXPECT_DOUBLE_EQ(preferences().defaultOpacity, AppPreferences().defaultOpacity)
        << "the drawn colour is not stored";
}

TEST_F(NoteDesignStageTest, TheStageGlowLeavesWhileTheSampleClosesOrIsABubble)
{
    AccessibilitySettings::setReduceMotion(true);
    NoteDesignTab &page = noteDesign();
    auto &canvas = static_cast<PreviewCanvas &>(page.preview());
    PreviewStageGlow &glow = page.stage().glow();
    EXPECT_DOUBLE_EQ(glow.shownOpacity(), 1);
    // Closing sets the shared flag, and the glow hears of it from there. The flag drops again
    // without a further call from the test once the sample has returned.
    canvas.closePreview();
    EXPECT_TRUE(LivePreviewSliderState::shared().notePreviewHiddenForClose());
    EXPECT_DOUBLE_EQ(glow.shownOpacity(), 0);
    settle(2);
    EXPECT_FALSE(LivePreviewSliderState::shared().notePreviewHiddenForClose())
        << "the sample is back, and the glow with it";
    EXPECT_DOUBLE_EQ(glow.shownOpacity(), 1);

    // Set on the canvas's proxy and not on the glow, so this also covers the way from one to the
    // other.
    canvas.proxy().setBubbled(true);
    EXPECT_DOUBLE_EQ(glow.shownOpacity(), 0);
    canvas.proxy().setBubbled(false);
    EXPECT_DOUBLE_EQ(glow.shownOpacity(), 1);
    AccessibilitySettings::setReduceMotion(false);
}
