/*
 * Drives the overlay that draws dragged cards by changing the drag controller and the selection,
 * then checks its visibility, its lift values, the inputs of its cards and the alpha of grabbed
 * pixels. A drag begins with beginDrag, a drop is marked by setting the dropping note before
 * clearing the dragged one, and endDrag finishes both. A manual scheduler supplies the time, so
 * animations are examined at chosen moments.
 */
#include "LibraryCardTestBed.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/notecard/LibraryNoteCard.h"
#include "library/window/DraggedCardOverlay.h"
#include "library/window/DraggedCardScene.h"
#include "model/library/LibrarySelection.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Ids differ only in their first field, so the same number gives the same note in every test.
QUuid overlayId(int n)
{
    return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0e);
}

} // namespace

// A library window of 900 by 700 with the overlay over it; cards of 240 by 224 in one row at
// y 300, note 1 at x 400. The cards run on a real store and the recording window manager.
class DraggedCardOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bed.dir.isValid());
        window.resize(900, 700);
        overlay = new DraggedCardOverlay(controller, selection, bed.services, &window);
        QList<LibraryItem> items;
        QHash<QUuid, Rect> frames;
        for (int n = 1; n <= 3; ++n) {
            LibraryItem item;
            item.id = overlayId(n);
            item.title = QStringLiteral("Note %1").arg(n);
            items.append(item);
            // The cards start at x 400, 660 and 920, so the third lies beyond the window's right
            // edge at 900.
            frames.insert(item.id, {400.0 + 260 * (n - 1), 300, 240, 224});
        }
        controller.setOrderedIds({overlayId(1), overlayId(2), overlayId(3)});
        controller.setCardFrames(frames);
        overlay->setItems(items);
        window.show();
    }
    // Put back here and not in the tests, so that a test left early by an ASSERT doesn't pass the
    // setting on.
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    // Outside the dragged card, beyond its top-right corner and under the badge, for a stack
    // scaled by `scale` about the slot's centre: the highest alpha painted there.
    int badgeCornerAlpha(double scale, Size offset = {}) const
    {
        const QImage image = overlay->grab().toImage();
        // Note 1's slot has its centre at 400 + 120 and 300 + 112. For a scale of 1.04 without
        // offset, the loops cover x 645 to 653 and y 286 to 293, just outside the scaled card's
        // corner.
        const double centreX = 520 + offset.width;
        const double centreY = 412 + offset.height;
        int highest = 0;
        for (int x = int(centreX + scale * 120) + 1; x < int(centreX + scale * 130) - 1; ++x) {
            for (int y = int(centreY - scale * 122) + 1; y < int(centreY - scale * 112) - 1; ++y)
                highest = std::max(highest, image.pixelColor(x, y).alpha());
        }
        return highest;
    }

    LibraryCardTestBed bed;
    ManualScheduler &scheduler = bed.scheduler;
    // The controller and selection are declared before the window, so the window and the overlay
    // on it are destroyed first.
    LibraryCardDragController controller;
    LibrarySelection selection;
    QWidget window;
    DraggedCardOverlay *overlay = nullptr;
};

TEST_F(DraggedCardOverlayTest, ShowsOnlyWhileACardIsDraggedOrSettlingOverTheWholeWindow)
{
    EXPECT_TRUE(overlay->isHidden());
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));

    controller.beginDrag(overlayId(1), {overlayId(1)});
    EXPECT_FALSE(overlay->isHidden());
    // The dropping note is set before the dragged one is cleared, so there is no moment with
    // neither, in which the overlay would have nothing to show.
    controller.setDroppingNoteId(overlayId(1));
    controller.setDraggedNoteId(std::nullopt);
    EXPECT_FALSE(overlay->isHidden()); // the drop's flight
    controller.endDrag();
    EXPECT_TRUE(overlay->isHidden());

    window.resize(1000, 760);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 1000, 760));
}

TEST_F(DraggedCardOverlayTest, APayloadOfTwoShowsTheBadgeAtTheSlotMovedByTheOffset)
{
    selection.setState({{overlayId(1), overlayId(2)}, overlayId(1)});
    controller.beginDrag(overlayId(1), {overlayId(1), overlayId(2)});
    // 1.04 is the scale of a lifted card, and full alpha means that the badge covers the corner.
    EXPECT_EQ(badgeCornerAlpha(1.04), 255);

    controller.offsetModel().setOffset({30, 40});
    EXPECT_EQ(badgeCornerAlpha(1.04, {30, 40}), 255);
    EXPECT_LT(badgeCornerAlpha(1.04), 255); // gone from the old place

    // Nothing shows above the chrome that covers the top of the grid.
    controller.setTopChromeInset(340);
    // With the offset the sampled rows are y 326 to 333, all above the cut at 340.
    EXPECT_EQ(badgeCornerAlpha(1.04, {30, 40}), 0);
    controller.setTopChromeInset(0);

    // A single note has no badge.
    controller.endDrag();
    controller.beginDrag(overlayId(1), {overlayId(1)});
    // The bound isn't zero because the lifted card's soft shadow may reach into this corner.
    EXPECT_LT(badgeCornerAlpha(1.04), 128);
}

