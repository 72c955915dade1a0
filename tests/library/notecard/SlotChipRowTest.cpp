/*
 * Checks what the chips of a library card do when clicked and how much room their row takes. The
 * first tests call the action and preview-list rules directly. The others put floaters into the
 * fake host's inputs, render a row in a shown window, click its chips and read the outcome from
 * the host's counters, recorded calls and opened folders. Popovers wait for the host's scheduler,
 * so a test runs due work before it looks for one.
 */
#include "GridAudioSharedFake.h"
#include "LogCapture.h"
#include "SlotFakeHost.h"
#include "library/attachments/GridAttachmentChipButton.h"
#include "library/attachments/GridAttachmentCluster.h"
#include "library/attachments/GridAttachmentList.h"
#include "library/notecard/LibraryCardChipRow.h"
#include "library/notecard/LibraryChipAction.h"
#include "library/notecard/LibraryChipOpening.h"
#include "library/notecard/LibraryContactInfoView.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "objects/preview/GridQuickLookController.h"
#include "platform/desktop/FolderBookmark.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

using Kind = FloaterThumb::Kind;

// Gives each thumb fresh random ids. Leaving out the file keeps the sidecar URL at its default
// even when an extension is given, which stands for an attachment without its file.
FloaterThumb slotThumb(Kind kind, std::optional<QString> extension = std::nullopt,
                       std::optional<QString> file = std::nullopt)
{
    FloaterThumb thumb;
    thumb.id = QUuid::createUuid();
    thumb.attachmentID = QUuid::createUuid();
    thumb.kind = kind;
    thumb.fileExtension = std::move(extension);
    if (file)
        thumb.sidecarURL = QUrl::fromLocalFile(*file);
    return thumb;
}

class SlotChipRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 80);
        row = new LibraryCardChipRow(host, &window);
        window.show();
        // Later clicks and global positions need the window on screen. A fatal failure in SetUp
        // also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The library window is the active one: clicks in it leave its file preview open.
        QApplication::setActiveWindow(&window);
    }
    // The preview is shared by the whole process, so one left open here would still show in the
    // next test.
    void TearDown() override { GridQuickLookController::shared().close(); }

    // The order matters: render() builds the chips from the inputs, and sizeHint() follows the
    // rendered chips, 131 by 41 for three and 0 by 0 for none. No layout holds the row, so without
    // the resize it would keep its old size.
    void showFloaters(QList<FloaterThumb> floaters)
    {
        host.inputs.item.floaters = std::move(floaters);
        row->render();
        row->resize(row->sizeHint());
    }
    QList<GridAttachmentChipButton *> chips() const { return row->cluster().chips(); }
    // Takes the chip by its place in the row, which must exist. The modifiers matter because the
    // fake host reads the application's held ones to tell a selection click from an opening one.
    void click(qsizetype chip, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        GridAttachmentChipButton *button = chips().at(chip);
        QTest::mouseClick(button, Qt::LeftButton, modifiers, button->rect().center());
    }
    QString attachmentFile(const QString &name)
    {
        QDir().mkpath(host.services.attachmentsFolder);
        const QString path = QDir(host.services.attachmentsFolder).filePath(name);
        QFile file(path);
        // A fatal ASSERT returns without a value, which does not compile in a function that
        // returns a string.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("contents");
        return path;
    }

    // Must stay declared before the window. Members are destroyed in reverse order, so the window
    // deletes its child row while the host the row was built on still exists.
    SlotFakeHost host;
    QWidget window;
    LibraryCardChipRow *row = nullptr;
};

} // namespace

