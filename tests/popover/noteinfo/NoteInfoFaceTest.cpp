/*
 * Exercises the note info face of a note's context popover on a running test desktop. The fixture
 * seeds a note with an image and a script, writes files for both into the attachment folder, and
 * puts recorders where the desktop launcher and the reminder panel would be. Tests open the
 * popover through the NoteContextPopovers room and reach the face by clicking its row or by
 * opening on it directly. Time moves through the manual scheduler, while work left to Qt's event
 * loop is awaited with processEventsUntil(). From there they check counts and storage, live edits,
 * what a click on a row or tile leads to, and when the popover closes.
 */
#include "../../windows/WindowsFixture.h"
#include "TestShell.h"
#include "objects/preview/GridQuickLookController.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/LinkOpener.h"
#include "popover/NoteContextPopover.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/actions/WindowBehaviourSection.h"
#include "popover/header/PopoverQuickActions.h"
#include "popover/noteinfo/AttachmentRowButton.h"
#include "popover/noteinfo/CountTile.h"
#include "popover/noteinfo/NoteInfoFace.h"
#include "popover/noteinfo/StorageUsageBar.h"
#include "store/attachments/AttachmentFolder.h"
#include "widgets/toolbar/DraggableToolbarIcon.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/TitleBadgeServices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace {

// The desktop's handlers, recorded: nothing in the face may open a file through them.
class RecordingDesktop final : public DesktopLauncher
{
public:
    // Reported as handled, so the caller sees a success although nothing is launched on the
    // machine running the tests.
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    bool revealFile(const QString &path) override
    {
        revealed << path;
        return true;
    }
    QList<QUrl> opened;
    QStringList revealed;
};

// Claims to have shown the panel without making a window, and keeps the note ids in the order they
// were asked for.
class RecordingReminderPanel final : public TitleBadgeServices
{
public:
    bool showReminderPanel(const QUuid &noteID) override
    {
        opened << noteID;
        return true;
    }
    QList<QUuid> opened;
};

} // namespace

class NoteInfoFaceTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // Five words for the Words tile: Hello, world, It's, 3.5 and o'clock. An apostrophe or a
        // decimal point inside a word doesn't split it.
        record = note(u"Hello, world! It's 3.5 o'clock"_s, {500, 300, 300, 400});
        FloatingImage image;
        image.id = Identifier::make();
        // In capitals on purpose: the row is expected as "Image 1.png", so the shown name has the
        // extension in lower case.
        image.fileExtension = u"PNG"_s;
        record.floatingImages << image;
        FloatingFileAttachment script;
        script.id = Identifier::make();
        // On Linux desktops a .desktop file is a launcher, and opening one can start a program.
        // That makes it a telling case for a row that may be revealed but not opened.
        script.filename = u"launch.desktop"_s;
        script.fileExtension = u"desktop"_s;
        record.floatingFileAttachments << script;
        if (withReminderPanel)
            record.reminders = {NoteReminder{}};
        seedNotes({record});
        // Assigned before startDesktop(), so the hook is there when the desktop is put together.
        // Without the flag titleBadgeServices isn't set here, which the test without a reminder
        // panel relies on.
        adjustShell = [this](TestShell &shell) {
            shell.connections.linkOpener = &opener;
            if (withReminderPanel)
                shell.features.titleBadgeServices = &reminderPanel;
        };
        startDesktop();
        // The files go where AttachmentFolder places them for an id and extension, so the face
        // finds them and can show their sizes.
        const AttachmentFolder folder(store->paths().attachments);
        QDir().mkpath(folder.path());
        imagePath = folder.filePath(image.id, image.fileExtension);
        scriptPath = folder.filePath(script.id, script.fileExtension);
        // 1,234,567 bytes show as 1.2 MB. The script's 40 bytes bring the total to 1,234,607,
        // which still rounds to 1.2 MB.
        write(imagePath, 1'234'567);
        write(scriptPath, 40);
        ASSERT_TRUE(desktop->window(record.id));
    }
    void TearDown() override
    {
        // The preview controller is shared by the whole process, so a preview left open here would
        // still be showing in the next test.
        GridQuickLookController::shared().close();
        WindowsFixture::TearDown();
    }
    // Returns void because ASSERT_TRUE needs that: a failed open leaves this helper alone, and
    // SetUp goes on with the test marked as failed. The file is flushed and closed when `file`
    // goes out of scope.
    static void write(const QString &path, qint64 bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    }
    // Null if the note has no open panel or the panel holds no popover. With `onNoteInfo` the
    // popover starts on the note info face, so no switch has to run first.
    NoteContextPopover *open(bool onNoteInfo = false)
    {
        desktop->room<NoteContextPopovers>().presentContextPopoverCentered(record.id, onNoteInfo);
        ContextMenuPanel *panel = desktop->contextPopovers().value(record.id);
        return panel ? panel->findChild<NoteContextPopover *>() : nullptr;
    }
    // Past the fade out, the placing and the fade in.
    void finishSwitch()
    {
        // One advance for each stage, so that a stage started by the end of the one before gets
        // its full time. The extra 0.05 s puts the last one clearly past its end.
        scheduler.advanceSeconds(NoteContextPopover::faceFadeOutSeconds);
        scheduler.advanceSeconds(NoteContextPopover::facePlaceSeconds);
        scheduler.advanceSeconds(NoteContextPopover::faceFadeInSeconds + 0.05);
    }
    NoteInfoFace *enterNoteInfo(NoteContextPopover &popover)
    {
        // The cast holds as long as the windowBehaviour slot contains a WindowBehaviourSection;
        // nothing checks it at run time.
        auto *behaviour = static_cast<WindowBehaviourSection *>(
            popover.section(NoteContextPopover::Slot::windowBehaviour));
        EXPECT_TRUE(behaviour->noteInfoRow()->isEnabled());
        behaviour->noteInfoRow()->click();
        // The click merely starts the switch. The face is handed back after the fades, so callers
        // can look at it and click it in its final state.
        finishSwitch();
        return popover.noteInfoFace();
    }
    AttachmentRowButton *row(NoteInfoFace &face, const QString &name)
    {
        // The loop variable hides the method of the same name, so row->row() is the button's own
        // data. Null comes back if no row has that name.
        for (AttachmentRowButton *row : face.attachmentRows())
            if (row->row().name == name)
                return row;
        return nullptr;
    }

    // Set before SetUp by fixtures of a program that has the reminder panel.
    bool withReminderPanel = false;
    RecordingReminderPanel reminderPanel;
    RecordingDesktop handlers;
    // Built from `handlers`, so it has to stay declared after it.
    LinkOpener opener{handlers};
    NoteRecord record;
    QString imagePath;
    QString scriptPath;
};

