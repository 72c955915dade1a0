/*
 * Follows a video mini from what its stage offers (a badge, a play button or a player) to how the
 * round control over a playing picture comes and goes. A click on the stage makes the shared
 * controller create a fake player, and the mini must be laid out again before its tree offers that
 * player. Trees are thrown away freely, because playback lives in the controller and the control's
 * state in the context under the object's ID. Timed steps run when a test advances the manual
 * scheduler.
 */
#include "FakeMediaPlayer.h"
#include "FakeMediaTool.h"
#include "cardbody/FakeCardBodyContext.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/media/InlineVideoNode.h"
#include "library/minis/media/VideoMini.h"
#include "minis/MiniTestSupport.h"
#include "model/fan/FanVideoPlaybackController.h"
#include "model/previews/FullPictureThumbnailSource.h"
#include "model/previews/minis/MiniColors.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Offer = InlineVideoNode::Offer;

// Five bytes of text are enough, since the players and the media tool are fakes; what counts is
// that a regular file exists at the path. Returns false if the file can't be opened or not all
// five bytes are taken.
bool writeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("video") == 5;
}

} // namespace

// Video minis of one fan card over a real thumbnail cache, whose attachment store is a folder
// of the test's, and the fan's one controller making players the test drives.
class VideoMiniTest : public ::testing::Test
{
protected:
    VideoMiniTest()
    {
        attachments = folder.filePath(QStringLiteral("Attachments"));
        // QFile creates no folders, so this has to come before the clip is written.
        QDir().mkpath(attachments);
        thumbnails.setAttachmentFolder(attachments);
        // The context keeps a plain pointer to the cache. The cache is declared before the context
        // and so is destroyed after it.
        context.shownThumbnails = &thumbnails;
        clip = attachments + QStringLiteral("/clip.mp4");
        writeFile(clip);
    }

    // Every call draws a new object ID, so two minis are separate objects even when they show the
    // same file. A test that builds one mini repeatedly must keep the returned value, or the new
    // tree would not find its earlier playback and state.
    StructuredCardMiniView videoOf(const QString &file)
    {
        StructuredCardMiniView mini;
        mini.preview.kind = StructuredCardPreview::Kind::video;
        mini.preview.objectID = QUuid::createUuid();
        mini.preview.thumbnailSource =
            FullPictureThumbnailSource::floatingVideo(mini.preview.objectID, file);
        mini.textColor = QColor(40, 40, 40);
        mini.referenceWidth = 300;
        // Both the note and the controller are needed for a play button; with either one missing
        // the stage offers only a badge.
        mini.fanNoteID = note;
        mini.fanVideoPlayback = &controller;
        return mini;
    }
    std::unique_ptr<CardNode> laidOut(const StructuredCardMiniView &mini, double width = 300)
    {
        std::unique_ptr<CardNode> node = VideoMini::make(mini, context, miniColorInputs(mini));
        // layout() returns the size but the frame has to be set here; clicks and pixel checks are
        // worked out from it.
        node->frame = QRectF(QPointF(), node->layout(width));
        return node;
    }
    static InlineVideoNode &stageOf(CardNode &mini)
    {
        // The tree must hold a stage, because front() on an empty list is undefined. Sound-only
        // minis have none, and their test looks for the empty list instead.
        return *nodesOfType<InlineVideoNode>(mini).front();
    }
    // The mini started and built again, as the cards are, its player showing a red picture.
    std::unique_ptr<CardNode> playingRed(const StructuredCardMiniView &mini)
    {
        // This first tree offers the play button. The click starts the player, and only the tree
        // built after it has a stage that shows the player.
        std::unique_ptr<CardNode> node = laidOut(mini);
        click(stageOf(*node));
        node = laidOut(mini);
        QImage red(160, 90, QImage::Format_ARGB32);
        red.fill(Qt::red);
        // The picture goes to the first player ever made, so this helper fits tests that have
        // started no other video. With a plain red picture, a middle pixel of another colour means
        // the control is drawn.
        players.front()->showFrame(red);
        return node;
    }
    static void click(CardNode &node)
    {
        // Pointer positions are in the node's own coordinates, so the middle is taken from its
        // size and not from where it stands.
        const QPointF middle = QRectF(QPointF(), node.frame.size()).center();
        node.pointerPressed(middle);
        node.pointerReleased(middle, true);
    }
    // The colour in the middle of the picture, where the round control sits.
    static QColor middleOf(CardNode &mini)
    {
        return paintedOnWhite(mini).pixelColor(stageOf(mini).rootFrame().center().toPoint());
    }