// The extension can outweigh the kind: an mp3 of kind file plays in place like an audio. A file,
// image, audio or video thumb without a file falls back to the attachment list, even with a pdf
// extension. A folder opens as a folder with or without a path.
TEST(SlotChipActionTest, FilesGoByCategoryAndObjectsByKind)
{
    const QString file = QStringLiteral("/data/attachments/x");
    const struct
    {
        FloaterThumb thumb;
        LibraryChipAction action;
    } cases[] = {
        {slotThumb(Kind::audio, QStringLiteral("m4a"), file), LibraryChipAction::playInPlace},
        {slotThumb(Kind::file, QStringLiteral("mp3"), file), LibraryChipAction::playInPlace},
        {slotThumb(Kind::audio), LibraryChipAction::showAttachmentList},
        {slotThumb(Kind::folder), LibraryChipAction::openFolder},
        {slotThumb(Kind::folder, std::nullopt, file), LibraryChipAction::openFolder},
        {slotThumb(Kind::file, QStringLiteral("pdf"), file), LibraryChipAction::quickLook},
        {slotThumb(Kind::image, QStringLiteral("png"), file), LibraryChipAction::quickLook},
        {slotThumb(Kind::image), LibraryChipAction::showAttachmentList},
        {slotThumb(Kind::video), LibraryChipAction::showAttachmentList},
        {slotThumb(Kind::file, QStringLiteral("pdf")), LibraryChipAction::showAttachmentList},
        {slotThumb(Kind::code), LibraryChipAction::openCodeBlock},
        {slotThumb(Kind::contact), LibraryChipAction::showContact},
        {slotThumb(Kind::link), LibraryChipAction::openLink},
        {slotThumb(Kind::noteEmbed), LibraryChipAction::openNoteEmbed},
        {slotThumb(Kind::shortcut), LibraryChipAction::runShortcut},
        {slotThumb(Kind::checklist), LibraryChipAction::revealObject},
        {slotThumb(Kind::mindMap), LibraryChipAction::revealObject},
        {slotThumb(Kind::countdown), LibraryChipAction::revealObject},
    };
    for (const auto &[thumb, action] : cases)
        EXPECT_EQ(LibraryChipActions::of(thumb), action)
            << int(thumb.kind) << " " << thumb.fileExtension.value_or(QString()).toStdString();
}

// The result pairs the kept files with the index of the tapped one among them: the pdf is floater
// 3 but file 1. The folder thumb is dropped although its path lies inside the attachments folder.
// The last path starts with that folder's text but leaves it through "..", so a plain prefix
// comparison would not be enough.
TEST(SlotChipActionTest, QuickLookListsTheNotesFilesInsideTheAttachmentsFolder)
{
    const QString folder = QStringLiteral("/data/attachments");
    const FloaterThumb image = slotThumb(Kind::image, QStringLiteral("png"), folder + "/a.png");
    const FloaterThumb pdf = slotThumb(Kind::file, QStringLiteral("pdf"), folder + "/b.pdf");
    const QList<FloaterThumb> floaters{
        image,
        slotThumb(Kind::folder, std::nullopt, folder + "/shortcut"),
        slotThumb(Kind::code),
        pdf,
        slotThumb(Kind::file, QStringLiteral("txt"), QStringLiteral("/etc/passwd")),
        slotThumb(Kind::file, QStringLiteral("txt"), folder + "/../outside.txt"),
    };
    using Files = LibraryChipOpening::QuickLookFiles;
    const QStringList both{folder + "/a.png", folder + "/b.pdf"};
    EXPECT_EQ(LibraryChipOpening::quickLookFiles(floaters, pdf, folder), (Files{both, 1}));
    EXPECT_EQ(LibraryChipOpening::quickLookFiles(floaters, image, folder), (Files{both, 0}));
    // Tapping a file outside the folder gives the default result, not a list of the others.
    EXPECT_EQ(LibraryChipOpening::quickLookFiles(floaters, floaters[4], folder), Files());
    EXPECT_EQ(LibraryChipOpening::quickLookFiles(floaters, pdf, QString()), (Files{{}, 0}));
}