TEST_F(NoteInfoFaceTest, NoteInfoSwitchesFacesAndShowsTheRowsCountsAndStorage)
{
    NoteContextPopover *popover = open();
    ASSERT_TRUE(popover);
    NoteInfoFace *face = enterNoteInfo(*popover);
    EXPECT_EQ(popover->panelMode(), PopoverPanelMode::noteInfo);
    EXPECT_TRUE(face->isVisible());
    EXPECT_FALSE(popover->face()->isVisible());
    EXPECT_DOUBLE_EQ(popover->faceOpacity(), 1);

    AttachmentRowButton *image = row(*face, u"Image 1.png"_s);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sizeText(), u"1.2 MB"_s);
    EXPECT_EQ(image->accessibleName(), u"Image 1.png, Image, 1.2 MB"_s);
    EXPECT_EQ(face->tile(u"Words"_s)->value(), u"5"_s);
    EXPECT_EQ(face->tile(u"Attachments"_s)->value(), u"2"_s);
    EXPECT_TRUE(face->tile(u"Attachments"_s)->isActive());
    // Inactive here with no reminder and no panel. A later test has one reminder and still no
    // panel, and the tile stays inactive there too.
    EXPECT_FALSE(face->tile(u"Reminders"_s)->isActive());
    EXPECT_FALSE(face->tile(u"Code Blocks"_s)->isActive());
    EXPECT_EQ(face->tile(u"Total Size"_s)->value(), u"1.2 MB"_s);
    EXPECT_EQ(face->statusChips(), QStringList());
    EXPECT_TRUE(face->summaryTexts().contains(u"—"_s));
    EXPECT_TRUE(face->summaryTexts().contains(u"No Folder"_s));
    EXPECT_TRUE(face->summaryTexts().contains(u"1.2 MB of 600 MB used"_s));

    // The bar grows from empty once on screen.
    StorageUsageBar *bar = face->storageBar();
    scheduler.advanceSeconds(StorageUsageBar::growDelaySeconds + StorageUsageBar::growSeconds + 0.05);
    // drawnFill() is the animated value and fraction() its goal; they meet once the delay and the
    // growth have both passed.
    EXPECT_DOUBLE_EQ(bar->drawnFill(), bar->fraction());

    // Back: the controls again, the snapshot dropped, the bar emptied.
    face->backButton()->click();
    finishSwitch();
    EXPECT_EQ(popover->panelMode(), PopoverPanelMode::controls);
    EXPECT_FALSE(popover->noteInfo().has_value());
    EXPECT_TRUE(popover->face()->isVisible());
    // `bar` can still be read: going back empties it but doesn't delete the face's widgets.
    EXPECT_EQ(bar->drawnFill(), 0);
}

