/*
 * Checks how videos in a note get their still pictures before an export and when they draw them.
 * The fixture opens a real note window, puts fake players and a fake media tool into its video
 * hosting and only then adds two videos and one sound. Tests answer the tool's open requests by
 * hand, which lets them see the state between one still and the next. Stills are made one at a
 * time, and the completion callback comes when no video is left waiting.
 */
#include "FakeMediaPlayer.h"
#include "FakeMediaTool.h"
#include "WindowsFixture.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "objects/media/video/VideoExportReach.h"
#include "objects/media/video/VideoHosting.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/export/NoteExport.h"
#include "windows/export/capture/ExportSnapshotState.h"

#include <QtCore/QFile>

namespace {

// A real note window with videos whose players and stills the test stands in for.
class ExportVideoPostersTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        record = note(QStringLiteral("clips"), {100, 100, 400, 480});
        // The note is seeded without videos, because its hosting exists only once the window is
        // open. Videos seeded here would get their views before the fakes are in place.
        seedNotes({record});
        startDesktop();
        text = textViewOf(desktop->window(record.id));
        ASSERT_NE(text, nullptr);
        hosting = VideoHosting::of(*objectsOf(desktop->window(record.id)));
        // The player belongs to the parent it is given, as usual for Qt objects, so nothing here
        // deletes it.
        hosting->playerFactory = [](const QString &path, bool, QObject *parent) -> MediaPlayer * {
            return new FakeMediaPlayer(path, parent);
        };
        hosting->mediaToolInstance = tool;
        videos = {video(20, false), video(220, false), video(420, true)};
        store->updateNote(record.id, false, [this](NoteRecord &r) { r.floatingVideos = videos; });
        // Views appear some time after the store changes, and the tests dereference them, so wait
        // for all three.
        ASSERT_TRUE(processEventsUntil([this] {
            return std::all_of(videos.cbegin(), videos.cend(),
                               [this](const FloatingVideo &v) { return view(v.id); });
        }));
    }

    // Makes the record and writes a file for it under the name the attachment folder expects. The
    // bytes are no playable video; the players and the media tool are fakes.
    FloatingVideo video(double y, bool audioOnly)
    {
        FloatingVideo clip;
        clip.id = QUuid::createUuid();
        clip.fileExtension = QStringLiteral("mp4");
        clip.filename = QStringLiteral("Harbour.mp4");
        clip.naturalWidth = 320;
        clip.naturalHeight = 180;
        clip.x = 20;
        clip.y = y;
        clip.isAudioOnly = audioOnly;
        QFile file(store->paths().attachments + u'/' +
                   AttachmentFolder::fileName(clip.id, clip.fileExtension));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'a'));
        return clip;
    }

    // Null while the video has no live view, which is what the wait in SetUp relies on.
    FloatingObjectView *view(const QUuid &id) const
    {
        return liveFloatingView(hosting->slotBase(), id);
    }

    static QImage still()
    {
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }

    // Shared with the hosting, so the test can count and answer the requests made there.
    std::shared_ptr<FakeMediaTool> tool = std::make_shared<FakeMediaTool>();
    NoteRecord record;
    QList<FloatingVideo> videos;
    // Not owned: both pointers are good only while the note's window is open.
    MirvoTextView *text = nullptr;
    VideoHosting *hosting = nullptr;
};

} // namespace

TEST_F(ExportVideoPostersTest, VideosGetTheirStillsOneAfterTheOtherAndAVideoThatGoesCountsAsDone)
{
    bool done = false;
    desktop->room<NoteExport>().prepareVideoPostersForExport(*text, [&done] { done = true; });
    ASSERT_EQ(tool->count(FakeMediaTool::Call::Kind::poster), 1) << "one still at a time";
    tool->open(FakeMediaTool::Call::Kind::poster)->answerPoster(still());
    EXPECT_FALSE(videoExportPoster(*view(videos[0].id)).isNull());
    // The answer alone starts the second request; the event loop has not run in between.
    ASSERT_EQ(tool->count(FakeMediaTool::Call::Kind::poster), 2);
    EXPECT_FALSE(done);

    // The second video leaves the note while its still is being made.
    store->updateNote(record.id, false,
                      [this](NoteRecord &r) { r.floatingVideos = {videos[0], videos[2]}; });
    // The second request is never answered. Its video's removal has to count as done, or the
    // export would wait forever.
    ASSERT_TRUE(processEventsUntil([&done] {
        // Views that go are deleted once the event loop is back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return done;
    }));
    // The third item is only sound, so the count stays at two although three items were handled.
    EXPECT_EQ(tool->count(FakeMediaTool::Call::Kind::poster), 2) << "sound has no still";
}

TEST_F(ExportVideoPostersTest, AStillAskedForAgainAnswersTheEarlierCallerToo)
{
    FloatingObjectView *clip = view(videos[0].id);
    int earlier = 0;
    int later = 0;
    prepareVideoExportPoster(*clip, [&earlier] { ++earlier; });
    prepareVideoExportPoster(*clip, [&later] { ++later; });
    // The second request releases the first caller at once, before any still exists.
    EXPECT_EQ(earlier, 1) << "not left waiting for a still that never comes";
    tool->open(FakeMediaTool::Call::Kind::poster)->answerPoster(still());
    EXPECT_EQ(later, 1);
    // The finished still must not call the earlier caller a second time.
    EXPECT_EQ(earlier, 1);
}

TEST_F(ExportVideoPostersTest, VideosDrawTheirStillsOnlyInsideTheSnapshotAndSoundKeepsItsPlayer)
{
    FloatingObjectView *clip = view(videos[0].id);
    FloatingObjectView *sound = view(videos[2].id);
    // Both items use the same view class, so the difference below comes from the audio-only flag
    // and not from the type.
    ASSERT_TRUE(floatingViewWidget(clip)->inherits("FloatingVideoView"));
    ASSERT_TRUE(floatingViewWidget(sound)->inherits("FloatingVideoView"));
    withExportSnapshotState(*text, [&] {
        EXPECT_TRUE(isVideoRenderingExportPoster(*clip));
        EXPECT_FALSE(isVideoRenderingExportPoster(*sound));
        return true;
    });
    EXPECT_FALSE(isVideoRenderingExportPoster(*clip));
}