    QTemporaryDir folder;
    QString attachments;
    QString clip;
    FullPictureThumbnailCache thumbnails{std::make_unique<FakeMediaTool>()};
    FakeCardBodyContext context;
    // The factory below appends to this list, so it is declared before the controller. Holding the
    // players here also lets a test ask one for its state after the controller has moved on to
    // another video.
    QList<std::shared_ptr<FakeMediaPlayer>> players;
    FanVideoPlaybackController controller{[this](const QString &path) {
        players.append(std::make_shared<FakeMediaPlayer>(path));
        return players.last();
    }};
    // Shared by the minis a test makes, which puts them all on the same fan card.
    QUuid note = QUuid::createUuid();
};

TEST_F(VideoMiniTest, PlaysOnlyAFanCardsVideoFileInsideTheAttachmentStore)
{
    const QString outside = folder.filePath(QStringLiteral("outside.mp4"));
    ASSERT_TRUE(writeFile(outside));
    const QString link = attachments + QStringLiteral("/link.mp4");
    // The link itself lies inside the store and only its target is outside, so comparing the path
    // as written would let it through.
    ASSERT_TRUE(QFile::link(outside, link));
    const QString folderNamedLikeAVideo = attachments + QStringLiteral("/folder.mp4");
    ASSERT_TRUE(QDir().mkpath(folderNamedLikeAVideo));

    StructuredCardMiniView playable = videoOf(clip);
    // Each of these copies differs from the playable mini in a single respect, so a badge can have
    // only that cause.
    StructuredCardMiniView noNote = videoOf(clip);
    noNote.fanNoteID.reset();
    StructuredCardMiniView noController = videoOf(clip);
    noController.fanVideoPlayback = nullptr;
    StructuredCardMiniView picture = videoOf(clip);
    picture.preview.thumbnailSource = FullPictureThumbnailSource::fileImage(QUuid(), clip);
    const struct
    {
        const char *name;
        StructuredCardMiniView mini;
        Offer offer;
    } cases[] = {
        {"inside", playable, Offer::playButton},
        {"no fan note", noNote, Offer::badge},
        {"no controller", noController, Offer::badge},
        {"an image's picture", picture, Offer::badge},
        {"outside", videoOf(outside), Offer::badge},
        {"a link leading out", videoOf(link), Offer::badge},
        {"a folder", videoOf(folderNamedLikeAVideo), Offer::badge},
    };
    for (const auto &c : cases) {
        std::unique_ptr<CardNode> node = laidOut(c.mini);
        InlineVideoNode &stage = stageOf(*node);
        EXPECT_EQ(stage.offer(), c.offer) << c.name;
        EXPECT_EQ(stage.isInteractive(), c.offer != Offer::badge) << c.name;
        // Badges are clicked as well. The single player counted after the loop therefore shows
        // that no refused file was started.
        click(stage);
    }
    // Only the file inside was started.
    ASSERT_EQ(players.size(), 1);
    // The player receives the canonical path, with links resolved. A temporary folder may itself
    // be reached through a link, so the plain path might not match.
    EXPECT_EQ(players.front()->source(), QFileInfo(clip).canonicalFilePath());
}

