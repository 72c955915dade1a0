/*
 * Drives the folder colour popover and emoji picker against a test host with a shown sidebar
 * widget. Requests and tests write into the host's sidebar state, a render syncs the popovers with
 * that state, and queued turns wait until runDue is called on the manual scheduler. The picker
 * answers a change of emojiPaletteToken, while the colour popover follows whether
 * colorPickerFolder is set. Picks and clicks are then checked in the note store as well as in the
 * state they should have cleared.
 */
#include "SidebarTestHost.h"
#include "library/sidebar/menu/SidebarColorPopoverView.h"
#include "library/sidebar/menu/SidebarFolderActions.h"
#include "library/sidebar/menu/SidebarFolderPopovers.h"
#include "widgets/pickers/EmojiStickerGrid.h"
#include "widgets/pickers/EmojiStickerPickerView.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QFrame>
#include <gtest/gtest.h>
#include <memory>

namespace {

class SidebarFolderPopoversTest : public ::testing::Test
{
protected:
    // Declared first because the initialisers of work and row use it. Members are destroyed in
    // reverse order, so it also outlives them.
    SidebarTestHost host;
    NoteFolder work = host.addFolder(QStringLiteral("Work"));
    // Its parent is the sidebar widget, which deletes it through Qt ownership. The fixture must
    // not delete it too.
    QWidget *row = new QWidget(&host.sidebarWidget());
    std::unique_ptr<SidebarFolderPopovers> popovers;

    void SetUp() override
    {
        // Tests measure placement from this size: x 280 is the row's right edge and y 30 its
        // bottom.
        row->setGeometry(0, 100, 280, 30);
        host.rows.insert(LibrarySection::folder(work.id), row);
        host.sidebarWidget().move(0, 100);
        host.sidebarWidget().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.sidebarWidget()));
    }
    // Drops the popovers while the host they were built on and the row are still there.
    void TearDown() override { popovers.reset(); }

    // Made on first use, so a test can prepare the state before the popovers exist. After
    // popovers.reset() the next render builds a fresh object.
    SidebarFolderPopovers &made()
    {
        if (!popovers)
            popovers = std::make_unique<SidebarFolderPopovers>(host);
        return *popovers;
    }
    // What the view does after each render, then the turns that follow.
    void render()
    {
        // Sync goes first, so a turn it queues is already waiting when runDue is called.
        made().sync();
        host.manualScheduler().runDue();
    }
    // Null both before the first render and while no popover is open, so tests may ask at any
    // point.
    SidebarColorPopoverView *colorView() const
    {
        QFrame *frame = popovers ? popovers->colorPopover() : nullptr;
        return frame ? frame->findChild<SidebarColorPopoverView *>() : nullptr;
    }
    EmojiStickerPickerView *picker() const
    {
        QFrame *frame = popovers ? popovers->emojiPicker() : nullptr;
        return frame ? frame->findChild<EmojiStickerPickerView *>() : nullptr;
    }
    // Reads the folder again by id, because work is a copy taken when the folder was added and
    // later store changes do not reach it. The folder must still exist, or value() fails.
    NoteFolder stored() const { return host.store().folderByID(work.id).value(); }
};

