/*
 * Drives file cards the way a user does, with mouse and key events on the text view's viewport,
 * context menus, the clipboard and the save panel, and calls the hosting directly where the
 * gesture is not the point. The fixture keeps stored files in a temporary folder and records a
 * drag out instead of running it. A test adds cards, acts, and then compares the stored records,
 * the card views, the undo steps and what the launcher was asked for. Tests that count or undo
 * steps close the open undo step first, and work put off to the next turn must be run by hand
 * before its result shows.
 */
#include "CardPointerSteps.h"
#include "NoteTextViewDriver.h"
#include "ReferenceCardFixture.h"
#include "SavePanelSupport.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewClipboard.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "model/objects/cards/ReferenceCardGeometry.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/preview/PreviewPanel.h"
#include "objects/references/FileCardHosting.h"
#include "objects/references/FloatingFileAttachmentView.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "widgets/InlineTitleEditor.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QSequentialAnimationGroup>
#include <QtCore/QStandardPaths>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct FileCardFixture : ReferenceCardFixture
{
    FileCardFixture()
    {
        // The path is made from the card's id and extension, not its file name: two cards called
        // Report.pdf get separate files, and renaming a card leaves its path as it was.
        hosting.storedFile = [this](const QUuid &id, const QString &extension) {
            return folder.filePath(id.toString(QUuid::WithoutBraces) + u'.' + extension);
        };
        // The note's look is known: cards show.
        host().setForegroundHex(QStringLiteral("333333"));
        // Stands in for the real drag, which would block in its own event loop. The data is
        // deleted here, so its URLs are copied out first.
        hosting.runDrag = [this](const FileCardHosting::DragOut &drag) {
            dragged = drag.data->urls();
            dragSource = drag.sourceNoteID;
            dragImage = drag.pixmap.toImage();
            hotSpot = drag.hotSpot;
            delete drag.data;
            ++drags;
        };
    }

    // A card at (x, y) whose stored file holds `bytes` (none: the file is missing).
    QUuid add(double x, double y, const QString &name = QStringLiteral("Report.pdf"),
              const std::optional<QByteArray> &bytes = QByteArray("%PDF-1.4 body"))
    {
        FloatingFileAttachment file;
        file.id = QUuid::createUuid();
        file.filename = name;
        // Takes what follows the last dot, in lower case: Photo.PNG gives png.
        file.fileExtension = QFileInfo(name).suffix().toLower();
        file.x = x;
        file.y = y;
        if (bytes) {
            // The QFile closes at the end of this block, so the bytes are on disk before the
            // reload below creates the card.
            QFile stored(hosting.storedFile(file.id, file.fileExtension));
            EXPECT_TRUE(stored.open(QIODevice::WriteOnly));
            stored.write(*bytes);
        }
        QList<FloatingFileAttachment> list = cards.records();
        list.append(file);
        cards.reload(list);
        return file.id;
    }
    const FloatingFileAttachment &stored(const QUuid &id) const { return *cards.record(id); }
    FloatingFileAttachmentView *card(const QUuid &id) const { return cards.view(id); }

    FileCardHosting &hosting = *FileCardHosting::of(host());
    TestKindSlot<FloatingFileAttachment, FloatingFileAttachmentView> cards{host()};
    QList<QUrl> dragged;
    std::optional<QUuid> dragSource;
    QImage dragImage;
    QPoint hotSpot;
    int drags = 0;
};

// Finds the item by its exact text and fails the test if the menu lacks it, so a call also proves
// that the item is offered. The menu lives until the function returns, which keeps the action
// valid while the posted work runs.
void triggerMenuItem(FloatingFileAttachmentView &view, const QString &title)
{
    const std::unique_ptr<QMenu> menu = view.makeContextMenu();
    for (QAction *action : menu->actions()) {
        if (action->text() == title) {
            action->trigger();
            // Menu items act once the menu has closed.
            QCoreApplication::processEvents();
            return;
        }
    }
    ADD_FAILURE() << "no menu item " << title.toStdString();
}

} // namespace

