/*
 * Checks how the thumbnail cache shares, keeps, stops and limits its work on pictures and video
 * frames. loadImage() answers through the event loop, so a test either waits in awaitedImage() or
 * lets ask() file the answer under a name and waits with answered(). Video frames are requested
 * from a fake tool whose recorded calls stay open until the test answers them or the cache cancels
 * them, which makes the number of running jobs visible. The last test runs the FFmpeg tool on a
 * generated clip instead.
 */
#include "FakeMediaTool.h"
#include "fullpicture/thumbnails/ThumbnailTestSupport.h"
#include "platform/media/FfmpegMediaTool.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QThreadPool>

using namespace ThumbnailTestSupport;

namespace {

using PosterCall = FakeMediaTool::Call;

class FullPictureThumbnailCacheTest : public ::testing::Test
{
protected:
    FullPictureThumbnailCacheTest()
    {
        auto fake = std::make_unique<FakeMediaTool>();
        // The cache takes over the tool in the next step, so the plain pointer is taken first. It
        // stays valid as long as `cache` does.
        tool = fake.get();
        cache = std::make_unique<FullPictureThumbnailCache>(std::move(fake));
        cache->setAttachmentFolder(attachments.path());
    }

    static QByteArray pngOf(Qt::GlobalColor color, QSize size = {40, 30})
    {
        return GeneratedMedia::encodedImage(solidPicture(size, color), "PNG");
    }