TEST_F(VideoMiniTest, ASecondVideoStartedSendsTheFirstBackToItsPosterAndPlayButton)
{
    const QString second = attachments + QStringLiteral("/second.mp4");
    ASSERT_TRUE(writeFile(second));
    // The same two values are used for every build in this test, so the object IDs stay fixed and
    // each new tree finds its own video again.
    const StructuredCardMiniView first = videoOf(clip);
    const StructuredCardMiniView other = videoOf(second);
    std::unique_ptr<CardNode> firstNode = laidOut(first);
    std::unique_ptr<CardNode> otherNode = laidOut(other);
    EXPECT_EQ(stageOf(*firstNode).accessibleName(), QStringLiteral("Play Video"));

    click(stageOf(*firstNode));
    ASSERT_EQ(players.size(), 1);
    // The context only counts the request to rebuild, so the test lays out both minis again
    // itself.
    EXPECT_GT(context.rebuilds, 0) << "the cards are built again";
    firstNode = laidOut(first);
    otherNode = laidOut(other);
    EXPECT_EQ(stageOf(*firstNode).offer(), Offer::player);
    EXPECT_EQ(stageOf(*firstNode).accessibleActionName(), QStringLiteral("Pause"));
    EXPECT_EQ(stageOf(*otherNode).offer(), Offer::playButton);

    const int rebuilds = context.rebuilds;
    click(stageOf(*otherNode));
    EXPECT_GT(context.rebuilds, rebuilds);
    firstNode = laidOut(first);
    otherNode = laidOut(other);
    EXPECT_EQ(stageOf(*firstNode).offer(), Offer::playButton);
    EXPECT_EQ(stageOf(*firstNode).accessibleName(), QStringLiteral("Play Video"));
    EXPECT_EQ(stageOf(*otherNode).offer(), Offer::player);
    // The first player is still held by the fixture and can be asked directly; a poster shown over
    // a video that keeps running would fail here.
    EXPECT_NE(players.front()->state(), MediaPlayer::State::playing);
}

TEST_F(VideoMiniTest, APlayingVideosControlHidesOneAndAHalfSecondsAfterThePointerRests)
{
    const StructuredCardMiniView mini = videoOf(clip);
    std::unique_ptr<CardNode> node = playingRed(mini);
    InlineVideoNode &stage = stageOf(*node);
    ASSERT_EQ(stage.offer(), Offer::player);
    EXPECT_EQ(middleOf(*node), QColor(Qt::red)) << "playing and untouched: no control";

    stage.pointerHovered({10, 10});
    // The pointer moves at 0 s and again at 1 s. At 2 s the control is still there, although a
    // wait counted from the first movement would have ended at 1.5 s. Half a second more completes
    // the rest after the second movement, and then the fade needs its own time plus a small
    // margin.
    context.manualScheduler.advanceSeconds(1);
    EXPECT_NE(middleOf(*node), QColor(Qt::red));
    stage.pointerHovered({12, 10});
    context.manualScheduler.advanceSeconds(1);
    EXPECT_NE(middleOf(*node), QColor(Qt::red)) << "each movement starts the rest anew";
    context.manualScheduler.advanceSeconds(0.5 + InlineVideoNode::controlFadeSeconds + 0.05);
    // The flag in the mini's state and the painted pixel are both checked, since the flag alone
    // would not show that the fade had finished.
    EXPECT_FALSE(context.miniState(mini.preview.objectID).fanVideoControlsShown);
    EXPECT_EQ(middleOf(*node), QColor(Qt::red));

    // Paused by a click, the control stays whatever the pointer does.
    click(stage);
    EXPECT_EQ(players.front()->state(), MediaPlayer::State::paused);
    EXPECT_EQ(stage.accessibleActionName(), QStringLiteral("Play"));
    // Twice the usual rest, so a hide left over from the hovering would have run by now.
    context.manualScheduler.advanceSeconds(3);
    EXPECT_NE(middleOf(*node), QColor(Qt::red));

    // Playing again, leaving hides it at once.
    click(stage);
    EXPECT_EQ(players.front()->state(), MediaPlayer::State::playing);
    stage.pointerLeft();
    // Only the fade's time is allowed here, without the 1.5 seconds of rest, so leaving has to
    // hide the control directly.
    context.manualScheduler.advanceSeconds(InlineVideoNode::controlFadeSeconds + 0.05);
    EXPECT_EQ(middleOf(*node), QColor(Qt::red));
}

