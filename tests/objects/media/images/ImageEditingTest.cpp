/*
 * Edits floating images by geometry calls, mouse gestures, menu actions and direct calls to the
 * hosting object. Gestures change the view while the button is held and the record on release.
 * Each edit is then closed with endUndoStep, so that the name and the number of undo steps can be
 * checked one edit at a time. The expected positions follow from one rule: what the user does not
 * drag stays where it shows.
 */
#include "ImageFixture.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The screen point of a point given in body coordinates (origin top-left, y down) of a body of
// `width` × `height` centred in `frame` and turned by `rotation`.
Point onScreen(const Rect &frame, double width, double height, double rotation, Point inBody)
{
    // Takes the point relative to the body's centre, then turns it; with y down, a positive angle
    // turns clockwise. For a 300 × 150 body and a quarter turn, the top-left (-150, -75) lands at
    // (75, -150), which is the top right.
    const double u = inBody.x - width / 2;
    const double v = inBody.y - height / 2;
    return {frame.midX() + std::cos(rotation) * u - std::sin(rotation) * v,
            frame.midY() + std::sin(rotation) * u + std::cos(rotation) * v};
}

void expectNear(Point a, Point b, const char *what)
{
    EXPECT_NEAR(a.x, b.x, 1e-6) << what;
    EXPECT_NEAR(a.y, b.y, 1e-6) << what;
}

// Looks at the menu's own entries, not into submenus, and gives null when none matches.
QAction *actionNamed(QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

TEST(ImageEditingTest, ACornerResizeKeepsTheOppositeCornerOnScreen)
{
    FloatingImageGeometry::ResizeRequest request;
    request.startWidth = 300;
    // Aspect is height over width, so 300 wide means 150 high.
    request.aspect = 0.5;
    request.layoutWidth = 600;
    request.proposedWidth = 400;

    // Unrotated, dragging nw with a caption: the bottom-right of the image part stays.
    request.corner = Corner::nw;
    request.caption = QStringLiteral("Trip");
    const double oldCaption = FloatingImageGeometry::captionAreaHeight(request.caption, 300);
    ASSERT_GT(oldCaption, 0);
    // The frame leaves 30 points on each side of the body, so the 300 wide body starts at (100,
    // 100). The image part ends at (400, 250), with the caption below it.
    request.startFrame = {{70, 70}, {360, 150 + oldCaption + 60}};
    auto result = FloatingImageGeometry::resized(request);
    EXPECT_EQ(result.width, 400);
    // The caption is measured again at the new width, because its height belongs to the new frame
    // and shifts the centre used by onScreen.
    const double newCaption = FloatingImageGeometry::captionAreaHeight(request.caption, 400);
    expectNear(onScreen(result.frame, 400, 200 + newCaption, 0, {400, 200}),
               onScreen(request.startFrame, 300, 150 + oldCaption, 0, {300, 150}),
               "image part's bottom-right");

    // A quarter turn, dragging se: the nw corner stays where it shows.
    request.caption.reset();
    request.corner = Corner::se;
    request.rotation = std::numbers::pi / 2;
    // Turned a quarter, the 300 × 150 body covers 150 × 300, and with 30 on each side that gives
    // 210 × 360. Its centre is (250, 205), so the nw corner shows at (325, 55).
    request.startFrame = {{145, 25}, {210, 360}};
    result = FloatingImageGeometry::resized(request);
    expectNear(onScreen(result.frame, 400, 200, request.rotation, {0, 0}),
               onScreen(request.startFrame, 300, 150, request.rotation, {0, 0}),
               "turned nw corner");
    // The turned frame's width comes from the body's height: 400 × 0.5 = 200, plus the margins.
    EXPECT_NEAR(result.frame.width(), 200 + 60, 1e-9);

    // An image three times as wide as high never goes below 120 points, unless L is smaller.
    request.aspect = 1.0 / 3;
    request.proposedWidth = 10;
    EXPECT_NEAR(FloatingImageGeometry::resized(request).width, 120, 1e-9);
    request.layoutWidth = 90;
    EXPECT_NEAR(FloatingImageGeometry::resized(request).width, 90, 1e-9);
    request.proposedWidth = 5000;
    EXPECT_NEAR(FloatingImageGeometry::resized(request).width, 108, 1e-9) << "at most L + 18";
}

TEST(ImageEditingTest, GesturesChangeTheViewLiveAndTheRecordOnceAtTheEnd)
{
    ImageFixture f;
    f.setLayoutWidth(500);
    const FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    f.images().reload({image});
    ImageFixture::endUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    FloatingImageView *view = f.viewOf(image.id);
    ASSERT_NE(view, nullptr);

    // The centre of the image: it starts at (100, 100) and is 300 × 150.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(250, 175));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(250, 175));
    EXPECT_EQ(f.images().selectedID(), image.id) << "a click selects";

    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(250, 175));
    QTest::mouseMove(viewport, QPoint(270, 255));
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(f.record().y, 100) << "nothing stored while dragging";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(270, 255));
    // The pointer went from (250, 175) to (270, 255), so the record moves by 20 and 80.
    EXPECT_EQ(f.record().x, 120);
    EXPECT_EQ(f.record().y, 180);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Image"));

    // Answering true makes the move count as part of a larger one, which changes the undo name.
    // The image still moves 10 to the right, to x 130, and the resize below starts from there.
    f.host().endMultiDrag = [](const QUuid &) {
        return true;
    };
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(270, 255));
    QTest::mouseMove(viewport, QPoint(280, 255));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(280, 255));
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Items"));
    f.host().endMultiDrag = nullptr;

    // The nw corner of the image at (130, 180), dragged 60 pt left: the se corner stays.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(130, 180));
    QTest::mouseMove(viewport, QPoint(70, 180));
    EXPECT_TRUE(view->isResizing());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(70, 180));
    // 300 + 60 = 360 wide and 180 high. The se corner stays at (430, 330), so the origin becomes
    // 430 - 360 = 70 and 330 - 180 = 150.
    EXPECT_EQ(f.record().widthPoints, 360);
    EXPECT_EQ(f.record().x, 70);
    EXPECT_EQ(f.record().y, 150);
    EXPECT_NEAR(f.record().widthFraction, 360.0 / 500, 1e-12);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Image"));
}