TEST_F(SlotChipRowTest, FrameFitsTheScaledEntries)
{
    // Each chip after the first adds 45.39 to the width: 39.16, 84.55, 129.94. From four floaters
    // on it stays there, because the overflow chip takes the third place.
    const struct
    {
        qsizetype floaters;
        double width;
    } cases[] = {{0, 0}, {1, 39.16}, {2, 84.55}, {3, 129.94}, {4, 129.94}, {10, 129.94}};
    for (const auto &[floaters, width] : cases)
        EXPECT_NEAR(LibraryCardChipRow::rowWidth(floaters), width, 1e-9) << floaters;

    showFloaters({slotThumb(Kind::code), slotThumb(Kind::table), slotThumb(Kind::link)});
    ASSERT_EQ(chips().size(), 3);
    EXPECT_TRUE(std::ranges::none_of(chips(), &GridAttachmentChipButton::isOverflow));
    EXPECT_NEAR(row->cluster().rowSize().width(), 129.94, 1e-9);
    EXPECT_NEAR(row->cluster().rowSize().height(), LibraryCardChipRow::rowHeight, 1e-9);
    // One point past the frame on the right and below.
    EXPECT_EQ(row->sizeHint(), QSize(131, 41));
    EXPECT_EQ(row->cluster().geometry().topLeft(), QPoint(1, 1));

    // Two floaters keep their own chips and the third place becomes the overflow chip. It counts
    // those without a chip, 4 - 2 = 2, not just the one beyond three.
    showFloaters({slotThumb(Kind::code), slotThumb(Kind::table), slotThumb(Kind::link),
                  slotThumb(Kind::shape)});
    ASSERT_EQ(chips().size(), 3);
    EXPECT_FALSE(chips()[1]->isOverflow());
    EXPECT_TRUE(chips()[2]->isOverflow());
    EXPECT_EQ(chips()[2]->accessibleName(), QStringLiteral("2 more attachments"));

    showFloaters({slotThumb(Kind::code)});
    EXPECT_EQ(chips().size(), 1);
    EXPECT_NEAR(row->cluster().rowSize().width(), 39.16, 1e-9);

    showFloaters({});
    EXPECT_TRUE(row->isHidden());
    EXPECT_EQ(row->sizeHint(), QSize(0, 0));
}

// Each tap records the method, the note's id and the attachment's id. Link, note embed and
// shortcut share objectControl, so the calls alone cannot tell them apart; the recorded controls
// do.
TEST_F(SlotChipRowTest, ChipTapsAskTheWindowManagerForTheirObject)
{
    const QList<FloaterThumb> floaters{slotThumb(Kind::code), slotThumb(Kind::checklist),
                                       slotThumb(Kind::link), slotThumb(Kind::noteEmbed),
                                       slotThumb(Kind::shortcut)};
    const QString note = host.id(host.inputs.item.id);
    QStringList expected;
    const char *names[] = {"openCodeBlock", "revealObject", "objectControl", "objectControl",
                           "objectControl"};
    // Only three chips show at a time: tap each floater as the first chip.
    for (qsizetype i = 0; i < floaters.size(); ++i) {
        showFloaters({floaters[i]});
        click(0);
        expected << QStringLiteral("%1 %2,%3")
                        .arg(QLatin1String(names[i]), note, host.id(floaters[i].attachmentID));
    }
    EXPECT_EQ(host.library->calls, expected);
    using C = FanObjectControl::Kind;
    EXPECT_EQ(host.library->objectControls,
              (QList<FanObjectControl>{FanObjectControl::of(C::openLink),
                                       FanObjectControl::of(C::openNoteEmbed),
                                       FanObjectControl::of(C::runShortcut)}));
    EXPECT_EQ(host.suppressedTaps, 5);
    EXPECT_EQ(host.selectionClicks, 0);
}

