/*
 * Drives the insert commands of NoteInserts on a started desktop whose file and folder panels are
 * replaced by lambdas. A test sets chosenFile or chosenFolder, calls an insert and runs the
 * scheduler's due work; the outcome is read from the stored note, the recorded requests and the
 * alerts. Images and videos are checked after the pick and the answer comes later still, so tests
 * that expect one pump events first. The other tests call the placement, media check and mind map
 * helpers directly.
 */
#include "BmpHeader.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/reach/TextViewObjectInserter.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingInsertionOrigin.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/mindmap/FloatingMindMapView.h"
#include "objects/references/FolderShortcutHostingReach.h"
#include "platform/desktop/FolderBookmark.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/insert/InsertMediaChecks.h"
#include "windows/insert/NoteInserts.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

class InsertChoosersTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // The note is seeded before the desktop starts, so it already has a window when a test
        // begins. The panels can only be replaced after that, because they are reached through the
        // desktop.
        record = note(u"host"_s, {100, 200, 330, 480});
        seedNotes({record});
        startDesktop();
        desktop->room<NoteInserts>().filePanel =
            [this](const NoteInserts::FilePanelRequest &request) {
                // Recorded before duringPanel runs, so a test that closes the note in the hook
                // still finds the request.
                fileRequests.append(request);
                if (duringPanel)
                    duringPanel();
                return chosenFile;
            };
        desktop->room<NoteInserts>().folderPanel = [this](const QString &prompt, const QString &) {
            folderPrompts.append(prompt);
            return chosenFolder;
        };
        desktop->onAlert([this](const AlertRequest &alert) { alerts.append(alert.message); });
    }

    // Looked up on each call, because closing and reopening the note gives it another text view.
    // Don't keep the pointer across a reopen.
    MirvoTextView *textView() const { return desktop->noteTextView(record.id); }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, bytes);
        return path;
    }
    QString writePicture(const QString &name)
    {
        // A real picture that can be decoded, unlike the text that other tests write under a
        // picture's name, so the image check lets it through.
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = dir.filePath(name);
        // The name may hold folders, as in Some/Folder/pic.png, and save does not create them.
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    // The copy made at set-up. Inserts don't change it, so tests use its id and read the current
    // content with stored().
    NoteRecord record;
    QList<NoteInserts::FilePanelRequest> fileRequests;
    // Without a value the panel counts as cancelled. It is read after duringPanel has run.
    std::optional<QString> chosenFile;
    // When set, runs inside the file panel's lambda, for things that happen while the user still
    // has the panel open.
    std::function<void()> duringPanel;
    QStringList folderPrompts;
    std::optional<QString> chosenFolder;
    QStringList alerts;
};

} // namespace

TEST_F(InsertChoosersTest, TheOriginKeepsAnObjectInsideTheTextBand)
{
    const MirvoTextView &view = *textView();
    const FloatingObjectsShared::ContentBand band = FloatingObjectsShared::contentBand(view);
    // No x could keep both edges of an object 5000 wide inside the band, so the left limit wins
    // over the right one.
    const Point wide = FloatingObjectsShared::insertionOrigin(view, {5000, 40});
    EXPECT_EQ(wide.x, band.minX) << "wider than the band: at the left limit";
    EXPECT_GE(wide.y, band.minY);
    EXPECT_EQ(FloatingObjectsShared::insertionOrigin(view, {-40, -30}),
              FloatingObjectsShared::insertionOrigin(view, {0, 0}))
        << "a negative size acts as 0";
    const Point small = FloatingObjectsShared::insertionOrigin(view, {100, 50});
    EXPECT_GE(small.x, band.minX);
    // The right edge is x plus the width of 100. An object that fits must respect both side
    // limits, not just the left one.
    EXPECT_LE(small.x + 100, band.maxX);
    EXPECT_GE(small.y, band.minY);
}

TEST_F(InsertChoosersTest, ThePickerScreenAreasStartWithTheNotesScreen)
{
    const QList<Rect> frames =
        NoteInserts::screenFramesForPlacement(*desktop->windowWidget(record.id));
    // Stops here on a mismatch, since first() below needs at least one frame.
    ASSERT_EQ(frames.size(), QGuiApplication::screens().size());
    EXPECT_EQ(frames.first(),
              ScreenSpace::visibleFrameOf(*desktop->windowWidget(record.id)->screen()));
}