TEST(FileCardHostingTest, CardsAreDrawnInsideTheBandWhileTheRecordKeepsItsPlace)
{
    FileCardFixture f;
    const auto band = FloatingObjectsShared::contentBand(*f.view);
    struct Case
    {
        double x, y;
        double bodyX, bodyY;
    };
    const double nan = std::nan("");
    // The second and third cases lie left of the band or have no usable x and are drawn at its
    // left edge; the last lies above it and is drawn at its top. The cards pile up in one fixture,
    // which does not matter as each is looked up by its id.
    for (const Case &c : {Case{120, 90, 120, 90}, Case{-50, 90, band.minX, 90},
                          Case{nan, 90, band.minX, 90}, Case{120, -500, 120, band.minY}}) {
        const QUuid id = f.add(c.x, c.y);
        const Rect frame = f.card(id)->frame();
        EXPECT_EQ(frame.size, (Size{66, 81}));
        // The frame is 3 larger than the body on each side: a body at x 120 has its frame at 117,
        // and 66 by 81 leaves a body of 60 by 75.
        EXPECT_EQ(frame.minX() + 3, c.bodyX) << c.x;
        EXPECT_EQ(frame.minY() + 3, c.bodyY) << c.y;
        // NaN compares unequal to itself, so the stored x can be checked only for finite cases.
        if (std::isfinite(c.x)) {
            EXPECT_EQ(f.stored(id).x, c.x);
        }
    }
}

TEST(FileCardHostingTest, DraggingACardStoresItsBodyCornerAsOneStep)
{
    FileCardFixture f;
    const QUuid id = f.add(60, 60);
    // Closes any step still open, so that the single undo below takes back the move and nothing
    // else.
    endHostingUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(80, 80));
    // From (80, 80) to (130, 110) is 50 right and 30 down: the body goes from (60, 60) to (110,
    // 90), and the frame, 3 further out, to (107, 87).
    QTest::mouseMove(viewport, QPoint(130, 110));
    EXPECT_TRUE(f.card(id)->isDragging());
    EXPECT_EQ(f.stored(id).x, 60) << "nothing stored while dragging";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(130, 110));
    EXPECT_EQ(f.stored(id).x, 110);
    EXPECT_EQ(f.stored(id).y, 90);
    EXPECT_EQ(f.card(id)->frame().origin, (Point{107, 87}));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move File"));
    f.undo().undo();
    EXPECT_EQ(f.stored(id).x, 60);
}

TEST(FileCardHostingTest, CopyPutsTheStagedFileItsNameTheBytesAndTheMarker)
{
    FileCardFixture f;
    const QUuid id = f.add(60, 60, QStringLiteral("Notes.txt"), QByteArray("hello"));
    f.host().select(FloatingKind::file, id);
    // Emptied first, so that nothing left by another test can satisfy the checks.
    QGuiApplication::clipboard()->clear();
    textClipboard(*f.view).copyToClipboard();

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // One copy serves several kinds of receiver: a file manager takes the URL, a text field the
    // plain text, and the two custom formats carry the card's name and a marker.
    ASSERT_EQ(data->urls().size(), 1);
    const QString copied = data->urls().first().toLocalFile();
    EXPECT_EQ(QFileInfo(copied).fileName(), QStringLiteral("Notes.txt"));
    EXPECT_NE(copied, f.hosting.storedFilePath(id)) << "a staged copy, not the stored file";
    EXPECT_EQ(data->data(QStringLiteral("com.mirvo.fileAttachmentFilename")), "Notes.txt");
    EXPECT_EQ(data->data(QStringLiteral("com.mirvo.fileAttachmentPayload")), "1");
    EXPECT_EQ(data->data(QStringLiteral("text/plain")), "hello");
}

TEST(FileCardHostingTest, AMissingStoredFileMakesEveryFileOperationANoOp)
{
    FileCardFixture f;
    const QUuid id = f.add(60, 60, QStringLiteral("Gone.pdf"), std::nullopt);
    f.host().select(FloatingKind::file, id);
    // A known text makes an untouched clipboard visible. The clipboard takes ownership of the
    // data, so it is not deleted here.
    auto *marker = new QMimeData;
    marker->setText(QStringLiteral("before"));
    QGuiApplication::clipboard()->setMimeData(marker);
    textClipboard(*f.view).copyToClipboard();
    for (const QString &item : {QStringLiteral("Open"), QStringLiteral("Show in File Manager")})
        triggerMenuItem(*f.card(id), item);
    // Called directly, without a gesture, to reach the check for the stored file itself.
    f.hosting.beginDragOut(*f.card(id));

    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(f.launcher.opened.isEmpty());
    EXPECT_TRUE(f.launcher.revealed.isEmpty());
    EXPECT_TRUE(f.openerAlerts.isEmpty()) << "nothing is shown";
    EXPECT_EQ(f.drags, 0);
    EXPECT_TRUE(f.cards.record(id)) << "the card stays";

    // Saving a copy says why it cannot, and asks nothing.
    triggerMenuItem(*f.card(id), QStringLiteral("Save As…"));
    EXPECT_EQ(openSavePanel(textEditOf(*f.view)), nullptr);
    // Unlike the operations above, Save As answers with a message, and the missing file is noticed
    // before a panel opens.
    const QList<QMessageBox *> alerts = openAlerts(textEditOf(*f.view));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.front()->text(), QStringLiteral("The original file is missing"));
    EXPECT_TRUE(f.cards.record(id));
}