TEST_F(DraggedCardOverlayTest, ACardDraggedIntoTheToolbarBandIsCutOffAtItsLowerEdge)
{
    controller.beginDrag(overlayId(1), {overlayId(1)});
    // The card spans y 300 to 524; the band ends at 380, below the top chrome inset.
    controller.setTopChromeInset(20);
    overlay->setToolbarBand(380);
    EXPECT_EQ(overlay->maskTop(), 380);
    const QImage image = overlay->grab().toImage();
    // The samples at y 370 and 400 both lie on the card, one on each side of the cut at 380.
    EXPECT_EQ(image.pixelColor(520, 370).alpha(), 0) << "inside the band";
    EXPECT_GT(image.pixelColor(520, 400).alpha(), 0) << "below it";
    // The larger of the two cuts.
    controller.setTopChromeInset(420);
    EXPECT_EQ(overlay->maskTop(), 420);
}

TEST_F(DraggedCardOverlayTest, OverTheSidebarTheImageShrinksAndFadesOrJumpsWithReduceMotion)
{
    controller.beginDrag(overlayId(1), {overlayId(1), overlayId(3)});
    controller.setOverSidebar(true);
    EXPECT_EQ(badgeCornerAlpha(1.04), 255); // eased, not yet moved
    scheduler.advanceSeconds(0.2);
    // Over the sidebar the scale is 0.9, and the badge's alpha of 255 drops to roughly half.
    const int faded = badgeCornerAlpha(0.9);
    EXPECT_GT(faded, 110);
    EXPECT_LT(faded, 170);

    AccessibilitySettings::setReduceMotion(true);
    controller.setOverSidebar(false);
    // No time is advanced, so the image must be back at full size and alpha within the call
    // itself.
    EXPECT_EQ(badgeCornerAlpha(1.04), 255);
}

TEST_F(DraggedCardOverlayTest, OnlyTheDraggedCardIsDrawnSelectedAndOnlyWhenItsNoteIs)
{
    controller.beginDrag(overlayId(1), {overlayId(1), overlayId(2), overlayId(3)});
    struct Case
    {
        const char *name;
        QSet<QUuid> selected;
        bool primarySelected;
    };
    const Case cases[] = {
        {"the dragged note", {overlayId(1)}, true},
        {"every carried note", {overlayId(1), overlayId(2), overlayId(3)}, true},
        {"only the trailing notes", {overlayId(2), overlayId(3)}, false},
        {"nothing", {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        selection.setState({c.selected, std::nullopt});
        overlay->grab();
        QHash<QUuid, bool> drawnSelected;
        for (const LibraryNoteCard *card : overlay->findChildren<LibraryNoteCard *>())
            drawnSelected.insert(card->inputs().item.id, card->inputs().isSelected);
        // Without this, a missing card would pass the checks below, since value() gives false for
        // an absent key.
        ASSERT_EQ(drawnSelected.size(), 3);
        EXPECT_EQ(drawnSelected.value(overlayId(1)), c.primarySelected);
        EXPECT_FALSE(drawnSelected.value(overlayId(2)));
        EXPECT_FALSE(drawnSelected.value(overlayId(3)));
    }
}

TEST_F(DraggedCardOverlayTest, ADropSettlesAlongTheCardCurveOrAtOnceWithReduceMotion)
{
    const DraggedCardLift lifted = draggedCardLift(false, false);
    const DraggedCardLift settled = draggedCardLift(false, true);
    controller.beginDrag(overlayId(1), {overlayId(1)});
    EXPECT_EQ(overlay->lift(), lifted);

    controller.setDroppingNoteId(overlayId(1));
    controller.setDraggedNoteId(std::nullopt);
    EXPECT_EQ(overlay->lift(), lifted); // the first frame comes a frame later
    // Three frames, 0.05 s into 0.22 s: the Bezier (0.2, 0.82), (0.24, 1) is 0.7198 of the way.
    scheduler.advanceSeconds(0.055);
    constexpr double progress = 0.7198;
    // The scale runs from 1.04 to 1 and is about 1.0112 here, while the shadow has dropped from
    // 0.4 to about 0.112.
    EXPECT_NEAR(overlay->lift().scale, 1.04 - 0.04 * progress, 1e-4);
    EXPECT_NEAR(overlay->lift().shadowOpacity, 0.4 * (1 - progress), 1e-3);
    // This makes 0.255 s in total, past the 0.22 s of the curve, so the lift must equal the end
    // values exactly.
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(overlay->lift(), settled);

    controller.endDrag();
    AccessibilitySettings::setReduceMotion(true);
    controller.beginDrag(overlayId(1), {overlayId(1)});
    EXPECT_EQ(overlay->lift(), lifted);
    controller.setDroppingNoteId(overlayId(1));
    // With reduced motion the lift settles as soon as the dropping note is set, while the dragged
    // note is still there.
    EXPECT_EQ(overlay->lift(), settled);
}