// The host's click guard comes before the action of a chip, the overflow chip included. The four
// guarded clicks are Ctrl, Shift and two plain ones in select mode; none may reach the library.
TEST_F(SlotChipRowTest, SelectionClicksSelectTheCardInsteadOfOpening)
{
    showFloaters({slotThumb(Kind::code), slotThumb(Kind::table), slotThumb(Kind::link),
                  slotThumb(Kind::shape)});
    click(0, Qt::ControlModifier);
    click(1, Qt::ShiftModifier);
    host.inputs.selectMode = true;
    click(0);
    LogCapture log("com.mirvo.app.Attachments");
    click(2); // the overflow chip
    EXPECT_EQ(host.selectionClicks, 4);
    EXPECT_TRUE(host.library->calls.isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());

    host.inputs.selectMode = false;
    click(0);
    EXPECT_EQ(host.library->calls.size(), 1);
    click(2);
    host.scheduler.runDue(); // the popover shows on the next turn
    // Searches all widgets of the application because the list opens in a popover, not among the
    // row's chips.
    const auto shownLists = [] {
        qsizetype shown = 0;
        for (QWidget *widget : QApplication::allWidgets())
            shown += qobject_cast<GridAttachmentList *>(widget) && widget->isVisible() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(shownLists(), 1); // the overflow chip lists every attachment
    EXPECT_TRUE(log.lines().isEmpty());
}

// A bookmark decides over the path: the moved thumb has the path of an existing folder, but its
// bookmark names one that was never made, so nothing opens. Without a bookmark the path is used,
// and with neither the click does nothing.
TEST_F(SlotChipRowTest, FolderChipsOpenTheirFolderOnlyWhileItIsThere)
{
    const QString folder = host.dir.filePath(QStringLiteral("Projects"));
    ASSERT_TRUE(QDir().mkpath(folder));
    FloaterThumb bookmarked = slotThumb(Kind::folder);
    bookmarked.folderBookmarkData = FolderBookmark::make(folder);
    FloaterThumb moved = slotThumb(Kind::folder, std::nullopt, folder);
    moved.folderBookmarkData = FolderBookmark::make(host.dir.filePath(QStringLiteral("Gone")));
    const FloaterThumb plain = slotThumb(Kind::folder, std::nullopt, folder);
    const FloaterThumb empty = slotThumb(Kind::folder);

    showFloaters({bookmarked, moved, plain});
    click(0);
    click(1);
    click(2);
    showFloaters({empty});
    click(0);
    EXPECT_EQ(host.openedFolders, (QStringList{folder, folder}));
    EXPECT_TRUE(host.openedLinks.isEmpty());
    EXPECT_TRUE(host.library->calls.isEmpty());
}

TEST_F(SlotChipRowTest, FileChipsToggleThePreviewAndAudioLeavesItOpen)
{
    GridQuickLookController &quickLook = GridQuickLookController::shared();
    const QString pdf = attachmentFile(QStringLiteral("report.pdf"));
    const QString text = attachmentFile(QStringLiteral("notes.txt"));
    const QString audio = attachmentFile(QStringLiteral("voice.m4a"));
    showFloaters({slotThumb(Kind::file, QStringLiteral("txt"), text),
                  slotThumb(Kind::file, QStringLiteral("pdf"), pdf),
                  slotThumb(Kind::audio, QStringLiteral("m4a"), audio)});

    click(1);
    EXPECT_TRUE(quickLook.isShowing(pdf));
    // The list holds the note's files, starting at the one tapped.
    EXPECT_EQ(quickLook.files().mid(0, 2), (QStringList{text, pdf}));

    // Must exist before the audio chip is clicked, since the started playback is read from it.
    const GridAudioSharedFake playing;
    click(2);
    EXPECT_TRUE(quickLook.isShowing(pdf));
    // Playback goes by the attachment's id, not the thumb's own id; slotThumb() makes the two
    // different.
    EXPECT_EQ(playing.playback().activeChipID(), host.inputs.item.floaters[2].attachmentID);

    click(1);
    EXPECT_FALSE(quickLook.isShowing(pdf));
    EXPECT_EQ(host.suppressedTaps, 3);

    // An object chip closes an open preview before its own action.
    click(0);
    ASSERT_TRUE(quickLook.isShowing(text));
    showFloaters({slotThumb(Kind::code)});
    click(0);
    EXPECT_FALSE(quickLook.isShowing(text));
}

TEST_F(SlotChipRowTest, TintsComeFromTheAccentWithOrWithoutHash)
{
    // Samples at fractions of the grabbed image's size. That size is in device pixels, so fixed
    // offsets would hit another spot on a scaled display.
    const auto chipCentre = [this] {
        row->window()->repaint();
        const QImage image = chips().at(0)->grab().toImage();
        // Left of the symbol, inside the rounded square.
        return image.pixelColor(image.width() / 6, image.height() / 2).rgb();
    };
    showFloaters({slotThumb(Kind::code)});
    const QRgb hashed = chipCentre();
    EXPECT_EQ(hashed, QColor(0x33, 0x66, 0xCC).rgb());
    host.inputs.item.accentHex = QStringLiteral("3366CC");
    row->render();
    EXPECT_EQ(chipCentre(), hashed);
    // Three digits are not widened to 3366CC: the chip turns neutral grey, its channels equal and
    // within 1 of 128.
    host.inputs.item.accentHex = QStringLiteral("36C");
    row->render();
    const QRgb grey = chipCentre();
    EXPECT_LE(std::abs(qRed(grey) - 128), 1);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qRed(grey), qBlue(grey));
}