TEST_F(NoteInfoFaceTest, TwoQuickBackClicksSwitchOnceAndEndOpaque)
{
    NoteContextPopover *popover = open(true);
    ASSERT_TRUE(popover);
    ASSERT_EQ(popover->panelMode(), PopoverPanelMode::noteInfo);
    ASSERT_TRUE(popover->noteInfo().has_value());
    popover->noteInfoFace()->backButton()->click();
    scheduler.advanceSeconds(NoteContextPopover::faceFadeOutSeconds / 2);
    // This click lands halfway through the fade out, with the first switch still running. It must
    // neither turn the popover back to note info nor leave the face partly faded.
    popover->noteInfoFace()->backButton()->click();
    finishSwitch();
    EXPECT_EQ(popover->panelMode(), PopoverPanelMode::controls);
    EXPECT_DOUBLE_EQ(popover->faceOpacity(), 1);
}

TEST_F(NoteInfoFaceTest, EditsWhileShownUpdateTheFaceAndFoldersSortPlainly)
{
    NoteContextPopover *popover = open();
    NoteInfoFace *face = enterNoteInfo(*popover);
    // "beta" is made first and also comes first in folderIDs, so the expected "Alpha, beta" can
    // come from neither of those orders.
    const NoteFolder beta = store->createFolder(u"beta"_s, std::nullopt);
    const NoteFolder alpha = store->createFolder(u"Alpha"_s, std::nullopt);
    store->updateNote(record.id, true, [&](NoteRecord &note) {
        note.text = u"one two"_s;
        note.folderIDs = {beta.id, alpha.id};
        note.isPinned = true;
    });
    // The popover refreshes on a later turn of the scheduler.
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(0.01);
        return face->tile(u"Words"_s) && face->tile(u"Words"_s)->value() == u"2"_s;
    }));
    EXPECT_EQ(popover->panelMode(), PopoverPanelMode::noteInfo);
    EXPECT_TRUE(face->summaryTexts().contains(u"Alpha, beta"_s));
    // The chip comes from isPinned, which the face presents as "Favorited".
    EXPECT_EQ(face->statusChips(), QStringList{u"Favorited"_s});
}

TEST_F(NoteInfoFaceTest, FileRowsAreRevealedAndMediaRowsPreviewedNeverOpenedByTheDesktop)
{
    NoteContextPopover *popover = open();
    NoteInfoFace *face = enterNoteInfo(*popover);
    row(*face, u"launch.desktop"_s)->click();
    // Compared in absolute form, which is what the launcher receives even if the attachment folder
    // was given as a relative path.
    EXPECT_EQ(handlers.revealed, QStringList{QFileInfo(scriptPath).absoluteFilePath()});
    row(*face, u"Image 1.png"_s)->click();
    EXPECT_TRUE(GridQuickLookController::shared().isShowing(QFileInfo(imagePath).absoluteFilePath()));
    // Checked after both clicks, so it covers the file row as well as the image row.
    EXPECT_TRUE(handlers.opened.isEmpty());
}

TEST_F(NoteInfoFaceTest, ShowInNoteClosesThePopover)
{
    NoteContextPopover *popover = open();
    NoteInfoFace *face = enterNoteInfo(*popover);
    row(*face, u"Image 1.png"_s)->onShowInNote();
    // The close takes time, so the panel's entry is polled, and the clock moves inside the
    // condition.
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(0.05);
        return !desktop->contextPopovers().value(record.id);
    }));
}

TEST_F(NoteInfoFaceTest, OnlyTheLastEnteredRowStaysHighlighted)
{
    NoteContextPopover *popover = open();
    NoteInfoFace *face = enterNoteInfo(*popover);
    AttachmentRowButton *first = row(*face, u"Image 1.png"_s);
    AttachmentRowButton *second = row(*face, u"launch.desktop"_s);
    // The second row is entered before the first one hears that the pointer left.
    first->onHover(true);
    second->onHover(true);
    // This late leave comes from a row that no longer holds the highlight. The face keeps a single
    // hovered id, by now the second row's, and it must not be cleared.
    first->onHover(false);
    EXPECT_FALSE(first->isHighlighted());
    EXPECT_TRUE(second->isHighlighted());
    EXPECT_EQ(face->hoveredAttachmentID(), second->row().id);
}