TEST(ImageEditingTest, RotatingACaptionedImageDropsTheCaptionAndUndoBringsItBack)
{
    ImageFixture f;
    f.setLayoutWidth(500);
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    image.caption = QStringLiteral("Trip");
    f.images().reload({image});
    f.hosting->select(image.id);
    ImageFixture::endUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    FloatingImageView *view = f.viewOf(image.id);
    const double captionArea = view->captionAreaHeight();
    ASSERT_GT(captionArea, 0);

    // The knob above the image's top centre; a quarter turn about the body's centre.
    const QPointF centre(250, 100 + (150 + captionArea) / 2);
    // The knob sits 18 above the body's top edge, here at y 82 whatever the caption's height.
    const QPoint knob(250, int(std::round(centre.y() - (150 + captionArea) / 2 - 18)));
    QTest::mousePress(viewport, Qt::LeftButton, {}, knob);
    // From straight above the centre to straight right of it is a quarter turn clockwise.
    QTest::mouseMove(viewport, QPoint(int(centre.x()) + 100, int(std::round(centre.y()))));
    EXPECT_TRUE(view->isRotating());
    EXPECT_FALSE(view->caption()) << "hidden while turning";
    QTest::mouseRelease(viewport, Qt::LeftButton, {},
                        QPoint(int(centre.x()) + 100, int(std::round(centre.y()))));
    // Mouse points are whole pixels, and half a pixel at a distance of 100 is about 0.005 radians,
    // so the angle cannot be exact.
    EXPECT_NEAR(f.record().rotation, std::numbers::pi / 2, 0.02);
    EXPECT_FALSE(f.record().caption);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Rotate Image"));

    f.undo().undo();
    EXPECT_EQ(f.record(), image) << "caption, rotation and position back in one step";
    EXPECT_EQ(f.viewOf(image.id)->caption(), image.caption);
}