TEST(FileCardHostingTest, OpenShowsProgramsInsteadOfRunningThemAndRevealSelectsTheStoredFile)
{
    FileCardFixture f;
    const QUuid document = f.add(60, 60, QStringLiteral("Plan.pdf"));
    const QUuid script = f.add(200, 60, QStringLiteral("setup.sh"), QByteArray("#!/bin/sh\n"));
    const QString scriptPath = f.hosting.storedFilePath(script);
    // The script gets the executable bit as well as its extension, so it is a program by either
    // sign.
    QFile::setPermissions(scriptPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    f.hosting.open(document);
    ASSERT_EQ(f.launcher.opened.size(), 1);
    EXPECT_EQ(f.launcher.opened.first().toLocalFile(), f.hosting.storedFilePath(document));

    f.hosting.open(script);
    // The count stays at the one opening of the document, and the script's path turns up among the
    // revealed files instead.
    EXPECT_EQ(f.launcher.opened.size(), 1) << "a script is never run";
    EXPECT_EQ(f.launcher.revealed, QStringList{scriptPath});

    f.hosting.reveal(document);
    EXPECT_EQ(f.launcher.revealed.last(), f.hosting.storedFilePath(document));
}

TEST(FileCardHostingTest, SaveAsCopiesTheFileOverWhatWasThereAndLeavesTheStoredFile)
{
    FileCardFixture f;
    const QUuid id = f.add(60, 60, QStringLiteral("Plan.pdf"), QByteArray("new bytes"));
    const QString target = f.folder.filePath(QStringLiteral("Saved.pdf"));
    // The target exists beforehand with other bytes, so the test covers replacing a file and not
    // just creating one. It is closed before the copy so that its bytes are written out and cannot
    // land on top of the new ones.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    f.hosting.saveCopy(id);
    QFileDialog *panel = openSavePanel(textEditOf(*f.view));
    ASSERT_NE(panel, nullptr);
    // The panel suggests the card's name, although the stored file is named after the id.
    EXPECT_EQ(QFileInfo(panel->selectedFiles().value(0)).fileName(), QStringLiteral("Plan.pdf"));
    confirmSavePanel(*panel, target);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "new bytes");
    EXPECT_TRUE(QFileInfo::exists(f.hosting.storedFilePath(id)));
}

TEST(FileCardHostingTest, DragOutPutsTheCardsBackAndDragsStagedCopiesOfTheFilesThereAre)
{
    FileCardFixture f;
    const QUuid leader = f.add(60, 60, QStringLiteral("One.pdf"));
    const QUuid follower = f.add(200, 60, QStringLiteral("Two.pdf"));
    const QUuid missing = f.add(340, 60, QStringLiteral("Gone.pdf"), std::nullopt);
    // Selecting the three cards together makes the two others follow the one that is pressed. The
    // card without a file is among them to show that it does not stop the drag.
    extendFloatingMultiSelection(*f.view, leader);
    extendFloatingMultiSelection(*f.view, follower);
    extendFloatingMultiSelection(*f.view, missing);
    endHostingUndoStep();
    const int steps = f.undo().stepCount();
    const Rect followerStart = f.card(follower)->frame();

    QWidget *viewport = textEditOf(*f.view).viewport();
    // The point lies on the leader, whose body spans 60 to 120 across and 60 to 135 down.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(80, 80));
    QTest::mouseMove(viewport, QPoint(120, 140));
    EXPECT_NE(f.card(follower)->frame(), followerStart) << "the follower moves along";
    // Beside the note's window.
    QTest::mouseMove(viewport, QPoint(-300, 140));
    // The pointer has left the view by now, which turned the move into a drag out. The release
    // belongs to a gesture that is already over and must not store a position or start a second
    // drag.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(-300, 140));

    EXPECT_EQ(f.drags, 1);
    QStringList names;
    for (const QUrl &url : std::as_const(f.dragged))
        names.append(QFileInfo(url.toLocalFile()).fileName());
    // Sorted because the test makes no claim about the order of the files.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("One.pdf"), QStringLiteral("Two.pdf")}));
    EXPECT_EQ(f.card(follower)->frame(), followerStart);
    // The leader is back where it started: its body at 60 puts the frame at 57.
    EXPECT_EQ(f.card(leader)->frame().origin, (Point{57, 57}));
    EXPECT_FALSE(f.card(leader)->isDragging());
    EXPECT_EQ(f.stored(leader).x, 60);
    EXPECT_EQ(f.undo().stepCount(), steps) << "no record changes";
}

