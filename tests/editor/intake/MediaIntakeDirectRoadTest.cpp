/*
 * Follows audio and video files that enter a note without being compressed first: they are staged,
 * copied into attachment storage, inspected and recorded as a FloatingVideo. Staging reserves the
 * file's bytes for the note at once, but the outcome comes later, so the usual order is stage(),
 * waitForImports(), then a look at videos, alerts and stored files. Files refused by size alone
 * fail in stage() itself. Refusals are checked for what they leave behind as well as for the alert
 * they show.
 */
#include "MediaIntakeTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntake.h"
#include "objects/intake/MediaImport.h"
#include "objects/intake/MediaIntake.h"

#include <gtest/gtest.h>

namespace {

using MediaDisposition = FileAttachmentSourceDisposition;

QByteArray directRoadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(MediaIntakeDirectRoadTest, DroppedAudioBecomesAnAudioObjectWhoseCaptionTakesTheFocus)
{
    MediaIntakeFixture f;
    const QString tone = f.userFile("tone.m4a");
    // directRoadBytes gives an empty array for a file it cannot open, so an empty original would
    // let the comparison below pass against a missing copy.
    ASSERT_GT(QFileInfo(tone).size(), 0);
    AttachmentPlacement placement;
    placement.dropPoint = Point{100, 100};
    // Set so that the test can show it being ignored: the audio record must end up with no width.
    placement.widthPoints = 500;
    placement.caption = QStringLiteral("Memo");

    ASSERT_TRUE(f.stage(tone, placement));
    // Read before any waiting, so this is the state stage() leaves behind: one reservation of
    // exactly the file's size.
    EXPECT_EQ(f.view().attachmentIntake().pendingMediaAttachmentReservations.values(),
              QList<qint64>{QFileInfo(tone).size()});
    ASSERT_TRUE(f.waitForImports());

    ASSERT_EQ(f.videos().size(), 1) << f.alertMessages().join(u'\n').toStdString();
    const FloatingVideo &audio = f.videos().first();
    EXPECT_TRUE(audio.isAudioOnly);
    // A fixed size for audio, which has no picture to measure.
    EXPECT_EQ((Size{audio.naturalWidth, audio.naturalHeight}), (Size{360, 48}));
    EXPECT_EQ(audio.widthPoints, std::nullopt);
    EXPECT_EQ(audio.caption, QStringLiteral("Memo"));
    EXPECT_EQ(audio.filename, QStringLiteral("tone.m4a"));
    EXPECT_EQ(audio.fileExtension, QStringLiteral("m4a"));
    EXPECT_EQ(audio.sizeBytes, QFileInfo(tone).size());
    EXPECT_EQ(audio.addedAt, f.text.scheduler.clock().now());
    // The caption editor opens although the audio was dropped. For a dropped video that depends on
    // a setting, as the next test shows.
    EXPECT_TRUE(f.captionEditorOpens(audio.id));
    // Audio shares the record type of videos and also their undo name.
    EXPECT_EQ(noteHistory(f.view()).undoActionName(), QStringLiteral("Insert Video"));
    EXPECT_EQ(directRoadBytes(f.services->attachmentFilePath(audio.id, "m4a")),
              directRoadBytes(tone));
    EXPECT_TRUE(QFileInfo::exists(tone));
    EXPECT_TRUE(f.temporaryFiles().isEmpty());
    EXPECT_EQ(f.view().attachmentIntake().inFlightFileImportCount, 0);
    EXPECT_TRUE(f.services->alerts.isEmpty());
}

TEST(MediaIntakeDirectRoadTest, VideoCaptionTakesTheFocusByCommandOrWhenTheSettingAsks)
{
    struct Case
    {
        bool dropped;
        bool captionOnDrop;
        bool focused;
    };
    // Without a drop point the import counts as a command and opens the caption editor even with
    // the setting off. A dropped video opens it only with the setting on.
    for (const Case c :
         {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        MediaIntakeFixture f;
        f.services->captionOnDrop = c.captionOnDrop;
        AttachmentPlacement placement;
        if (c.dropped)
            placement.dropPoint = Point{150, 120};
        ASSERT_TRUE(f.stage(f.userFile("clip.mp4"), placement));
        ASSERT_TRUE(f.waitForImports());
        ASSERT_EQ(f.videos().size(), 1) << f.alertMessages().join(u'\n').toStdString();
        const FloatingVideo &video = f.videos().first();
        // ffprobe measured the real clip.
        EXPECT_EQ((Size{video.naturalWidth, video.naturalHeight}), (Size{64, 36}));
        EXPECT_FALSE(video.isAudioOnly);
        EXPECT_EQ(f.captionEditorOpens(video.id), c.focused);
    }
}

TEST(MediaIntakeDirectRoadTest, InspectedSizesReachTheRecordWithTheirFallbacks)
{
    struct Case
    {
        std::optional<Size> inspected;
        Size stored;
    };
    // The two fallbacks differ: no measured size gives 640 by 360, while a measured size of zero
    // gives 320 by 180.
    for (const Case c : {Case{std::nullopt, {640, 360}}, Case{Size{0, 0}, {320, 180}}}) {
        MediaIntakeFixture f;
        f.services->inspector = std::make_shared<MediaIntakeFixedInspector>(c.inspected);
        ASSERT_TRUE(f.stage(f.userFile("clip.mov", 4096)));
        ASSERT_TRUE(f.waitForImports());
        ASSERT_EQ(f.videos().size(), 1);
        EXPECT_EQ((Size{f.videos().first().naturalWidth, f.videos().first().naturalHeight}),
                  c.stored);
    }
}

TEST(MediaIntakeDirectRoadTest, UnplayableFileIsRefusedAndNothingOfItStays)
{
    MediaIntakeFixture f;
    const QString notes = f.services->folder() + "/user/notes.mp4";
    QDir().mkpath(QFileInfo(notes).absolutePath());
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a video at all");
    file.close();

    // Staging succeeds because the content is judged only during the import, so the refusal shows
    // after the wait.
    ASSERT_TRUE(f.stage(notes));
    ASSERT_TRUE(f.waitForImports());

    EXPECT_TRUE(f.videos().isEmpty());
    EXPECT_EQ(f.alertMessages(), QStringList{"Couldn't attach notes.mp4"});
    // Several failures share the text "Couldn't attach", so the key is what tells an unplayable
    // file from an unreadable one.
    EXPECT_EQ(f.services->alerts.first().key, QStringLiteral("unplayable-media:notes.mp4"));
    EXPECT_TRUE(f.storedFiles().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(notes));
}

TEST(MediaIntakeDirectRoadTest, VideoOverTheLimitIsRefusedAtOnceWithoutAShrinker)
{
    for (const MediaDisposition disposition :
         {MediaDisposition::Preserve, MediaDisposition::RemoveAfterStaging}) {
        MediaIntakeFixture f;
        // One byte above the 300,000,000 limit. The refusal comes from stage() itself, so there is
        // no reservation to release and nothing to wait for.
        const QString big = f.userFile("big.mov", 300'000'001);
        EXPECT_FALSE(f.stage(big, {}, disposition));
        EXPECT_TRUE(f.view().attachmentIntake().pendingMediaAttachmentReservations.isEmpty());
        EXPECT_EQ(f.alertMessages(), QStringList{"File is too large"});
        // A refused source marked RemoveAfterStaging is deleted all the same, since no later step
        // would do it. A preserved one belongs to the user and stays.
        EXPECT_EQ(QFileInfo::exists(big), disposition == MediaDisposition::Preserve);
        EXPECT_TRUE(f.storedFiles().isEmpty());
    }
}

TEST(MediaIntakeDirectRoadTest, SourceThatChangedAfterItWasMeasuredIsNotRead)
{
    MediaIntakeFixture f;
    const QString clip = f.userFile("grown.mov", 4096);
    // Goes straight to the intake to pass a measured size of 4095 for a file of 4096 bytes, as if
    // it had grown since. The call still succeeds; the mismatch is found during the import.
    ASSERT_TRUE(f.view().attachmentIntake().stageMediaAttachment({clip}, 4095, {}));
    ASSERT_TRUE(f.waitForImports());
    EXPECT_TRUE(f.videos().isEmpty());
    EXPECT_EQ(f.alertMessages(), QStringList{"Couldn't attach grown.mov"});
    EXPECT_EQ(f.services->alerts.first().key, QStringLiteral("attachment-read:grown.mov"));
    EXPECT_TRUE(f.storedFiles().isEmpty());
}

TEST(MediaIntakeDirectRoadTest, EmptyOrVanishedStagedFileCountsAsUnread)
{
    for (const bool vanished : {false, true}) {
        MediaIntakeFixture f;
        MediaImport import;
        import.services = f.services;
        import.attachmentID = QUuid::createUuid();
        import.sourcePath = QStringLiteral("/elsewhere/empty.mov");
        import.stagedPath = f.services->attachmentFilePath(import.attachmentID, "mov");
        import.displayName = QStringLiteral("empty.mov");
        import.fileExtension = QStringLiteral("mov");
        import.perFileLimit = 300'000'000;
        import.noteID = f.noteID;
        import.originatingView = &f.view();
        // Opening for writing creates the file, and the temporary QFile closes it at once, leaving
        // zero bytes. In the vanished case there is no file at the path.
        if (!vanished)
            QFile(import.stagedPath).open(QIODevice::WriteOnly);
        // insertStagedMedia is entered halfway through an import, so the reservation that staging
        // would have made is added by hand. The failure must release it.
        f.view().attachmentIntake().pendingMediaAttachmentReservations.insert(import.attachmentID,
                                                                              10);

        MediaIntake::insertStagedMedia(import, MediaInspection{true, Size{64, 36}});

        EXPECT_TRUE(f.videos().isEmpty());
        EXPECT_EQ(f.alertMessages(), QStringList{"Couldn't attach empty.mov"});
        EXPECT_TRUE(f.view().attachmentIntake().pendingMediaAttachmentReservations.isEmpty());
        EXPECT_TRUE(f.storedFiles().isEmpty());
    }
}

TEST(MediaIntakeDirectRoadTest, ClosedNoteDropsTheImportAndTellsOnlyALockedNote)
{
    // The import is dropped both times. A sealed note adds an alert naming the file, while an
    // ordinary closed note loses it without a word.
    for (const bool sealed : {false, true}) {
        MediaIntakeFixture f;
        f.services->inspector = std::make_shared<MediaIntakeFixedInspector>(Size{64, 36});
        if (sealed)
            f.services->sealedNotes.insert(f.noteID);
        ASSERT_TRUE(f.stage(f.userFile("clip.mov", 4096)));
        // The note closes before the copy comes back; its view is still there.
        f.services->showNote(f.noteID, nullptr);
        ASSERT_TRUE(f.waitForImports());

        EXPECT_TRUE(f.videos().isEmpty());
        EXPECT_TRUE(f.storedFiles().isEmpty());
        EXPECT_EQ(f.alertMessages(),
                  sealed ? QStringList{"Couldn't attach clip.mov"} : QStringList{});
    }
}

TEST(MediaIntakeDirectRoadTest, NoteBudgetTakesTheLastByteAndRefusesOneMore)
{
    for (const qint64 size : {qint64(10'000'000), qint64(10'000'001)}) {
        MediaIntakeFixture f;
        f.services->inspector = std::make_shared<MediaIntakeFixedInspector>(Size{1920, 1080});
        // 590,000,000 plus 10,000,000 is exactly the 600,000,000 a note may hold, so the first
        // size fits and one more byte does not.
        f.seedStoredVideo(590'000'000);
        ASSERT_TRUE(f.stage(f.userFile("clip.mp4", size)));
        ASSERT_TRUE(f.waitForImports());

        const bool fits = size == 10'000'000;
        // The seeded video counts as an object but has no file in storage, so the two counts
        // differ by one.
        EXPECT_EQ(f.videos().size(), fits ? 2 : 1);
        EXPECT_EQ(f.storedFiles().size(), fits ? 1 : 0);
        EXPECT_EQ(f.alertMessages(), fits ? QStringList{} : QStringList{"Note size limit reached"});
    }
}

TEST(MediaIntakeDirectRoadTest, ImportsUnderWayCountAgainstEachOther)
{
    MediaIntakeFixture f;
    f.services->inspector = std::make_shared<MediaIntakeFixedInspector>(Size{1920, 1080});
    f.seedStoredVideo(450'000'000);
    // Each fits alone; while the second is reserved the first does not.
    ASSERT_TRUE(f.stage(f.userFile("first.mp4", 100'000'000)));
    // When first is judged, 450,000,000 stored plus two reservations of 100,000,000 make
    // 650,000,000, which is over 600,000,000. Its refusal frees its share, and second then fits at
    // 550,000,000.
    ASSERT_TRUE(f.stage(f.userFile("second.mp4", 100'000'000)));
    EXPECT_EQ(f.view().attachmentIntake().pendingMediaAttachmentReservations.size(), 2);
    ASSERT_TRUE(f.waitForImports());

    EXPECT_EQ(f.alertMessages(), QStringList{"Note size limit reached"});
    ASSERT_EQ(f.videos().size(), 2);
    EXPECT_EQ(f.videos().last().filename, QStringLiteral("second.mp4"));
    EXPECT_EQ(f.storedFiles().size(), 1);
}
