/*
 * Follows a large video that is compressed on its way into a note: the source is staged, copied to
 * the large temporary root, inspected and handed to a shrinker, whose output is moved into storage
 * and placed. The test shrinker records each request and leaves it open, so a test can look at the
 * panel and the reservation midway, then choose an output size or a failure. The usual order is
 * startShrink(), one action on the request, panel or note, then waitForImports(). Endings are also
 * checked for leftover temporary and stored files.
 */
#include "MediaIntakeTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/intake/AttachmentIntake.h"
#include "objects/intake/MediaImport.h"
#include "objects/intake/MediaIntake.h"
#include "objects/media/video/ShrinkProgressPanel.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// A note that can shrink videos, with a large video of the user's staged for it.
struct ShrinkRoadFixture : MediaIntakeFixture
{
    // The default is the smallest size that takes the shrink road; one byte less would be stored
    // directly. The base fixture is built first, so services can be used here.
    explicit ShrinkRoadFixture(qint64 sourceBytes = 150'000'000)
    {
        shrinker =
            std::make_shared<MediaIntakeStandInShrinker>(services->largeTemporaryRoot().path());
        services->shrinker = shrinker;
        services->inspector = std::make_shared<MediaIntakeFixedInspector>(Size{1280, 720});
        source = userFile("holiday.mov", sourceBytes);
    }

    // Stages the source and waits for the shrinker to be asked.
    bool startShrink()
    {
        // A refused source returns false at once without waiting. The long timeout leaves time to
        // copy the large source, which happens before the shrinker is asked.
        return stage(source) &&
               QTest::qWaitFor([this] { return !shrinker->requests.isEmpty(); }, 30'000);
    }

    // Searches the application's top-level widgets, since the fixture is given no pointer to the
    // panel. A hidden panel counts as none, so nullptr also serves to check that it has gone.
    ShrinkProgressPanel *panel() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *panel = qobject_cast<ShrinkProgressPanel *>(widget);
                panel && panel->isVisible())
                return panel;
        return nullptr;
    }

    std::shared_ptr<MediaIntakeStandInShrinker> shrinker;
    QString source;
};

} // namespace

TEST(MediaIntakeShrinkRoadTest, LargeVideoIsShrunkStoredAsMp4AndPlaced)
{
    ShrinkRoadFixture f;
    ASSERT_TRUE(f.startShrink());

    const MediaIntakeStandInShrinker::Request &request = f.shrinker->requests.first();
    EXPECT_TRUE(request.sourceExisted);
    // The shrinker is given a copy under the temporary root, not the user's file, so that copy has
    // to be cleaned up afterwards.
    EXPECT_TRUE(QFileInfo(request.sourcePath).fileName().startsWith("mirvo-shrink-src-"));
    EXPECT_TRUE(request.sourcePath.startsWith(f.services->largeTemporaryRoot().path()));
    EXPECT_EQ(request.targetBytes, 150'000'000);
    EXPECT_EQ(request.maxBytes, 300'000'000);
    // The shrink target is what is reserved, whatever the size of the source.
    EXPECT_EQ(f.view().attachmentIntake().pendingMediaAttachmentReservations.values(),
              QList<qint64>{150'000'000});
    ASSERT_NE(f.panel(), nullptr);
    EXPECT_EQ(f.panel()->windowTitle(), QStringLiteral("Compressing Video"));
    EXPECT_EQ(f.panel()->detailText(), QStringLiteral("Preparing…"));
    // The panel follows the report through the event loop, so the test waits for 0.4 to appear as
    // 40 percent.
    request.progress->report(0.4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.panel()->progressPercent() == 40; }));

    f.shrinker->finishDone(0, 140'000'000);
    ASSERT_TRUE(f.waitForImports());

    ASSERT_EQ(f.videos().size(), 1) << f.alertMessages().join(u'\n').toStdString();
    const FloatingVideo &video = f.videos().first();
    // The output is an mp4, so both name and extension change in the record, while the source on
    // disk keeps its own.
    EXPECT_EQ(video.filename, QStringLiteral("holiday.mp4"));
    EXPECT_EQ(video.fileExtension, QStringLiteral("mp4"));
    EXPECT_EQ(video.sizeBytes, 140'000'000);
    EXPECT_EQ((Size{video.naturalWidth, video.naturalHeight}), (Size{1280, 720}));
    EXPECT_EQ(QFileInfo(f.services->attachmentFilePath(video.id, "mp4")).size(), 140'000'000);
    EXPECT_TRUE(f.captionEditorOpens(video.id));
    EXPECT_EQ(noteHistory(f.view()).undoActionName(), QStringLiteral("Insert Video"));
    EXPECT_TRUE(f.temporaryFiles().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(f.source));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.panel() == nullptr; }));
    EXPECT_TRUE(f.services->alerts.isEmpty());
}