TEST(FileCardHostingTest, DeletingFromTheMenuAsksAndTakesTheFootnoteInOneStep)
{
    FileCardFixture f;
    const QUuid id = f.add(60, 60);
    // The footnote goes in before the step is closed, so its insertion is not counted with the
    // deletion.
    f.hosting.insertFootnote(id);
    const QUuid footnote = *f.stored(id).footnoteID;
    endHostingUndoStep();

    // The refusal comes first, on the same card, so the second attempt also shows that a cancelled
    // question leaves the card fit for deletion.
    f.confirmDeletion = false;
    triggerMenuItem(*f.card(id), QStringLiteral("Delete File"));
    EXPECT_EQ(f.asked, 1);
    EXPECT_TRUE(f.cards.record(id)) << "cancelled";

    f.confirmDeletion = true;
    const int steps = f.undo().stepCount();
    triggerMenuItem(*f.card(id), QStringLiteral("Delete File"));
    endHostingUndoStep();
    EXPECT_FALSE(f.cards.record(id));
    EXPECT_FALSE(f.footnotes.live.contains(footnote));
    // Card and footnote must go in one step; with two, a single undo could bring back a card whose
    // footnote is still gone. The restored record keeps the same footnote id.
    EXPECT_EQ(f.undo().stepCount(), steps + 1);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete File"));
    f.undo().undo();
    ASSERT_TRUE(f.cards.record(id));
    EXPECT_EQ(f.stored(id).footnoteID, footnote);
}

TEST(FileCardHostingTest, InsertFootnoteOpensTheOneACardAlreadyHas)
{
    FileCardFixture f;
    const QUuid id = f.add(60, 60);
    triggerMenuItem(*f.card(id), QStringLiteral("Insert Footnote…"));
    ASSERT_TRUE(f.stored(id).footnoteID);
    const QUuid first = *f.stored(id).footnoteID;
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Footnote"));
    EXPECT_TRUE(f.footnotes.presented.isEmpty()) << "the balloon opens on the next turn";
    // The id is stored at once, but the balloon is posted, so it appears in the list after this
    // call.
    f.runPostedWork();
    EXPECT_EQ(f.footnotes.presented, QList<QUuid>{first});

    // A second insertion opens the existing footnote again: the same id is presented twice while
    // the number of live footnotes stays at one.
    f.hosting.insertFootnote(id);
    f.runPostedWork();
    EXPECT_EQ(f.stored(id).footnoteID, first) << "never orphaned for a new one";
    EXPECT_EQ(f.footnotes.live.size(), 1);
    EXPECT_EQ(f.footnotes.presented, (QList<QUuid>{first, first}));
}

TEST(FileCardHostingTest, TheDeleteKeyTakesOnlyASelectedCard)
{
    FileCardFixture f;
    const QUuid id = f.add(60, 60);
    // The result tells the caller whether a floating object took the key. With no card selected it
    // is false, although a card is there.
    EXPECT_FALSE(floatingSelection(*f.view).handleFloatingObjectDeletion()) << "nothing selected";
    f.host().select(FloatingKind::file, id);
    EXPECT_TRUE(floatingSelection(*f.view).handleFloatingObjectDeletion());
    EXPECT_FALSE(f.cards.record(id));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete File"));
}

TEST(FileCardHostingTest, ExtentsReachTheFarthestObject)
{
    FileCardFixture f;
    EXPECT_EQ(f.host().floatingObjectsRightEdge(), 0);
    EXPECT_EQ(f.host().blankLinesBelowFloatingObjects(textEditOf(*f.view).font()), 0);
    const QUuid id = f.add(200, 300);
    // The edge is that of the frame, not the body: a card at x 200 has its frame from 197 to 263.
    EXPECT_EQ(f.host().floatingObjectsRightEdge(), f.card(id)->frame().maxX());
    EXPECT_GT(f.host().blankLinesBelowFloatingObjects(textEditOf(*f.view).font()), 0);

    struct Case
    {
        double gap, lineHeight;
        int lines;
    };
    // The gap is divided by the line height and rounded up, so 25 over 10 gives 3. A gap of 2 or
    // less, a negative one and NaN give no lines, while 2.5 already gives one. A line height of 0
    // counts as 1, which gives 25, and the result stops at 600, so a huge or infinite gap cannot
    // flood the note with lines.
    for (const Case &c :
         {Case{2, 10, 0}, Case{-40, 10, 0}, Case{std::nan(""), 10, 0}, Case{2.5, 10, 1},
          Case{25, 10, 3}, Case{25, 0, 25}, Case{1e9, 10, 600}, Case{INFINITY, 10, 600}})
        EXPECT_EQ(FloatingObjectHost::blankLinesForGap(c.gap, c.lineHeight), c.lines) << c.gap;
}