TEST_F(SidebarFolderPopoversTest, EmojiPickerOpensOncePerChangeOfTheTokenNeverWhenMade)
{
    // Set before the first render creates the popovers, so 5 becomes the starting value and does
    // not count as a change.
    host.sidebarState().emojiPaletteToken = 5;
    render();
    EXPECT_EQ(picker(), nullptr);

    // Two requests before the next render open it once, at the folder's row.
    SidebarFolderActions::requestEmoji(host, work);
    SidebarFolderActions::requestEmoji(host, work);
    render();
    ASSERT_NE(picker(), nullptr);
    EXPECT_TRUE(popovers->emojiPicker()->isVisible());
    EXPECT_GE(popovers->emojiPicker()->geometry().left(), row->mapToGlobal(QPoint(280, 0)).x());

    // The close is handled within the emit: the picker is already gone on the next line, with no
    // render between.
    Q_EMIT picker()->closeRequested();
    EXPECT_EQ(picker(), nullptr);
    render();
    EXPECT_EQ(picker(), nullptr) << "the same token opens nothing again";
    // Closed without a pick: the folder still waits.
    EXPECT_EQ(host.sidebarState().emojiPickerFolder, work);

    // A picker made anew adopts the current token.
    popovers.reset();
    // The folder is still waiting at this point, so this also shows that a waiting folder alone
    // does not open the picker.
    render();
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(SidebarFolderPopoversTest, APickGoesToTheWaitingFolderAndClosesThePicker)
{
    // Creates the popovers before the request. Without this render they would be made after the
    // token changed, adopt the new value and open nothing.
    render();
    SidebarFolderActions::requestEmoji(host, work);
    render();
    ASSERT_NE(picker(), nullptr);
    Q_EMIT picker()->grid()->picked(QStringLiteral("🦊"));
    EXPECT_EQ(stored().glyphEmoji, QStringLiteral("🦊"));
    EXPECT_EQ(host.sidebarState().emojiPickerFolder, std::nullopt);
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(SidebarFolderPopoversTest, OnlyTheFirstCharacterOfTheFirstPickIsStored)
{
    struct Case
    {
        QString picked;
        std::optional<QString> stored;
    };
    // Each of these is one visible character made of several code points: the flag has two, the
    // keycap three, the family five with its joiners. Taking the first QChar or code point would
    // store a broken piece.
    const QString flag = QStringLiteral("🇫🇷");
    const QString keycap = QStringLiteral("1\uFE0F\u20E3");
    const QString family = QStringLiteral("👩\u200D👩\u200D👧");
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("a")},
        {flag + QStringLiteral("🙂"), flag},
        {keycap, keycap},
        {family, family},
        // A space trims to nothing, which clears the emoji.
        {QStringLiteral(" "), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picked.toStdString());
        // Puts a known emoji back before each case, so an earlier result cannot pass for the next
        // one and the space case has something to clear.
        host.store().setFolderGlyphEmoji(work.id, QStringLiteral("🚀"));
        SidebarFolderActions::requestEmoji(host, work);
        SidebarFolderActions::applyPickedEmoji(host, c.picked);
        EXPECT_EQ(stored().glyphEmoji, c.stored);
        // Later picks reach no folder.
        SidebarFolderActions::applyPickedEmoji(host, QStringLiteral("🐢"));
        EXPECT_EQ(stored().glyphEmoji, c.stored);
    }
}

TEST_F(SidebarFolderPopoversTest, PickingTheEmojiTheFolderHasChangesNothing)
{
    host.store().setFolderGlyphEmoji(work.id, QStringLiteral("🚀"));
    const NoteFolder before = stored();
    // Created after the rocket was stored, so that write is not counted.
    QSignalSpy published(&host.store(), &NoteStore::preferencesChanged);
    SidebarFolderActions::requestEmoji(host, work);
    SidebarFolderActions::applyPickedEmoji(host, QStringLiteral("🚀"));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(published.count(), 0);
}

TEST_F(SidebarFolderPopoversTest, ColourPopoverShowsWhileItsFolderIsSetAndMarksTheCurrentColour)
{
    host.store().setFolderColor(work.id, QStringLiteral("B1D7AA"));
    // Takes a fresh copy because work was copied before the colour was set.
    host.sidebarState().colorPickerFolder = stored();
    render();
    ASSERT_NE(colorView(), nullptr);
    QFrame *frame = popovers->colorPopover();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_GE(frame->geometry().top(), row->mapToGlobal(QPoint(0, 30)).y());

    QStringList names;
    for (const QAbstractButton *swatch : colorView()->swatchButtons())
        names << swatch->toolTip();
    // List equality includes order, so this fixes the sequence of the swatches as well as their
    // names.
    EXPECT_EQ(names, (QStringList{"Yellow", "Blue", "Pink", "Green", "Gray", "Lavender", "Cream"}));
    ASSERT_NE(colorView()->emojiButton(), nullptr);
    EXPECT_EQ(colorView()->emojiButton()->toolTip(), QStringLiteral("Emoji icon"));
    EXPECT_EQ(colorView()->emojiButton()->accessibleName(), QStringLiteral("Choose emoji icon"));

    // The current colour's circle carries the stronger ring.
    QAbstractButton *green =
        colorView()->findChild<QAbstractButton *>(QStringLiteral("library-folder-swatch-B1D7AA"));
    QAbstractButton *pink =
        colorView()->findChild<QAbstractButton *>(QStringLiteral("library-folder-swatch-E8B2C8"));
    // findChild gives null when no object has that name, so both are checked before they are
    // grabbed.
    ASSERT_TRUE(green && pink);
    const QImage greenImage = green->grab().toImage();
    const QImage pinkImage = pink->grab().toImage();
    // Just inside the edge, at the left middle: the ring's darkness.
    const int mid = greenImage.height() / 2;
    const auto ringLightness = [mid](const QImage &image, int x) {
        return QColor(image.pixel(int(x * image.devicePixelRatio()),
                                  int(mid * image.devicePixelRatio())))
            .lightness();
    };
    // Lightness runs from 0 to 255 and lower is darker, so the green ring must be more than 40
    // steps darker. Against 170, a value of 120 passes and 135 does not.
    EXPECT_LT(ringLightness(greenImage, 1), ringLightness(pinkImage, 1) - 40);

    // Cleared elsewhere: the popover goes.
    host.sidebarState().colorPickerFolder.reset();
    render();
    EXPECT_EQ(popovers->colorPopover(), nullptr);
}