TEST(MediaIntakeShrinkRoadTest, CancelFromThePanelEndsTheImportSilently)
{
    ShrinkRoadFixture f;
    ASSERT_TRUE(f.startShrink());
    ASSERT_NE(f.panel(), nullptr);

    // The test does not finish the request afterwards, so the cancellation alone has to bring the
    // import to its end.
    QTest::mouseClick(f.panel()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(f.waitForImports());

    EXPECT_TRUE(f.videos().isEmpty());
    EXPECT_TRUE(f.services->alerts.isEmpty());
    EXPECT_TRUE(f.temporaryFiles().isEmpty());
    EXPECT_TRUE(f.storedFiles().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.panel() == nullptr; }));
}

TEST(MediaIntakeShrinkRoadTest, FailedOrEmptyShrinkTellsTheVideoStayedTooLarge)
{
    // An output of zero bytes is treated like a failed shrink, even though the shrinker reported
    // success.
    for (const bool empty : {false, true}) {
        ShrinkRoadFixture f;
        ASSERT_TRUE(f.startShrink());
        if (empty)
            f.shrinker->finishDone(0, 0);
        else
            f.shrinker->finishFailed(0);
        ASSERT_TRUE(f.waitForImports());

        EXPECT_TRUE(f.videos().isEmpty());
        // The alert names the file the user chose, not the mp4 that was to replace it.
        EXPECT_EQ(f.alertMessages(), QStringList{"Couldn't shrink holiday.mov"});
        EXPECT_TRUE(f.temporaryFiles().isEmpty());
        EXPECT_TRUE(f.storedFiles().isEmpty());
    }
}

TEST(MediaIntakeShrinkRoadTest, OutputOverThePerFileLimitIsRefused)
{
    ShrinkRoadFixture f;
    ASSERT_TRUE(f.startShrink());
    // One byte over the per-file limit. A successful shrink is still measured, and its output is
    // deleted when it is too large.
    f.shrinker->finishDone(0, 300'000'001);
    ASSERT_TRUE(f.waitForImports());

    EXPECT_TRUE(f.videos().isEmpty());
    EXPECT_EQ(f.alertMessages(), QStringList{"File is too large"});
    EXPECT_TRUE(f.temporaryFiles().isEmpty());
    EXPECT_TRUE(f.storedFiles().isEmpty());
}

TEST(MediaIntakeShrinkRoadTest, ClosingTheNoteWhileShrinkingDiscardsTheOutput)
{
    for (const bool sealed : {false, true}) {
        ShrinkRoadFixture f;
        if (sealed)
            f.services->sealedNotes.insert(f.noteID);
        ASSERT_TRUE(f.startShrink());
        ASSERT_NE(f.panel(), nullptr);
        // Takes the view away from the note first, so the output has nowhere to go once the shrink
        // is done.
        f.services->showNote(f.noteID, nullptr);
        f.text.area.hide();
        // The panel hides with the window; the shrink goes on.
        EXPECT_EQ(f.panel(), nullptr);
        EXPECT_FALSE(f.shrinker->requests.first().progress->isCancelled());
        f.shrinker->finishDone(0, 100'000'000);
        ASSERT_TRUE(f.waitForImports());

        EXPECT_TRUE(f.videos().isEmpty());
        EXPECT_TRUE(f.temporaryFiles().isEmpty());
        EXPECT_TRUE(f.storedFiles().isEmpty());
        EXPECT_EQ(f.alertMessages(),
                  sealed ? QStringList{"Couldn't attach holiday.mov"} : QStringList{});
    }
}

TEST(MediaIntakeShrinkRoadTest, ClosingTheNoteWindowCancelsTheShrink)
{
    ShrinkRoadFixture f;
    ASSERT_TRUE(f.startShrink());
    ASSERT_NE(f.panel(), nullptr);
    // Unlike hide() in the test above, close() cancels the shrink, and the flag must already be
    // set when the call returns.
    f.text.area.close();
    EXPECT_TRUE(f.shrinker->requests.first().progress->isCancelled());
    ASSERT_TRUE(f.waitForImports());

    EXPECT_TRUE(f.videos().isEmpty());
    EXPECT_TRUE(f.temporaryFiles().isEmpty());
    EXPECT_TRUE(f.storedFiles().isEmpty());
    EXPECT_TRUE(f.alertMessages().isEmpty());
    EXPECT_EQ(f.panel(), nullptr);
}