TEST_F(NoteInfoFaceTest, TheHeaderCarriesTheQuickActionsOfTheControlsFace)
{
    AppPreferences preferences = store->preferences();
    // Names just two icons. Lock comes first as stored, the icons not named follow it, and
    // settings doesn't appear in this row.
    preferences.noteToolbarIconOrder = {u"lock"_s, u"settings"_s};
    store->setPreferences(preferences);
    NoteContextPopover *popover = open();
    NoteInfoFace *face = enterNoteInfo(*popover);
    ToolbarReorderRow *row = face->quickActions()->row();
    ASSERT_TRUE(row->isVisible());
    using enum NoteToolbarIcon;
    EXPECT_EQ(row->icons(), (QList<NoteToolbarIcon>{Lock, Folder, Favorite, Mic, Reminders,
                                                     NewNote}));
    DraggableToolbarIcon *favorite = row->iconView(Favorite);
    ASSERT_TRUE(favorite->accessibilityPress());
    // The store has the change at once, while the icon's symbol follows with a later refresh and
    // is polled below. `favorite` is kept across that refresh, so the row must update the icon and
    // not replace it.
    EXPECT_TRUE(stored(record.id).isPinned);
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(0.01);
        return favorite->symbol() == u"star.fill"_s;
    }));
    EXPECT_EQ(popover->panelMode(), PopoverPanelMode::noteInfo);
}

TEST_F(NoteInfoFaceTest, WithoutAReminderPanelRemindersNeitherOpenNorCloseThePopover)
{
    // With one reminder the count can't be the reason for an inactive tile; what is lacking is the
    // panel.
    store->updateNote(record.id, false, [](NoteRecord &note) { note.reminders = {NoteReminder{}}; });
    NoteContextPopover *popover = open();
    NoteInfoFace *face = enterNoteInfo(*popover);
    CountTile *reminders = face->tile(u"Reminders"_s);
    EXPECT_EQ(reminders->value(), u"1"_s);
    EXPECT_FALSE(reminders->isActive());
    DraggableToolbarIcon *icon = face->quickActions()->row()->iconView(NoteToolbarIcon::Reminders);
    EXPECT_FALSE(icon->tapAction);
    EXPECT_FALSE(icon->isAvailable());
    QTest::mouseClick(reminders, Qt::LeftButton);
    // Gives a delayed close the time and the events it would need, so that the popover still being
    // there means something.
    scheduler.advanceSeconds(0.5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(desktop->contextPopovers().value(record.id));
}

class NoteInfoFaceReminderPanelTest : public NoteInfoFaceTest
{
protected:
    void SetUp() override
    {
        withReminderPanel = true;
        // The base reads the flag twice, to seed a reminder and to connect the panel recorder, so
        // it must be set before this call.
        NoteInfoFaceTest::SetUp();
    }
};

TEST_F(NoteInfoFaceReminderPanelTest, TheRemindersTileAndIconOpenTheNotesPanel)
{
    // One full run for one way of asking. The popover is opened afresh, since a successful run
    // closes it, and the record is cleared first. Success needs the popover gone and exactly one
    // request, for this note.
    const auto opensThePanel = [&](const std::function<void(NoteInfoFace &)> &click) {
        reminderPanel.opened.clear();
        NoteContextPopover *popover = open();
        NoteInfoFace *face = enterNoteInfo(*popover);
        click(*face);
        return processEventsUntil([&] {
            scheduler.advanceSeconds(0.05);
            return !desktop->contextPopovers().value(record.id) &&
                   reminderPanel.opened == QList<QUuid>{record.id};
        });
    };
    EXPECT_TRUE(opensThePanel([](NoteInfoFace &face) {
        ASSERT_TRUE(face.tile(u"Reminders"_s)->isActive());
        QTest::mouseClick(face.tile(u"Reminders"_s), Qt::LeftButton);
    }));
    EXPECT_TRUE(opensThePanel([](NoteInfoFace &face) {
        face.quickActions()->row()->iconView(NoteToolbarIcon::Reminders)->accessibilityPress();
    }));
}