TEST_F(InsertChoosersTest, AnInsertForANoteClosedBeforeTheNextTurnAsksNothing)
{
    // The call only queues the request. The note closes before runDue, so the queued step must
    // notice by itself that the window has gone.
    desktop->room<NoteInserts>().insertFile(record.id);
    desktop->closeNote(record.id, false, false);
    scheduler.runDue();
    EXPECT_TRUE(fileRequests.isEmpty());

    // This record is not even seeded, so its id leads to no window from the start, unlike the note
    // above, which lost its window after the request.
    const NoteRecord closed = note(u"closed"_s, {500, 200, 330, 480}, false);
    desktop->room<NoteInserts>().insertImage(closed.id);
    scheduler.runDue();
    EXPECT_TRUE(fileRequests.isEmpty()) << "no window, no panel";
}

TEST_F(InsertChoosersTest, ThePanelRemembersTheFolderOfThePickAndACancelKeepsIt)
{
    // Four requests follow each other: a cancelled file, a picked image, a cancelled video and a
    // cancelled file. The start folders of the last two show what the pick and the cancel after it
    // left behind.
    chosenFile = std::nullopt;
    desktop->room<NoteInserts>().insertFile(record.id);
    scheduler.runDue();
    ASSERT_EQ(fileRequests.size(), 1);
    EXPECT_EQ(fileRequests[0].startFolder, QDir::homePath()) << "first use: the home folder";
    EXPECT_EQ(fileRequests[0].prompt, u"Insert File"_s);
    // A general file insert asks for no type, while the image and video inserts pass a prefix that
    // narrows the panel.
    EXPECT_FALSE(fileRequests[0].mimePrefix);
    EXPECT_FALSE(defaults.contains(NoteInserts::pickerFolderKey)) << "a cancel stores nothing";
    EXPECT_EQ(desktop->windowWidget(record.id)->focusWidget(), &textEditOf(*textView()))
        << "the text has the keyboard after a cancel";

    const QString picture = writePicture(u"Some/Folder/pic.png"_s);
    chosenFile = picture;
    desktop->room<NoteInserts>().insertImage(record.id);
    scheduler.runDue();
    // The image is placed only once its check has answered, which takes more than the scheduler's
    // due work, so events are pumped until the store shows it.
    ASSERT_TRUE(processEventsUntil([&] { return !stored(record.id).floatingImages.isEmpty(); }));
    EXPECT_EQ(fileRequests[1].prompt, u"Insert Image"_s);
    EXPECT_EQ(fileRequests[1].mimePrefix, u"image/"_s);
    EXPECT_EQ(stored(record.id).floatingImages.size(), 1);
    EXPECT_TRUE(alerts.isEmpty());

    chosenFile = std::nullopt;
    desktop->room<NoteInserts>().insertVideo(record.id);
    scheduler.runDue();
    desktop->room<NoteInserts>().insertFile(record.id);
    scheduler.runDue();
    ASSERT_EQ(fileRequests.size(), 4);
    // The stored folder is the one holding the picked picture, not the picture's own path. It
    // carries over from the image insert to the video and file inserts, so the kinds share one
    // memory.
    EXPECT_EQ(fileRequests[2].startFolder, dir.filePath(u"Some/Folder"_s));
    EXPECT_EQ(fileRequests[3].startFolder, dir.filePath(u"Some/Folder"_s))
        << "the cancel in between kept the folder";
}