TEST(MediaIntakeShrinkRoadTest, SourceOverTheShrinkLimitIsRefusedAtOnce)
{
    // One byte over the 1,000,000,000 a source may have. It is refused before anything is copied,
    // so there is no request and no temporary file.
    ShrinkRoadFixture f(1'000'000'001);
    EXPECT_FALSE(f.stage(f.source));
    EXPECT_TRUE(f.view().attachmentIntake().pendingMediaAttachmentReservations.isEmpty());
    EXPECT_EQ(f.alertMessages(), QStringList{"Video is too large to convert"});
    EXPECT_TRUE(f.shrinker->requests.isEmpty());
    EXPECT_TRUE(f.temporaryFiles().isEmpty());
}

TEST(MediaIntakeShrinkRoadTest, ShrunkVideoNeedsRoomOnlyForWhatItGrewBeyondItsReservation)
{
    struct Case
    {
        qint64 noteBytes;
        qint64 outputBytes;
        bool placed;
    };
    // The note's total includes the import's own 150,000,000 reserved bytes.
    for (const Case c :
         {Case{449'000'000, 140'000'000, true}, Case{440'000'000, 170'000'000, false}}) {
        ShrinkRoadFixture f;
        // 449,000,000 plus the reservation makes 599,000,000, and an output below its reservation
        // adds nothing. In the second case 590,000,000 grows by 20,000,000 to 610,000,000, which
        // is over the 600,000,000 limit.
        f.seedStoredVideo(c.noteBytes);
        ASSERT_TRUE(f.startShrink());
        f.shrinker->finishDone(0, c.outputBytes);
        ASSERT_TRUE(f.waitForImports());

        EXPECT_EQ(f.videos().size(), c.placed ? 2 : 1);
        EXPECT_EQ(f.storedFiles().size(), c.placed ? 1 : 0);
        EXPECT_EQ(f.alertMessages(),
                  c.placed ? QStringList{} : QStringList{"Note size limit reached"});
        EXPECT_TRUE(f.temporaryFiles().isEmpty());
    }
}

TEST(MediaIntakeShrinkRoadTest, UnplayableSourceNeverReachesTheShrinker)
{
    ShrinkRoadFixture f;
    // ffprobe itself: the source holds nothing but zeros.
    f.services->inspector = nullptr;
    // Staging does not look at the content, so it succeeds. The source is inspected before the
    // shrinker is asked, which spares a long shrink of a file that cannot play.
    ASSERT_TRUE(f.stage(f.source));
    ASSERT_TRUE(f.waitForImports());

    EXPECT_TRUE(f.shrinker->requests.isEmpty());
    EXPECT_EQ(f.alertMessages(), QStringList{"Couldn't attach holiday.mov"});
    EXPECT_EQ(f.services->alerts.first().key, QStringLiteral("unplayable-media:holiday.mov"));
    EXPECT_TRUE(f.temporaryFiles().isEmpty());
    EXPECT_TRUE(f.storedFiles().isEmpty());
}

TEST(MediaIntakeShrinkRoadTest, OutputThatCannotBeStoredIsDiscarded)
{
    ShrinkRoadFixture f;
    ASSERT_TRUE(f.startShrink());
    // The attachment folder has become a file: the output can go neither by rename nor by copy.
    const QString folder = f.services->attachmentFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    f.shrinker->finishDone(0, 100'000'000);
    ASSERT_TRUE(f.waitForImports());

    EXPECT_TRUE(f.videos().isEmpty());
    EXPECT_EQ(f.alertMessages(), QStringList{"Couldn't attach holiday.mov"});
    // The visible text is the same as for unreadable and unplayable files; this prefix shows that
    // storing was what failed.
    EXPECT_TRUE(f.services->alerts.first().key.startsWith(u"attachment-write:"));
    EXPECT_TRUE(f.temporaryFiles().isEmpty());
}

TEST(MediaIntakeShrinkRoadTest, StoredVideoThatDoesNotPlayIsDeleted)
{
    // Needs no shrinker: the import is filled in as it stands once the output is in storage, and
    // insertShrunkVideo is called directly.
    MediaIntakeFixture f;
    MediaImport import;
    import.services = f.services;
    import.attachmentID = QUuid::createUuid();
    import.sourcePath = QStringLiteral("/elsewhere/holiday.mov");
    import.displayName = QStringLiteral("holiday.mp4");
    import.fileExtension = QStringLiteral("mp4");
    import.storedPath = f.services->attachmentFilePath(import.attachmentID, "mp4");
    import.perFileLimit = 300'000'000;
    import.noteID = f.noteID;
    import.originatingView = &f.view();
    QFile stored(import.storedPath);
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
    // Growing the file this way fills it with zeros, so it has a size but nothing to play.
    stored.resize(4096);
    stored.close();
    // Stands in for the reservation that staging a shrink would have made, since that step is
    // skipped here.
    f.view().attachmentIntake().pendingMediaAttachmentReservations.insert(import.attachmentID,
                                                                          150'000'000);

    // The stored file is inspected again after this call returns, so the refusal and the deletion
    // show only after the wait.
    MediaIntake::insertShrunkVideo(import, 4096);
    ASSERT_TRUE(f.waitForImports());

    EXPECT_TRUE(f.videos().isEmpty());
    EXPECT_EQ(f.alertMessages(), QStringList{"Couldn't attach holiday.mov"});
    EXPECT_TRUE(f.storedFiles().isEmpty());
}