TEST(FileCardHostingTest, CardsWaitForTheNotesLookAndThenAllAppear)
{
    FileCardFixture f;
    // Takes back the look that the fixture has set, as if the note had not told it yet. Cards
    // added now have records but no views.
    f.host().setForegroundHex(std::nullopt);
    const QUuid first = f.add(60, 60);
    const QUuid second = f.add(200, 60);
    EXPECT_FALSE(f.card(first));
    EXPECT_FALSE(f.card(second));
    EXPECT_EQ(f.cards.records().size(), 2) << "the records are there all along";

    // Setting the look creates the views of the waiting records, with no further reload.
    f.host().setForegroundHex(QStringLiteral("222222"));
    ASSERT_TRUE(f.card(first));
    ASSERT_TRUE(f.card(second));
    EXPECT_EQ(f.card(second)->frame().origin, (Point{197, 57}));
}

// Two cards side by side leave in one image with the gap between them clear; the grabbed card's
// centre is what the pointer holds, and every dragged card dips and comes back.
TEST(FileCardHostingTest, DragOutShowsEveryCardWhereItLiesAndDipsThem)
{
    FileCardFixture f;
    const QUuid leader = f.add(60, 60, QStringLiteral("One.pdf"));
    const QUuid follower = f.add(200, 60, QStringLiteral("Two.pdf"));
    extendFloatingMultiSelection(*f.view, leader);
    extendFloatingMultiSelection(*f.view, follower);
    QWidget *viewport = textEditOf(*f.view).viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(80, 80));
    // The first move starts the drag inside the view, and the next one leaves it on the left and
    // turns it into a drag out.
    QTest::mouseMove(viewport, QPoint(100, 90));
    QTest::mouseMove(viewport, QPoint(-300, 90));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(-300, 90));
    ASSERT_EQ(f.drags, 1);

    // Frames at x 57 and 197, each 66 x 81.
    const double scale = f.dragImage.devicePixelRatio();
    // From the left edge at 57 to the right edge at 197 + 66 = 263 is 206. Both cards lie at the
    // same height, so 81 is enough. The image is in device pixels and is divided by the scale to
    // get points.
    EXPECT_EQ(f.dragImage.size() / scale, QSize(206, 81));
    EXPECT_EQ(f.hotSpot, QPoint(33, 41)) << "the centre, 33 by 40.5 in";
    // Takes points within the image and scales them to pixels, so the checks also hold on a
    // high-density screen.
    const auto alphaAt = [&](int x, int y) {
        return qAlpha(f.dragImage.pixel(int(x * scale), int(y * scale)));
    };
    EXPECT_GT(alphaAt(33, 40), 0) << "the grabbed card";
    // The second card starts 197 - 57 = 140 into the image, so its centre is at 173. The gap runs
    // from 66 to 140, and 106 lies inside it.
    EXPECT_GT(alphaAt(173, 40), 0) << "the other card";
    EXPECT_EQ(alphaAt(106, 40), 0) << "nothing between them";

    for (const QUuid &id : {leader, follower}) {
        FloatingFileAttachmentView &card = *f.card(id);
        auto *pulse = card.findChild<QSequentialAnimationGroup *>();
        ASSERT_TRUE(pulse) << "every dragged card dips";
        // The animation is moved by hand to 130 ms, where the card is faintest, and to 310 ms,
        // where it is opaque again, so the test need not wait.
        pulse->setCurrentTime(130);
        EXPECT_DOUBLE_EQ(card.objectAlpha(), 0.45);
        pulse->setCurrentTime(310);
        EXPECT_DOUBLE_EQ(card.objectAlpha(), 1);
    }
}