TEST_F(InsertChoosersTest, TheImageCheckTakesOnlyLoadableImagesWithinTheLimits)
{
    // Two limits are probed separately. edge.bmp has the longest side still accepted, 32768, and
    // 32768 × 1525 = 49,971,200 pixels; one more in width or height is refused even at a single
    // row or column. crowded.bmp has short sides but 8000 × 6251 = 50,008,000 pixels, so the total
    // has a limit of its own. The last two cases carry header bytes of a harmless size and fail by
    // their extension alone.
    struct Case
    {
        QString name;
        QByteArray bytes;
        bool insertable;
    } cases[] = {
        {u"edge.bmp"_s, bmpHeaderBytes(32768, 1525), true},
        {u"wide.bmp"_s, bmpHeaderBytes(32769, 1), false},
        {u"tall.bmp"_s, bmpHeaderBytes(1, 32769), false},
        {u"crowded.bmp"_s, bmpHeaderBytes(8000, 6251), false},
        {u"empty.png"_s, {}, false},
        {u"words.png"_s, "not an image", false},
        {u"header.txt"_s, bmpHeaderBytes(10, 10), false},
        {u"header.unknownext"_s, bmpHeaderBytes(10, 10), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InsertMediaChecks::isInsertableImage(writeFile(c.name, c.bytes)), c.insertable)
            << c.name.toStdString();

    // A pipe named like a picture fails at once instead of waiting for a writer.
    const QString fifo = dir.filePath(u"x.png"_s);
    // Asserted, so that the refusal below comes from the pipe and not from a file that was never
    // made.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(InsertMediaChecks::isInsertableImage(fifo));
    EXPECT_FALSE(InsertMediaChecks::isInsertableImage(dir.path())) << "a folder";
}

TEST_F(InsertChoosersTest, ARefusedImageGetsTheAlertAndNothingIsPlaced)
{
    // The extension says picture and the contents are plain text, so the refusal has to come from
    // looking into the file after the pick.
    chosenFile = writeFile(u"fake.png"_s, "plain words");
    desktop->room<NoteInserts>().insertImage(record.id);
    scheduler.runDue();
    ASSERT_TRUE(processEventsUntil([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts, QStringList{u"Choose an image file"_s});
    EXPECT_TRUE(stored(record.id).floatingImages.isEmpty());
    // A refusal hands the keyboard back to the text just as a cancel does.
    EXPECT_EQ(desktop->windowWidget(record.id)->focusWidget(), &textEditOf(*textView()));
}

TEST_F(InsertChoosersTest, VideosAreTestedByTheirLowerCasedExtension)
{
    // Names in capitals must match as well, and a name without an extension belongs to neither
    // group. No name counts as both, so m4a is audio although m4v and mp4 are video.
    struct Case
    {
        const char *name;
        bool video;
        bool audio;
    } cases[] = {
        {"clip.MOV", true, false},  {"clip.mp4", true, false}, {"clip.M4V", true, false},
        {"clip.avi", false, false}, {"clip", false, false},    {"song.WAV", false, true},
        {"song.m4a", false, true},  {"song.aac", false, true}, {"song.mp3", false, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(InsertMediaChecks::hasVideoExtension(QString::fromUtf8(c.name)), c.video)
            << c.name;
        EXPECT_EQ(InsertMediaChecks::hasAudioExtension(QString::fromUtf8(c.name)), c.audio)
            << c.name;
    }

    // A movie outside mp4, mov and m4v is refused even though the panel offered it.
    chosenFile = writeFile(u"film.avi"_s, "frames");
    desktop->room<NoteInserts>().insertVideo(record.id);
    scheduler.runDue();
    ASSERT_TRUE(processEventsUntil([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts, QStringList{u"Choose a video file"_s});
    EXPECT_TRUE(stored(record.id).floatingVideos.isEmpty());
    EXPECT_EQ(fileRequests.last().prompt, u"Insert Video"_s);
    EXPECT_EQ(fileRequests.last().mimePrefix, u"video/"_s);
}

TEST_F(InsertChoosersTest, ANoteReopenedWhileThePanelIsOpenGetsNothing)
{
    chosenFile = writePicture(u"pic.png"_s);
    // The reopened note keeps its id but gets another text view. A check by id alone would let the
    // image land in it, so the insert has to remember which view it was asked for.
    duringPanel = [this] {
        desktop->closeNote(record.id, false, false);
        desktop->openNoteWindow(record.id, true, false, false);
    };
    // A QPointer turns null when its widget is destroyed. The comparison below therefore holds
    // even if the new text view were created at the old one's address.
    const QPointer<QTextEdit> before(&textEditOf(*textView()));
    desktop->room<NoteInserts>().insertImage(record.id);
    scheduler.runDue();
    ASSERT_NE(textView(), nullptr);
    EXPECT_NE(&textEditOf(*textView()), before.data()) << "the reopened note has a new text view";
    // The check's answer arrives on a later turn; it must neither place the image nor alert.
    processEventsUntil([] { return false; }, 300);
    // The predicate above never holds, so events ran until the limit was used up before the
    // absence of an image is checked.
    EXPECT_TRUE(stored(record.id).floatingImages.isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(InsertChoosersTest, FolderShortcutsAreInsertedAndChangedThroughTheFolderPanel)
{
    chosenFolder = std::nullopt;
    desktop->room<NoteInserts>().insertFolderShortcut(record.id);
    scheduler.runDue();
    EXPECT_EQ(folderPrompts, QStringList{u"Insert Folder Shortcut"_s});
    EXPECT_TRUE(stored(record.id).floatingFolderShortcuts.isEmpty()) << "cancelled";

    QDir(dir.path()).mkpath(u"Music"_s);
    chosenFolder = dir.filePath(u"Music"_s);
    desktop->room<NoteInserts>().insertFolderShortcut(record.id);
    scheduler.runDue();
    // No events are pumped here: a folder shortcut is stored by the time runDue returns, while an
    // image still waits for its check.
    ASSERT_EQ(stored(record.id).floatingFolderShortcuts.size(), 1);
    const FloatingFolderShortcut made = stored(record.id).floatingFolderShortcuts.first();
    // The bookmark here is the chosen path in UTF-8, and the display name is its last part, Music.
    EXPECT_EQ(made.bookmarkData, chosenFolder->toUtf8());
    EXPECT_EQ(made.displayName, u"Music"_s);
    EXPECT_FALSE(made.widthPoints) << "no size is stored";
    EXPECT_EQ(noteHistory(*textView()).undoActionName(), u"Insert Folder"_s);
    FloatingObjectHost &objects = floatingObjectHost(*textView());
    // The new shortcut is left selected, so the user can go on with it at once.
    EXPECT_EQ(selectedFloatingObject(objects), std::pair(FloatingKind::folderShortcut, made.id));
    // Closes the insert's undo step, so the change below gets a step and a name of its own.
    letTheUndoStepClose();

    // The card's own "Change Folder…" asks the same panel.
    QDir(dir.path()).mkpath(u"Films"_s);
    chosenFolder = dir.filePath(u"Films"_s);
    // The request goes from the card through the object host to the folder panel, and the answer
    // is applied before the call returns, so no runDue follows.
    chooseFolderShortcutTarget(objects, made.id);
    EXPECT_EQ(folderPrompts.last(), u"Change Folder"_s);
    EXPECT_EQ(stored(record.id).floatingFolderShortcuts.first().displayName, u"Films"_s);
    EXPECT_EQ(noteHistory(*textView()).undoActionName(), u"Change Folder"_s);
    EXPECT_EQ(desktop->windowWidget(record.id)->focusWidget(), &textEditOf(*textView()));

    chosenFolder = std::nullopt;
    // Called directly this time, with the id of the existing shortcut. The stored name must still
    // be the one from the last accepted choice.
    desktop->room<NoteInserts>().changeFolderShortcut(record.id, made.id);
    EXPECT_EQ(stored(record.id).floatingFolderShortcuts.first().displayName, u"Films"_s)
        << "a cancel changes nothing";
    EXPECT_EQ(desktop->windowWidget(record.id)->focusWidget(), &textEditOf(*textView()));

    // chosenFolder is still empty, so an unchanged name would prove nothing here. Only the number
    // of prompts shows that the closed note was turned away before the panel.
    const qsizetype asked = folderPrompts.size();
    desktop->closeNote(record.id, false, false);
    desktop->room<NoteInserts>().changeFolderShortcut(record.id, made.id);
    EXPECT_EQ(folderPrompts.size(), asked) << "a closed note opens no panel";
}

TEST_F(InsertChoosersTest, ANewMindMapOpensItsRootIdeaForEditingOnTheNextTurn)
{
    // Inserted through the text view's own inserter, so the only editing request for this map is
    // the one queued two lines below.
    const std::optional<QUuid> mapID = objectInserter(*textView()).insertFloatingMindMap();
    ASSERT_TRUE(mapID);
    NoteInserts::beginMindMapEditingLater(*textView(), *mapID);
    // No object has this id. Its queued work must end quietly and leave the map's editing, queued
    // just before, undisturbed.
    NoteInserts::beginNoteReferenceTitleEditingLater(*textView(), QUuid::createUuid());
    // The cast gives null both for a missing view and for a view of another kind, so the assertion
    // below covers the two together.
    auto *map = qobject_cast<FloatingMindMapView *>(
        liveFloatingView(floatingObjectHost(*textView()), *mapID));
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isEditingNode()) << "not before the next turn";
    scheduler.runDue();
    const QUuid root = map->map().rootNodeID();
    // Being selected and being edited are separate states of the map, and the root idea must have
    // both.
    EXPECT_EQ(map->selectedNodeID(), root);
    EXPECT_EQ(map->editingNodeID(), root);
}