TEST(ImageEditingTest, MenuEditsAreNamedAndEditsThatChangeNothingRegisterNothing)
{
    ImageFixture f;
    f.setLayoutWidth(500);
    const FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    f.images().reload({image});
    ImageFixture::endUndoStep();
    FloatingImageView *view = f.viewOf(image.id);

    auto menu = view->makeContextMenu();
    QMenu *appearance = actionNamed(*menu, QStringLiteral("Appearance"))->menu();
    ASSERT_NE(appearance, nullptr);
    EXPECT_EQ(actionNamed(*appearance, QStringLiteral("Reset Rotation")), nullptr)
        << "an upright image has no rotation to reset";
    actionNamed(*appearance, QStringLiteral("Flip Horizontally"))->trigger();
    ImageFixture::endUndoStep();
    EXPECT_TRUE(f.record().isFlippedHorizontally);
    EXPECT_TRUE(f.viewOf(image.id)->isFlippedHorizontally()) << "the view follows";
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Flip Horizontally"));
    f.hosting->flip(image.id, false);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Flip Vertically"));

    // Toggling twice shows that the undo name follows the state reached, not the call made.
    f.hosting->toggleOutline(image.id);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Outline Image"));
    f.hosting->toggleOutline(image.id);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Remove Outline"));

    // The image is upright, uncropped and has no caption, so none of the next four calls changes
    // it. An empty caption counts as no caption.
    const int steps = f.undo().stepCount();
    f.hosting->resetRotation(image.id);
    f.hosting->setCaption(image.id, QString());
    f.hosting->setCaption(image.id, std::nullopt);
    f.hosting->setCrop(image.id, std::nullopt);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);

    // The order matters, as each case starts from the caption the one before left: none to a space
    // is an addition, a space to "Trip" an edit, "Trip" to empty a removal.
    const struct
    {
        std::optional<QString> caption;
        QString name;
    } captions[] = {{QStringLiteral(" "), QStringLiteral("Add Caption")},
                    {QStringLiteral("Trip"), QStringLiteral("Edit Caption")},
                    {QString(), QStringLiteral("Remove Caption")}};
    for (const auto &c : captions) {
        f.hosting->setCaption(image.id, c.caption);
        ImageFixture::endUndoStep();
        EXPECT_EQ(f.undo().undoActionName(), c.name);
        // An empty caption is stored as none, while a single space is kept.
        EXPECT_EQ(f.record().caption, c.caption->isEmpty() ? std::nullopt : c.caption);
    }
}

TEST(ImageEditingTest, CroppingKeepsTheVisiblePixelsWhereTheyWere)
{
    ImageFixture f;
    f.setLayoutWidth(500);
    const FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    f.images().reload({image});
    // Keeps the right half. Of 300 points starting at x 100, that half starts at 250 and is 150
    // wide; in pixels it is 200 of the 400.
    f.hosting->setCrop(image.id, Rect{0.5, 0, 0.5, 1});
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Crop Image"));
    EXPECT_EQ(f.record().x, 250);
    EXPECT_EQ(f.record().widthPoints, 150);
    EXPECT_EQ(f.record().y, 100);
    EXPECT_EQ(f.viewOf(image.id)->naturalSize(), (Size{200, 200}));

    // The same crop again changes nothing, so the step that follows is named after the reset
    // alone.
    f.hosting->setCrop(image.id, Rect{0.5, 0, 0.5, 1});
    f.hosting->setCrop(image.id, std::nullopt);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Reset Crop"));
    // The reset keeps the place and width of the cropped image, so the whole picture now shows 150
    // points wide rather than going back to x 100.
    EXPECT_EQ(f.record().x, 250);
    EXPECT_EQ(f.record().widthPoints, 150);
    EXPECT_FALSE(f.record().cropRect);
}
