/*
 * Checks that the context menu and the actions offered to assistive tools follow the state of the
 * image. A record is changed and shown again, the menu or the actions are read afresh, and their
 * titles are compared in order. A few entries are then carried out, and the effect is read back
 * from the stored record, the selection and the undo name.
 */
#include "ImageFixture.h"

#include <QtGui/QAccessible>
#include <gtest/gtest.h>

namespace {

QStringList accessibleActionNames(const FloatingImageView &view)
{
    // Keeps the order in which the view offers its actions, since the tests compare it.
    QStringList names;
    for (const auto &action : view.accessibleActions())
        names << action.name;
    return names;
}

} // namespace

TEST(ImageViewMenuTest, TheMenuOffersWhatTheImageCanDoAndSelectsItFirst)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    FloatingImageView *view = f.show(image);
    // Nothing is selected yet, so the selection found below can only come from making the menu.
    ASSERT_FALSE(f.images().selectedID());
    auto menu = view->makeContextMenu();
    EXPECT_EQ(f.images().selectedID(), image.id);
    // "-" stands for a separator.
    EXPECT_EQ(
        ImageFixture::titles(*menu),
        (QStringList{"Preview", "-", "Copy", "Save As…", "-", "Caption…", "Appearance", "Color",
                     "-", "Insert Footnote…", "Set Reminder…", "-", "Delete Image"}));
    QMenu *appearance = ImageFixture::item(*menu, QStringLiteral("Appearance"))->menu();
    EXPECT_EQ(ImageFixture::titles(*appearance),
              (QStringList{"Crop…", "Outline", "Flip Horizontally", "Flip Vertically"}));
    EXPECT_FALSE(ImageFixture::item(*appearance, QStringLiteral("Outline"))->isChecked());
    EXPECT_EQ(ImageFixture::item(*menu, QStringLiteral("Preview"))->shortcut(),
              QKeySequence(Qt::Key_Space));

    // Turned, cropped, outlined and flipped.
    image.rotation = 0.5;
    image.cropRect = Rect{0, 0, 0.5, 1};
    image.isOutlined = true;
    image.isFlippedVertically = true;
    view = f.show(image);
    menu = view->makeContextMenu();
    EXPECT_FALSE(ImageFixture::titles(*menu).contains(QStringLiteral("Caption…")))
        << "a turned image has no caption";
    // Looked up again for each new menu, as the earlier submenu belongs to the menu just replaced.
    appearance = ImageFixture::item(*menu, QStringLiteral("Appearance"))->menu();
    // The crop changes the first title and adds its reset, and the turn adds the last entry;
    // without them none of the three is offered.
    EXPECT_EQ(ImageFixture::titles(*appearance),
              (QStringList{"Adjust Crop…", "Reset Crop", "Outline", "Flip Horizontally",
                           "Flip Vertically", "Reset Rotation"}));
    EXPECT_TRUE(ImageFixture::item(*appearance, QStringLiteral("Outline"))->isChecked());
    EXPECT_FALSE(ImageFixture::item(*appearance, QStringLiteral("Flip Horizontally"))->isChecked());
    EXPECT_TRUE(ImageFixture::item(*appearance, QStringLiteral("Flip Vertically"))->isChecked());

    view->enterCropMode();
    menu = view->makeContextMenu();
    appearance = ImageFixture::item(*menu, QStringLiteral("Appearance"))->menu();
    EXPECT_FALSE(ImageFixture::titles(*appearance).contains(QStringLiteral("Adjust Crop…")));
    // The crop ends before the entry is triggered. The submenu is still the one made during the
    // crop, and its action has to work afterwards as well.
    view->cancelCrop();

    ImageFixture::item(*appearance, QStringLiteral("Reset Rotation"))->trigger();
    // Closes the undo step, so that the name read below is that of the finished change.
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.record().rotation, 0);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Reset Rotation"));
}

TEST(ImageViewMenuTest, AssistiveToolsHearTheImageAndReachItsActions)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    const QString open = QStringLiteral("Open Image"), preview = QStringLiteral("Preview"),
                  caption = QStringLiteral("Edit Caption"),
                  outline = QStringLiteral("Toggle Outline"), copy = QStringLiteral("Copy"),
                  save = QStringLiteral("Save As"), remove = QStringLiteral("Delete Image"),
                  reset = QStringLiteral("Reset Rotation"), uncrop = QStringLiteral("Reset Crop");
    const struct
    {
        double rotation;
        std::optional<Rect> crop;
        QStringList actions;
    } cases[] = {
        {0, std::nullopt, {open, preview, caption, "Crop", outline, copy, save, remove}},
        {0.0005, std::nullopt, {open, preview, caption, "Crop", outline, copy, save, remove}},
        {0.3, std::nullopt, {open, preview, caption, "Crop", reset, outline, copy, save, remove}},
        {0,
         Rect{0, 0, 0.5, 1},
         {open, preview, caption, "Adjust Crop", outline, uncrop, copy, save, remove}},
        {0.3,
         Rect{0, 0, 0.5, 1},
         {open, preview, caption, "Adjust Crop", reset, uncrop, outline, copy, save, remove}},
    };
    for (const auto &c : cases) {
        image.rotation = c.rotation;
        image.cropRect = c.crop;
        FloatingImageView *view = f.show(image);
        // Only the leading names are compared, so further actions after these do not fail the
        // test.
        EXPECT_EQ(accessibleActionNames(*view).mid(0, c.actions.size()), c.actions) << c.rotation;
    }

    image.rotation = 0;
    image.cropRect.reset();
    // A caption of nothing but spaces counts as none, so the label falls back to the general one.
    image.caption = QStringLiteral("   ");
    image.isOutlined = true;
    image.footnoteID = QUuid::createUuid();
    FloatingImageView *view = f.show(image);
    f.hosting->select(image.id);
    EXPECT_EQ(view->accessibleLabel(), QStringLiteral("Image attachment"));
    EXPECT_EQ(view->accessibleValue(), QStringLiteral("Selected, Outlined, Has footnote"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    ASSERT_NE(face->actionInterface(), nullptr);
    // Goes through Qt's accessibility interface by the action's name, as a screen reader would,
    // and has to change the stored record and not just the view.
    face->actionInterface()->doAction(QStringLiteral("Toggle Outline"));
    EXPECT_FALSE(f.record().isOutlined);
    // Deselected first, or the earlier selection would let the last check pass without the focus
    // action doing anything.
    f.hosting->select(std::nullopt);
    face->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(f.images().selectedID(), image.id) << "picking selects it";
}