// The typed name takes the file's extension unless it already ends with it; the stored file
// keeps its own name.
TEST(FileCardHostingTest, RenamingInPlaceJoinsTheExtensionAndSkipsAnUnchangedName)
{
    // The extension is compared without regard to case, so Summary.PDF stays as typed, while
    // Summary.txt ends with another one and gets .pdf added. Blanks and the old name store
    // nothing, and Escape drops even a valid name.
    const struct
    {
        const char *typed;
        const char *stored; // null: nothing stored, no undo step
        bool escape = false;
    } cases[] = {
        {"Summary", "Summary.pdf"},
        {"Summary.PDF", "Summary.PDF"},
        {"Summary.txt", "Summary.txt.pdf"},
        {"  ", nullptr},
        {"Report", nullptr},
        {"Elsewhere", nullptr, true},
    };
    for (const auto &c : cases) {
        FileCardFixture f;
        const QUuid id = f.add(60, 60);
        // Remembered before the rename, to check afterwards that the file is still at the old
        // path.
        const QString storedFile = f.hosting.storedFilePath(id);
        endHostingUndoStep();
        const int steps = f.undo().stepCount();
        triggerMenuItem(*f.card(id), QStringLiteral("Rename"));
        InlineTitleEditor *editor = f.card(id)->filenameEditor();
        ASSERT_TRUE(editor) << c.typed;
        EXPECT_EQ(editor->text(), QStringLiteral("Report")) << "the name without its extension";
        editor->setText(QString::fromUtf8(c.typed));
        // Return commits and Escape cancels; either way the editor must be gone afterwards.
        QTest::keyClick(editor, c.escape ? Qt::Key_Escape : Qt::Key_Return);
        endHostingUndoStep();
        EXPECT_FALSE(f.card(id)->filenameEditor()) << c.typed;
        EXPECT_EQ(f.stored(id).filename,
                  c.stored ? QString::fromUtf8(c.stored) : QStringLiteral("Report.pdf"))
            << c.typed;
        // A name that is not stored must not leave an empty undo step behind either.
        EXPECT_EQ(f.undo().stepCount(), steps + (c.stored ? 1 : 0)) << c.typed;
        if (c.stored) {
            EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Rename File"));
        }
        EXPECT_TRUE(QFileInfo::exists(storedFile)) << "the stored file is never renamed";
    }
}

// A name that names a path is kept as typed, but a copy staged or saved under it stays one
// file in the folder it is made in.
TEST(FileCardHostingTest, ATypedPathReachesNoPathButOneLeaf)
{
    FileCardFixture f;
    const QUuid id = f.add(60, 60, QStringLiteral("Notes.txt"), QByteArray("hello"));
    // The typed text does not end in .txt, so the extension is added and the slashes stay in the
    // record. Making a usable file name is left to the copying and saving below.
    f.hosting.rename(id, QStringLiteral("../../.bashrc"));
    EXPECT_EQ(f.stored(id).filename, QStringLiteral("../../.bashrc.txt"));

    f.hosting.copy(id);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->urls().size() == 1);
    const QFileInfo staged(data->urls().first().toLocalFile());
    EXPECT_FALSE(staged.fileName().contains(u'/'));
    // The canonical path has links and parent steps resolved and is empty for a file that does not
    // exist, so this proves both that the copy was made and that it lies under the private root.
    EXPECT_TRUE(staged.canonicalFilePath().startsWith(
        PrivateTemporaryRoot::forCurrentUser().path()))
        << staged.filePath().toStdString();

    f.hosting.saveCopy(id);
    QFileDialog *panel = openSavePanel(textEditOf(*f.view));
    ASSERT_NE(panel, nullptr);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QFileInfo suggested(panel->selectedFiles().value(0));
    // The folder is compared only where the machine has a desktop folder; a test machine may have
    // none.
    if (QFileInfo(desktop).isDir()) {
        EXPECT_EQ(suggested.absolutePath(), QFileInfo(desktop).absoluteFilePath());
    }
    EXPECT_EQ(suggested.fileName(), QStringLiteral("bashrc.txt")) << "one name, not hidden";
    panel->reject();
}