TEST_F(SidebarFolderPopoversTest, ASwatchStoresItsColourAndClosesThePopoverEvenWhenUnchanged)
{
    host.sidebarState().colorPickerFolder = work;
    render();
    ASSERT_NE(colorView(), nullptr);
    colorView()
        ->findChild<QAbstractButton *>(QStringLiteral("library-folder-swatch-E8B2C8"))
        ->click();
    EXPECT_EQ(stored().colorHex, QStringLiteral("E8B2C8"));
    EXPECT_EQ(host.sidebarState().colorPickerFolder, std::nullopt);
    EXPECT_EQ(popovers->colorPopover(), nullptr);

    host.sidebarState().colorPickerFolder = stored();
    render();
    // Starts counting after the first click has stored its colour. The second click picks the same
    // colour, so it must publish nothing yet still close the popover.
    QSignalSpy published(&host.store(), &NoteStore::preferencesChanged);
    colorView()
        ->findChild<QAbstractButton *>(QStringLiteral("library-folder-swatch-E8B2C8"))
        ->click();
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(host.sidebarState().colorPickerFolder, std::nullopt);
    EXPECT_EQ(popovers->colorPopover(), nullptr);
}

TEST_F(SidebarFolderPopoversTest, TheEmojiButtonClosesThePopoverThenOpensThePickerForThatFolder)
{
    host.sidebarState().colorPickerFolder = work;
    render();
    ASSERT_NE(colorView(), nullptr);
    colorView()->emojiButton()->click();
    EXPECT_EQ(host.sidebarState().colorPickerFolder, std::nullopt);
    EXPECT_EQ(popovers->colorPopover(), nullptr);
    EXPECT_EQ(host.sidebarState().emojiPickerFolder, work);
    EXPECT_EQ(host.sidebarState().emojiPaletteToken, 1);
    // Runs just the queued turns, without a sync call from the test: the click itself has to lead
    // to the picker opening.
    host.manualScheduler().runDue();
    ASSERT_NE(picker(), nullptr);
    Q_EMIT picker()->grid()->picked(QStringLiteral("🌵"));
    EXPECT_EQ(stored().glyphEmoji, QStringLiteral("🌵"));
}

TEST_F(SidebarFolderPopoversTest, DismissingThePopoverClearsItsFolder)
{
    host.sidebarState().colorPickerFolder = work;
    render();
    ASSERT_NE(popovers->colorPopover(), nullptr);
    // Taken after the render, so the check below counts just the dismissal, which must report
    // exactly one change.
    const int changes = host.stateChanges;
    popovers->colorPopover()->close();
    host.manualScheduler().runDue();
    EXPECT_EQ(host.sidebarState().colorPickerFolder, std::nullopt);
    EXPECT_EQ(host.stateChanges, changes + 1);
    render();
    EXPECT_EQ(popovers->colorPopover(), nullptr);
}

TEST_F(SidebarFolderPopoversTest, AnotherFoldersPopoverReplacesTheOpenOne)
{
    const NoteFolder home = host.addFolder(QStringLiteral("Home"));
    host.sidebarState().colorPickerFolder = work;
    render();
    QFrame *first = popovers->colorPopover();
    ASSERT_NE(first, nullptr);
    host.sidebarState().colorPickerFolder = home;
    render();
    ASSERT_NE(popovers->colorPopover(), nullptr);
    EXPECT_NE(popovers->colorPopover(), first);
    colorView()
        ->findChild<QAbstractButton *>(QStringLiteral("library-folder-swatch-C2B2EB"))
        ->click();
    EXPECT_EQ(host.store().folderByID(home.id)->colorHex, QStringLiteral("C2B2EB"));
    // The swatch must act on the folder now set, not on the one the first popover was opened for.
    EXPECT_NE(stored().colorHex, QStringLiteral("C2B2EB"));
}

} // namespace
