/*
 * Checks that a video in a note gives up its player when the note is hidden, the program stays
 * inactive or memory runs short, and gets a new one when the note is seen again. SetUp builds a
 * note with one video and replaces the player factory, so tests can set state and position on a
 * fake. Suspending saves the position and whether the video was playing; resuming builds another
 * player from both. Because players come and go, tests fetch the view and player anew for each
 * check.
 */
#include "FakeMediaPlayer.h"
#include "FullPictureSteps.h"
#include "VisibilityFixture.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "objects/media/video/FloatingVideoView.h"
#include "objects/media/video/VideoHosting.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtCore/QFile>

namespace {

// A real note window holding a video whose player the test stands in for.
class HiddenNoteMediaTest : public VisibilityFixture
{
protected:
    void SetUp() override
    {
        VisibilityFixture::SetUp();
        record = note("clip", Rect(100, 100, 400, 400));
        window = openNotes({record}).first();
        text = asNoteTextView(findNoteTextView(*desktop->windowWidget(record.id)));
        ASSERT_NE(text, nullptr);
        // The factory is replaced before the video is added to the note, since the view asks for a
        // player as soon as it appears.
        VideoHosting::of(floatingObjectHost(*text))->playerFactory =
            [this](const QString &path, bool, QObject *parent) -> MediaPlayer * {
            return new FakeMediaPlayer(path, parent);
        };
        video.id = QUuid::createUuid();
        video.fileExtension = QStringLiteral("mp4");
        video.filename = QStringLiteral("Harbour.mp4");
        video.naturalWidth = 320;
        video.naturalHeight = 180;
        video.x = 20;
        video.y = 20;
        // The file on disk is named by the video's id and extension, not by the filename shown
        // above. Its bytes are filler, not a playable clip.
        QFile file(store->paths().attachments + u"/" +
                   AttachmentFolder::fileName(video.id, video.fileExtension));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'a'));
        file.close();
        store->updateNote(record.id, false, [this](NoteRecord &r) { r.floatingVideos = {video}; });
        // The store update reaches the view through events, so the fixture waits for both view and
        // player; the tests rely on both being there.
        ASSERT_TRUE(processEventsUntil([this] { return videoView() && videoView()->player(); }));
    }

    FloatingVideoView *videoView() const
    {
        return VideoHosting::of(floatingObjectHost(*text))->view(video.id);
    }
    FakeMediaPlayer *player() const
    {
        // The cast holds because the factory above makes the players. The result is null while the
        // media is suspended, so tests check the player before using it.
        return static_cast<FakeMediaPlayer *>(videoView()->player());
    }

    NoteRecord record;
    FloatingVideo video;
    NoteWindow *window = nullptr;
    MirvoTextView *text = nullptr;
};

TEST_F(HiddenNoteMediaTest, APlayingVideoLetsGoOfItsPlayerWhileHiddenAndPlaysOnWhenShown)
{
    player()->play();
    player()->setPosition(4200);

    orderOutNoteWindow(*window);
    ASSERT_TRUE(processEventsUntil([this] { return !videoView()->player(); }))
        << "hiding the window suspends its media";
    EXPECT_TRUE(videoView()->didPauseForOffscreen());
    // The position is kept on the view because the player that knew it is gone. The new player
    // must be given 4200 before playback goes on.
    EXPECT_EQ(videoView()->savedPosition(), 4200);

    orderNoteWindowFront(*window);
    ASSERT_TRUE(processEventsUntil([this] { return videoView()->player() != nullptr; }));
    EXPECT_EQ(player()->state(), MediaPlayer::State::playing);
    EXPECT_EQ(player()->position(), 4200);
}

TEST_F(HiddenNoteMediaTest, APausedVideoStaysPausedAfterResuming)
{
    desktop->room<NoteVisibility>().suspendNoteWindowMedia(*window, false);
    EXPECT_EQ(videoView()->player(), nullptr);
    // play was not called, so the suspension must not mark the video as one to start again.
    EXPECT_FALSE(videoView()->didPauseForOffscreen());
    desktop->room<NoteVisibility>().resumeNoteWindowMedia(*window);
    ASSERT_NE(videoView()->player(), nullptr);
    EXPECT_NE(player()->state(), MediaPlayer::State::playing);
}

TEST_F(HiddenNoteMediaTest, ResigningActiveStopsEveryVideoOnlyWhenTheProgramStaysInactive)
{
    player()->play();
    applicationActive = false;
    desktop->room<NoteVisibility>().trimAfterResigningActive();
    // The focus hopped to another of our windows: active again before the trim.
    applicationActive = true;
    // The trim looks at the active state when its delay ends, not when it was requested, so a
    // short loss of focus costs nothing.
    scheduler.advanceSeconds(NoteVisibility::inactiveTrimDelaySeconds);
    ASSERT_NE(videoView()->player(), nullptr);

    applicationActive = false;
    desktop->room<NoteVisibility>().trimAfterResigningActive();
    scheduler.advanceSeconds(NoteVisibility::inactiveTrimDelaySeconds);
    EXPECT_EQ(videoView()->player(), nullptr);

    // Coming back resumes the visible video, one step per frame.
    applicationActive = true;
    desktop->room<NoteVisibility>().resumeVisibleNotesOnActivation();
    // One second of the hand-moved clock leaves room for the frame steps.
    scheduler.advanceSeconds(1);
    ASSERT_NE(videoView()->player(), nullptr);
    EXPECT_EQ(player()->state(), MediaPlayer::State::playing);
}

TEST_F(HiddenNoteMediaTest, TheFullPictureKeepsTheTrimAndTheSuspensionFromActing)
{
    showFullPicture();
    // Both calls would normally release the player; with the full picture open neither may.
    desktop->room<NoteVisibility>().trimBackgroundResources(false);
    desktop->room<NoteVisibility>().suspendNoteWindowMedia(*window, true);
    EXPECT_NE(videoView()->player(), nullptr);
}

TEST_F(HiddenNoteMediaTest, ReliefKeepsAVideoSeenPlayingAndStopsAHiddenOne)
{
    player()->play();
    player()->setPosition(1500);
    desktop->room<NoteVisibility>().relieveMemoryPressure();
    ASSERT_NE(videoView()->player(), nullptr);
    EXPECT_EQ(player()->state(), MediaPlayer::State::playing);
    EXPECT_EQ(player()->position(), 1500);

    // Only the set is changed and the real window stays on screen, so membership alone must make
    // the note count as hidden.
    desktop->minimizedNotes().insert(record.id);
    desktop->room<NoteVisibility>().relieveMemoryPressure();
    EXPECT_EQ(videoView()->player(), nullptr);
}

} // namespace