// The details are found through two ids: the item's id names the stored note, and the chip's
// attachment id names the contact card in it. Both random ids are therefore replaced.
TEST_F(SlotChipRowTest, AContactChipShowsTheStoredContactsDetails)
{
    const QUuid noteID = host.store->createNote(Rect(100, 100, 300, 300)).id;
    FloatingContactCard contact;
    contact.id = QUuid::createUuid();
    contact.kind = FloatingContactCardKind::phone;
    contact.value = QStringLiteral("555 123 4567");
    contact.name = QStringLiteral("Ada Lovelace");
    host.store->updateNote(noteID, true,
                           [&contact](NoteRecord &note) { note.floatingContactCards = {contact}; });
    host.inputs.item.id = noteID;
    FloaterThumb chip = slotThumb(Kind::contact);
    chip.attachmentID = contact.id;
    FloaterThumb gone = slotThumb(Kind::contact); // no such card in the note
    showFloaters({chip, gone});

    const auto shownContacts = [] {
        qsizetype shown = 0;
        for (QWidget *widget : QApplication::allWidgets())
            shown += qobject_cast<LibraryContactInfoView *>(widget) && widget->isVisible() ? 1 : 0;
        return shown;
    };
    // The chip without a card goes first, while this test has no contact view open. Due work is
    // run here too, or a popover still waiting to show would go unnoticed.
    click(1);
    host.scheduler.runDue();
    EXPECT_EQ(shownContacts(), 0);
    click(0);
    host.scheduler.runDue(); // the popover shows on the next turn
    EXPECT_EQ(shownContacts(), 1);
    EXPECT_TRUE(host.library->calls.isEmpty());
}

TEST_F(SlotChipRowTest, AChipsOwnListHangsFromThatChipAndItsRowsOpenThere)
{
    window.move(400, 300);
    // An image without its file lists the note's attachments instead.
    showFloaters({slotThumb(Kind::image), slotThumb(Kind::code), slotThumb(Kind::table)});
    // Returns the top-level window, whose geometry is in screen coordinates and so can be compared
    // with mapToGlobal(). Null when no list is visible.
    const auto shownList = []() -> QWidget * {
        for (QWidget *widget : QApplication::allWidgets())
            if (qobject_cast<GridAttachmentList *>(widget) && widget->isVisible())
                return widget->window();
        return nullptr;
    };
    click(0);
    host.scheduler.runDue();
    QWidget *list = shownList();
    ASSERT_TRUE(list);
    // Only distances are compared, not an exact place. With three chips the first lies left of the
    // row's middle, so a list centred on the row would fail.
    const int chipCentre = chips().at(0)->mapToGlobal(chips().at(0)->rect().center()).x();
    const int rowCentre = row->mapToGlobal(row->rect().center()).x();
    const int listCentre = list->geometry().center().x();
    EXPECT_LT(std::abs(listCentre - chipCentre), std::abs(listCentre - rowCentre))
        << "list " << listCentre << ", chip " << chipCentre << ", row " << rowCentre;
}