    // Asks without waiting; the answer lands in `answers[key]`.
    void ask(const FullPictureThumbnailSource &source, const QString &answerName)
    {
        cache->loadImage(source, &context,
                         [this, answerName](const QImage &image) { answers[answerName] = image; });
    }
    // Waits for an answer of either kind: a failed or stopped request also answers, with a null
    // image, so callers check the picture separately.
    bool answered(const QString &name, int timeoutMs = 20'000)
    {
        return processEventsUntil([&] { return answers.contains(name); }, timeoutMs);
    }

    AttachmentFolder attachments;
    FakeMediaTool *tool = nullptr;
    std::unique_ptr<FullPictureThumbnailCache> cache;
    // Receiver of the answers. Declared after the cache, it is destroyed before it, so an answer
    // still under way at teardown finds no receiver.
    QObject context;
    QHash<QString, QImage> answers;
};

// Image decodes run one after another on a pool of one thread, in the order they started.
class OneDecodeAtATime
{
public:
    // The pool is shared by the whole process, so the earlier thread count is remembered and put
    // back by the destructor, even when an assertion leaves the test early.
    OneDecodeAtATime() : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~OneDecodeAtATime() { QThreadPool::globalInstance()->setMaxThreadCount(m_threads); }

private:
    int m_threads;
};

} // namespace

TEST_F(FullPictureThumbnailCacheTest, RequestsForOneKeyShareOneDecodeAndItsPicture)
{
    const FullPictureThumbnailSource source = bytesSource(QStringLiteral("red"), pngOf(Qt::red));
    EXPECT_FALSE(cache->cachedImage(source));
    ask(source, QStringLiteral("first"));
    ask(source, QStringLiteral("second"));
    EXPECT_TRUE(cache->isDecoding(source.key));
    EXPECT_TRUE(answers.isEmpty()) << "never inside the call";

    ASSERT_TRUE(answered(QStringLiteral("first")) && answered(QStringLiteral("second")));
    const QImage first = answers.value(QStringLiteral("first"));
    EXPECT_EQ(first.size(), QSize(40, 30));
    // Equal cache keys mean that both images share the same pixel data, which is stricter than
    // having equal pixels.
    EXPECT_EQ(answers.value(QStringLiteral("second")).cacheKey(), first.cacheKey())
        << "the same picture, decoded once";
    EXPECT_FALSE(cache->isDecoding(source.key));
    ASSERT_TRUE(cache->cachedImage(source));
    EXPECT_EQ(cache->cachedImage(source)->cacheKey(), first.cacheKey());

    // Served from the cache: no decode, the same picture again.
    ask(source, QStringLiteral("third"));
    EXPECT_FALSE(cache->isDecoding(source.key));
    ASSERT_TRUE(answered(QStringLiteral("third")));
    EXPECT_EQ(answers.value(QStringLiteral("third")).cacheKey(), first.cacheKey());
}

TEST_F(FullPictureThumbnailCacheTest, ADecodeStoppedByRemoveAllCannotTouchTheOneAfterIt)
{
    // With one thread the red decode stays ahead of the blue one, so a leftover result from it
    // would have its chance to interfere before blue is done.
    const OneDecodeAtATime oneThread;
    // Two payloads under one key, so the picture shows which decode it came from.
    const QString key = QStringLiteral("image-data-1");
    ask(bytesSource(key, pngOf(Qt::red)), QStringLiteral("stopped"));
    cache->removeAll();
    EXPECT_FALSE(cache->isDecoding(key));
    ask(bytesSource(key, pngOf(Qt::blue)), QStringLiteral("later"));
    EXPECT_TRUE(cache->isDecoding(key)) << "a second decode, not a join";

    // A stopped request is still answered, with a null picture, so its requester is not left
    // waiting.
    ASSERT_TRUE(answered(QStringLiteral("stopped")));
    EXPECT_TRUE(answers.value(QStringLiteral("stopped")).isNull());
    ASSERT_TRUE(answered(QStringLiteral("later")));
    EXPECT_EQ(answers.value(QStringLiteral("later")).pixelColor(0, 0), QColor(Qt::blue));
    // The lookup goes by key alone: a source with an empty payload finds the blue picture.
    const std::optional<QImage> cached = cache->cachedImage(bytesSource(key, {}));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(FullPictureThumbnailCacheTest, KeepOnlyKeepsTheNamedKeysAndStopsTheRest)
{
    const FullPictureThumbnailSource kept = bytesSource(QStringLiteral("kept"), pngOf(Qt::red));
    const FullPictureThumbnailSource dropped =
        bytesSource(QStringLiteral("dropped"), pngOf(Qt::green));
    ASSERT_FALSE(awaitedImage(*cache, kept).isNull());
    ASSERT_FALSE(awaitedImage(*cache, dropped).isNull());
    const FullPictureThumbnailSource running =
        bytesSource(QStringLiteral("running"), pngOf(Qt::blue));
    // Left running on purpose, so that keepOnly() meets a kept picture, a dropped one and an
    // unfinished decode in the same call.
    ask(running, QStringLiteral("running"));

    cache->keepOnly({kept.key});
    EXPECT_TRUE(cache->cachedImage(kept));
    EXPECT_FALSE(cache->cachedImage(dropped));
    EXPECT_FALSE(cache->isDecoding(running.key));
    ASSERT_TRUE(answered(QStringLiteral("running")));
    EXPECT_TRUE(answers.value(QStringLiteral("running")).isNull());
    EXPECT_FALSE(cache->cachedImage(running)) << "the stopped decode's picture is not kept";

    cache->keepOnly({});
    EXPECT_FALSE(cache->cachedImage(kept));
    // A dropped key decodes again on the next request.
    EXPECT_FALSE(awaitedImage(*cache, kept).isNull());
}

TEST_F(FullPictureThumbnailCacheTest, AGoneRequesterGetsNothingWhileTheDecodeIsStillCached)
{
    const FullPictureThumbnailSource source = bytesSource(QStringLiteral("red"), pngOf(Qt::red));
    bool called = false;
    {
        // Destroyed at the end of this block, before the event loop turns. As answers never arrive
        // inside the call, the requester is gone by the time one is due.
        QObject leaving;
        cache->loadImage(source, &leaving, [&called](const QImage &) { called = true; });
    }
    // No answer will come to wait for, so the cache itself is watched until the decode has
    // finished.
    ASSERT_TRUE(processEventsUntil([&] { return bool(cache->cachedImage(source)); }));
    // One more turn, so that an answer posted together with the picture would arrive and be
    // noticed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

TEST_F(FullPictureThumbnailCacheTest, ImageFilesAreReadOnlyInsideTheAttachmentFolder)
{
    const QString inside = attachments.write(QStringLiteral("red.png"), pngOf(Qt::red));
    AttachmentFolder elsewhere;
    // Same name and same bytes as the file inside, so only the folder can explain the different
    // outcome.
    const QString outside = elsewhere.write(QStringLiteral("red.png"), pngOf(Qt::red));
    EXPECT_EQ(awaitedImage(*cache, AttachmentFolder::fileSource(inside)).size(), QSize(40, 30));
    EXPECT_TRUE(awaitedImage(*cache, AttachmentFolder::fileSource(outside)).isNull());
    // Nothing came back, so nothing was kept.
    EXPECT_FALSE(cache->cachedImage(AttachmentFolder::fileSource(outside)));
}

TEST_F(FullPictureThumbnailCacheTest, AtMostTwoVideoFramesAreAskedForAtOnce)
{
    QList<FullPictureThumbnailSource> videos;
    for (int index = 0; index < 4; ++index) {
        FullPictureThumbnailSource video = AttachmentFolder::videoSource(
            attachments.write(QStringLiteral("clip%1.mp4").arg(index), "clip"));
        // A crop of a video is ignored.
        video.cropRect = Rect(0.25, 0.25, 0.5, 0.5);
        videos.append(video);
        ask(video, video.key);
    }
    // Of the four requests two are running and two wait. The fake records a call only when a job
    // starts, so the waiting ones do not appear yet.
    ASSERT_EQ(tool->count(PosterCall::Kind::poster), 2);
    EXPECT_EQ(tool->calls.front()->longestSide, 384);
    // The tool receives the resolved path, so the expected one is resolved too; a temporary folder
    // may itself be reached through a link.
    EXPECT_EQ(
        tool->calls.front()->path,
        QFileInfo(attachments.folder.filePath(QStringLiteral("clip0.mp4"))).canonicalFilePath());

    tool->calls.front()->answerPoster(solidPicture({100, 60}, Qt::red));
    ASSERT_TRUE(answered(videos[0].key));
    // The frame keeps its full size: had the crop of one half each way been applied, 50 by 30
    // would have come out.
    EXPECT_EQ(answers.value(videos[0].key).size(), QSize(100, 60));
    EXPECT_TRUE(cache->cachedImage(videos[0]));
    EXPECT_EQ(tool->count(PosterCall::Kind::poster), 3) << "the third starts as the first ends";

    // A failed frame gives no picture and lets the last one start.
    tool->calls[1]->answerPoster(std::unexpected(MediaToolError::failed));
    ASSERT_TRUE(answered(videos[1].key));
    EXPECT_TRUE(answers.value(videos[1].key).isNull());
    ASSERT_EQ(tool->count(PosterCall::Kind::poster), 4);

    // Keeping none stops the running jobs.
    cache->keepOnly({});
    // Calls are recorded in the order the jobs started, so entries 2 and 3 are the third and
    // fourth clip, the two still open.
    EXPECT_TRUE(tool->calls[2]->cancelled);
    EXPECT_TRUE(tool->calls[3]->cancelled);
    ASSERT_TRUE(answered(videos[3].key));
    EXPECT_TRUE(answers.value(videos[3].key).isNull());
}

TEST_F(FullPictureThumbnailCacheTest, StoppingFramesTogetherNeverStartsOneOnlyToStopIt)
{
    QList<FullPictureThumbnailSource> videos;
    // Names each clip after the number of videos so far, so a second round continues with clip3
    // and does not reuse a file or key of the first.
    const auto askForVideos = [&](int count) {
        for (int index = 0; index < count; ++index) {
            videos.append(AttachmentFolder::videoSource(
                attachments.write(QStringLiteral("clip%1.mp4").arg(videos.size()), "clip")));
            ask(videos.back(), videos.back().key);
        }
    };
    askForVideos(3);
    ASSERT_EQ(tool->count(PosterCall::Kind::poster), 2);
    // All three requests must be dropped together: stopping them one by one would free a place and
    // start the waiting clip just to cancel it.
    cache->removeAll();
    EXPECT_TRUE(tool->calls[0]->cancelled && tool->calls[1]->cancelled);
    ASSERT_TRUE(answered(videos[2].key));
    EXPECT_TRUE(answers.value(videos[2].key).isNull());
    EXPECT_EQ(tool->count(PosterCall::Kind::poster), 2) << "the waiting one never starts";

    // Dropping one running frame lets a waiting one that is kept start.
    askForVideos(3);
    // Two calls from the first round and two new ones, for clip3 and clip4; clip5 waits for a
    // place.
    ASSERT_EQ(tool->count(PosterCall::Kind::poster), 4);
    // Drops the running clip3 and keeps clip4, which is running, and clip5, which is waiting. The
    // place set free goes to clip5, as the fifth call.
    cache->keepOnly({videos[4].key, videos[5].key});
    EXPECT_TRUE(tool->calls[2]->cancelled);
    ASSERT_TRUE(processEventsUntil([&] { return tool->count(PosterCall::Kind::poster) == 5; }));
    EXPECT_TRUE(tool->calls[3]->isOpen());
    const QUrl lastClip = std::get<FullPictureThumbnailSource::VideoFrame>(videos[5].kind).url;
    EXPECT_EQ(tool->calls[4]->path, QFileInfo(lastClip.toLocalFile()).canonicalFilePath());
}

TEST_F(FullPictureThumbnailCacheTest, AVideoOutsideTheFolderIsNeverHandedToTheTool)
{
    AttachmentFolder elsewhere;
    const QImage frame = awaitedImage(
        *cache, AttachmentFolder::videoSource(elsewhere.write(QStringLiteral("clip.mp4"), "x")));
    EXPECT_TRUE(frame.isNull());
    // The fake would have recorded a request, so the null picture comes from the cache turning the
    // path down before the tool was involved.
    EXPECT_EQ(tool->count(PosterCall::Kind::poster), 0);
}

TEST(FullPictureThumbnailVideoTest, ATurnedClipComesOutUprightWithinTheCapAndJunkGivesNothing)
{
    AttachmentFolder attachments;
    // Built without the fixture, whose cache holds the fake tool.
    FullPictureThumbnailCache cache(std::make_unique<FfmpegMediaTool>(Scheduler::main()));
    cache.setAttachmentFolder(attachments.path());
    const QString turned = attachments.folder.filePath(QStringLiteral("turned.mp4"));
    ASSERT_TRUE(GeneratedMedia::turnedVideoClip(turned, QStringLiteral("640x360"), 1));

    const QImage frame = awaitedImage(cache, AttachmentFolder::videoSource(turned));
    ASSERT_FALSE(frame.isNull());
    EXPECT_GT(frame.height(), frame.width()) << "upright";
    EXPECT_LE(frame.height(), 384);
    // Upright, the 640 by 360 clip is 360 wide and 640 high. Bringing the height to 384 scales by
    // 0.6, and 360 * 0.6 = 216; the tolerance allows for rounding to whole or even pixels.
    EXPECT_NEAR(frame.width(), 216, 2);

    const QString junk = attachments.write(QStringLiteral("junk.mp4"), "not a video at all");
    EXPECT_TRUE(awaitedImage(cache, AttachmentFolder::videoSource(junk)).isNull());
}