TEST_F(VideoMiniTest, APointerThatLeavesBeforeTheControlFadesInLeavesItHidden)
{
    const StructuredCardMiniView mini = videoOf(clip);
    std::unique_ptr<CardNode> node = playingRed(mini);
    InlineVideoNode &stage = stageOf(*node);
    ASSERT_EQ(stage.offer(), Offer::player);

    // In and out within one frame: the fade in has not moved the control yet.
    stage.pointerHovered({10, 10});
    stage.pointerLeft();
    // Enough time for a full fade, so a fade in that was still pending would have left the control
    // over the red.
    context.manualScheduler.advanceSeconds(InlineVideoNode::controlFadeSeconds + 0.05);
    EXPECT_EQ(middleOf(*node), QColor(Qt::red));
}

TEST_F(VideoMiniTest, AHideDueAfterTheMinisStateIsGoneNeverRuns)
{
    const StructuredCardMiniView mini = videoOf(clip);
    std::unique_ptr<CardNode> node = laidOut(mini);
    click(stageOf(*node));
    node = laidOut(mini);
    stageOf(*node).pointerHovered({10, 10});
    // The tree goes first, and the count is taken after it, so that whatever the erase below
    // removes was held by the mini's state and not by the node.
    node.reset();
    const qsizetype pending = context.manualScheduler.pendingCount();
    context.miniStates.erase(mini.preview.objectID);
    // Exactly one scheduled step, the hide, disappears together with the state that owned it.
    EXPECT_EQ(context.manualScheduler.pendingCount(), pending - 1);
    // Goes past the 1.5 seconds at which the hide would have been due and would have used the
    // erased state.
    context.manualScheduler.advanceSeconds(3);
}

TEST_F(VideoMiniTest, SoundOnlyShowsAsARowNamingItsFileAsWritten)
{
    StructuredCardMiniView mini = videoOf(clip);
    mini.preview.isAudioOnly = true;
    // Sound has no poster, so the row must do without any thumbnail source.
    mini.preview.thumbnailSource.reset();
    mini.preview.caption = QStringLiteral("Interview");
    const struct
    {
        std::optional<QString> name;
        QString shown;
    } cases[] = {
        {QStringLiteral("Talk: part 1/2.m4a"), QStringLiteral("Talk: part 1/2.m4a")},
        {QString(), QStringLiteral("Audio")},
        {std::nullopt, QStringLiteral("Audio")},
    };
    for (const auto &c : cases) {
        mini.preview.fileName = c.name;
        std::unique_ptr<CardNode> node = laidOut(mini);
        EXPECT_TRUE(nodesOfType<InlineVideoNode>(*node).empty());
        EXPECT_EQ(shownTexts(*node), QStringList({c.shown, QStringLiteral("Interview")}));
        // The row takes the card's whole width.
        EXPECT_EQ(node->children().front()->frame.width(), 300);
    }
    // A width given for the object holds its caption, as under a poster.
    mini.preview.mediaWidthFraction = 0.5;
    std::unique_ptr<CardNode> node = laidOut(mini);
    const CardNode &column = *node->children().front();
    // Asserted first, so that front() and back() below are surely two nodes: the row and the
    // caption.
    ASSERT_EQ(column.children().size(), 2u);
    EXPECT_EQ(column.children().front()->frame.width(), 300);
    // Half of the 300 points. The fraction narrows the caption alone, and the row above keeps the
    // full width.
    EXPECT_EQ(column.children().back()->frame.width(), 150);
}