TEST(FileCardHostingTest, BadgesLieRightOfTheFrameAndStillTakePresses)
{
    FileCardFixture f;
    const QUuid id = f.add(60, 60);
    FloatingFileAttachmentView &card = *f.card(id);
    // These rectangles are relative to the frame. The 48 wide icon is centred in the 60 wide body,
    // at 3 + 6 = 9, and the name line ends with the body at 64 + 14 = 78.
    EXPECT_EQ(card.bodyInFrame(), (Rect{3, 3, 60, 75}));
    EXPECT_EQ(FloatingFileAttachmentView::iconRect(card.bodyInFrame()), (Rect{9, 3, 48, 58}));
    EXPECT_EQ(FloatingFileAttachmentView::fileNameRect(card.bodyInFrame()), (Rect{3, 64, 60, 14}));
    const ReferenceCardFrame frame = ReferenceCardFrame::fileAttachment();
    const ReferenceCardMarks both{true, true, false};
    // The first badge starts at 66, exactly where the frame ends, and the second follows after a
    // gap of 10, at 66 + 16 + 10 = 92.
    EXPECT_EQ(ReferenceCardGeometry::reminderBadgeRect(frame, card.bodyInFrame(), both),
              (Rect{66, 41, 16, 16}));
    EXPECT_EQ(ReferenceCardGeometry::footnoteBadgeRect(frame, card.bodyInFrame(), both),
              (Rect{92, 41, 16, 16}));
    EXPECT_EQ(ReferenceCardGeometry::bodyRect(frame, {66, 81}, both), (Rect{3, 3, 60, 75}))
        << "the badges take nothing from the body";

    f.area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.area)) << "else a press is the activating click";
    f.hosting.insertFootnote(id);
    f.runPostedWork();
    // Inserting the footnote has already presented it once, so the list is emptied to count the
    // presses alone.
    f.footnotes.presented.clear();
    // The footnote badge at (66, 41) of the frame at (57, 57): released 3 outside still counts.
    QWidget *viewport = textEditOf(*f.view).viewport();
    // The middle of the 16 wide badge is 8 in from its corner: (66 + 8, 41 + 8) is (74, 49) in the
    // frame and (131, 106) in the view. With no reminder the footnote badge takes the first place.
    const QPoint badge(57 + 74, 57 + 49);
    QTest::mousePress(viewport, Qt::LeftButton, {}, badge);
    // From the middle, 8 down reaches the badge's lower edge, so 8 + 3 is 3 outside and still
    // counts, while 8 + 5 below does not.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, badge + QPoint(0, 8 + 3));
    EXPECT_EQ(f.footnotes.presented.size(), 1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, badge);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, badge + QPoint(0, 8 + 5));
    EXPECT_EQ(f.footnotes.presented.size(), 1) << "5 points outside is elsewhere";
}

TEST(FileCardHostingTest, PressesSelectDragOpenAndRenameByWhereTheyLand)
{
    // The card's body is (60, 60, 60, 75): the icon above y 121, the name line 121 to 135.
    constexpr QPoint onIcon{90, 90};
    constexpr QPoint onName{90, 128};
    // The body is the stored position after the steps. One point of movement is enough to drag,
    // from 60 to 61. With Shift, a move of 10 both ways is a tie and goes sideways, to (70, 60).
    // The activating click selects nothing, yet a drag that begins with it still moves the card.
    const struct
    {
        const char *name;
        QList<CardPointerStep> steps;
        bool selected;
        int opened;
        bool renaming;
        Point body;
        bool activating = false;
        bool readOnly = false;
    } cases[] = {
        {"a click selects", {pressAt(onIcon), releaseAt(onIcon)}, true, 0, false, {60, 60}},
        {"the first move drags",
         {pressAt(onIcon), moveTo(onIcon + QPoint(1, 0)), releaseAt(onIcon + QPoint(1, 0))},
         true, 0, false, {61, 60}},
        {"Shift keeps the longer axis",
         {pressAt(onIcon), moveTo(onIcon + QPoint(10, 10), Qt::ShiftModifier),
          releaseAt(onIcon + QPoint(10, 10))},
         true, 0, false, {70, 60}},
        {"a double click opens",
         {pressAt(onIcon), releaseAt(onIcon), doubleClickAt(onIcon), releaseAt(onIcon)}, true, 1,
         false, {60, 60}},
        {"a double click on the name renames",
         {pressAt(onName), releaseAt(onName), doubleClickAt(onName), releaseAt(onName)}, true, 0,
         true, {60, 60}},
        {"a read-only note neither renames nor opens from the name",
         {pressAt(onName), releaseAt(onName), doubleClickAt(onName), releaseAt(onName)}, true, 0,
         false, {60, 60}, false, true},
        {"the activating click selects nothing", {pressAt(onIcon), releaseAt(onIcon)}, false, 0,
         false, {60, 60}, true},
        {"a drag from the activating click moves the card",
         {pressAt(onIcon), moveTo(onIcon + QPoint(0, 20)), releaseAt(onIcon + QPoint(0, 20))},
         false, 0, false, {60, 80}, true},
    };
    for (const auto &c : cases) {
        FileCardFixture f;
        f.area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.area));
        const QUuid id = f.add(60, 60);
        // Set after the card is added, so the note is read-only for the gestures alone.
        textEditOf(*f.view).setReadOnly(c.readOnly);
        qulonglong clock = 1000;
        // The steps are numbered from the clock onwards, so 1001 names the first press as the one
        // that activated the window.
        if (c.activating)
            FloatingObjectsProcessState::setFirstMouseEventNumber(clock + 1);
        playSteps(*textEditOf(*f.view).viewport(), c.steps, clock);
        // The number is shared by the whole process and would make the press of a later case,
        // which starts at 1000 again, an activating one.
        FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
        EXPECT_EQ(f.host().selectedObject().has_value(), c.selected) << c.name;
        EXPECT_EQ(f.launcher.opened.size(), c.opened) << c.name;
        EXPECT_EQ(f.card(id)->filenameEditor() != nullptr, c.renaming) << c.name;
        EXPECT_EQ((Point{f.stored(id).x, f.stored(id).y}), c.body) << c.name;
    }
}

TEST(FileCardHostingTest, APressOnTheBodyLooksPressedUntilItDragsOrEnds)
{
    // A point on the icon, inside the body that starts at (60, 60).
    constexpr QPoint onIcon{90, 90};
    const struct
    {
        const char *name;
        QList<CardPointerStep> steps;
        bool pressed;
        bool activating = false;
    } cases[] = {
        {"a press looks pressed", {pressAt(onIcon)}, true},
        {"the activating press does not", {pressAt(onIcon)}, false, true},
        {"a drag ends the look", {pressAt(onIcon), moveTo(onIcon + QPoint(1, 0))}, false},
        {"a release ends the look", {pressAt(onIcon), releaseAt(onIcon)}, false},
    };
    for (const auto &c : cases) {
        FileCardFixture f;
        f.area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.area));
        const QUuid id = f.add(60, 60);
        qulonglong clock = 1000;
        if (c.activating)
            FloatingObjectsProcessState::setFirstMouseEventNumber(clock + 1);
        playSteps(*textEditOf(*f.view).viewport(), c.steps, clock);
        FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
        EXPECT_EQ(f.card(id)->isPressedLook(), c.pressed) << c.name;
        // The cases without a release leave a gesture running, which is ended here before the
        // fixture goes away.
        f.card(id)->finishGesture();
    }
}

TEST(FileCardHostingTest, EveryStoredFileHasAPreviewTitledByItsName)
{
    FileCardFixture f;
    QByteArray png;
    {
        // The inner block closes the buffer before the bytes are used as the stored file.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(4, 4, QImage::Format_ARGB32).save(&buffer, "PNG");
    }
    const QUuid picture = f.add(60, 60, QStringLiteral("Photo.png"), png);
    const QUuid document = f.add(200, 60, QStringLiteral("Plan.pdf"));
    const QUuid text = f.add(340, 60, QStringLiteral("Notes.txt"), QByteArray("first line"));
    const QUuid missing = f.add(60, 200, QStringLiteral("Gone.zip"), std::nullopt);
    const auto previewItem = [&](const QUuid &id) -> QAction * {
        // Holds the last menu so that the returned action outlives the call. The next call
        // replaces the menu and its actions, which is why the checks below ask again instead of
        // keeping a pointer.
        static std::unique_ptr<QMenu> menu;
        menu = f.card(id)->makeContextMenu();
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("Preview"))
                return action;
        return nullptr;
    };
    for (const QUuid &id : {picture, document, text}) {
        ASSERT_TRUE(previewItem(id));
        EXPECT_TRUE(previewItem(id)->isEnabled());
        EXPECT_EQ(previewItem(id)->shortcut(), QKeySequence(Qt::Key_Space));
    }
    ASSERT_TRUE(previewItem(missing));
    // The item is still in the menu without a stored file, but disabled.
    EXPECT_FALSE(previewItem(missing)->isEnabled()) << "nothing to show";

    // Gives the panel only while it is visible, as a closed one may still exist.
    const auto shown = [] {
        PreviewPanel *panel = PreviewPanel::existing();
        return panel && panel->isVisible() ? panel : nullptr;
    };
    f.card(missing)->activateFromKeyboard(true);
    EXPECT_FALSE(shown());
    // The panel stays open between the two cards, so the second round checks that it switches to
    // the other file and title.
    for (const auto &[id, name] : {std::pair{document, u"Plan.pdf"_qs}, {text, u"Notes.txt"_qs}}) {
        f.card(id)->activateFromKeyboard(true);
        ASSERT_TRUE(shown()) << name.toStdString();
        EXPECT_EQ(shown()->currentFile(), f.hosting.storedFilePath(id));
        EXPECT_EQ(shown()->windowTitle(), name) << "not the stored file's name";
        // Previewing a card from the keyboard also selects it.
        EXPECT_EQ(f.host().selectedObject()->second, id);
    }
    // The panel is reached through a static function and not owned by the fixture, so it is closed
    // here to keep it out of later tests.
    shown()->close();
}
