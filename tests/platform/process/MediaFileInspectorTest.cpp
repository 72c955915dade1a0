/*
 * Checks how ffprobe's JSON report becomes a MediaInspection, in three steps that move outward
 * from the parser. Literal reports go straight through inspectionFromReport with no process
 * started, then real files made by ffmpeg go through inspect, and last the probe itself hangs or
 * is missing. Failures at these stages are expected to give the same value-initialised result, so
 * nothing here tells a bad file from a bad probe.
 */
#include "GeneratedMedia.h"
#include "TestSupport.h"
#include "platform/process/MediaFileInspector.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(MediaFileInspector, ReadsTheTracksOfTheKindAskedFor)
{
    // The sound track and the cover picture come before the film's own track, so a reader that
    // took the first video stream would answer 300x300 and not 1920x1080.
    const QByteArray video = R"({"streams":[{"codec_type":"audio","codec_name":"aac"},
        {"codec_type":"video","codec_name":"mjpeg","width":300,"height":300,
         "disposition":{"attached_pic":1}},
        {"codec_type":"video","codec_name":"h264","width":1920,"height":1080,
         "disposition":{"attached_pic":0}}]})";
    const QByteArray coverOnly = R"({"streams":[{"codec_type":"audio","codec_name":"mp3"},
        {"codec_type":"video","codec_name":"png","width":500,"height":500,
         "disposition":{"attached_pic":1}}]})";
    struct Case
    {
        const char *name;
        QByteArray report;
        bool audioOnly;
        // The flag tells whether a track of the asked kind was found. The size is empty for audio
        // and for video that states none, which differs from a stated size of 0x0.
        MediaInspection expected;
    };
    // Each side is limited on its own: 1e12 becomes 1'000'000 and -5 becomes 0. A rotation of -90
    // swaps the sides, so 1920x1080 is expected as 1080x1920.
    const QList<Case> cases{
        {"video past its cover art", video, false, {true, Size{1920, 1080}}},
        {"audio of a film", video, true, {true, std::nullopt}},
        {"cover art is no video", coverOnly, false, {}},
        {"video without a size",
         R"({"streams":[{"codec_type":"video","codec_name":"vp9"}]})",
         false,
         {true, std::nullopt}},
        {"a size of nothing",
         R"({"streams":[{"codec_type":"video","codec_name":"vp9","width":0,"height":0}]})",
         false,
         {true, Size{0, 0}}},
        {"a codec ffprobe cannot name",
         R"({"streams":[{"codec_type":"audio","codec_name":""}]})",
         true,
         {}},
        {"absurd sizes are clamped",
         R"({"streams":[{"codec_type":"video","codec_name":"h264","width":1e12,"height":-5}]})",
         false,
         {true, Size{1'000'000, 0}}},
        {"a recording stored turned shows upright",
         R"({"streams":[{"codec_type":"video","codec_name":"h264","width":1920,"height":1080,
             "side_data_list":[{"rotation":-90}]}]})",
         false,
         {true, Size{1080, 1920}}},
        {"no report", "", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FfprobeMediaFileInspector::inspectionFromReport(c.report, c.audioOnly),
                  c.expected);
    }
}

TEST(MediaFileInspector, ProbesRealFilesWhateverTheirNames)
{
    QTemporaryDir folder;
    // A name that an unguarded probe would read as an option and a protocol.
    const QString clip = folder.filePath(QStringLiteral("-clip:one.mp4"));
    // The "file:" prefix names the protocol outright, so ffmpeg takes the rest as a path. At 5
    // frames a second, 0.4 s gives two frames, and yuv420p fits the even 32x24 size.
    ASSERT_TRUE(GeneratedMedia::ffmpeg(
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc=size=32x24:rate=5"), QStringLiteral("-t"), QStringLiteral("0.4"),
         QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("file:") + clip}));
    const QString text = folder.filePath(QStringLiteral("text.mp4"));
    writeBytes(text, "plain words");

    const FfprobeMediaFileInspector inspector;
    EXPECT_EQ(inspector.inspect(clip, false, 10s), (MediaInspection{true, Size{32, 24}}));
    // testsrc makes pictures only, so asking the same clip for audio finds no track.
    EXPECT_EQ(inspector.inspect(clip, true, 10s), MediaInspection{});
    EXPECT_EQ(inspector.inspect(text, false, 10s), MediaInspection{});
    EXPECT_EQ(inspector.inspect(folder.filePath(QStringLiteral("missing.mp4")), false, 10s),
              MediaInspection{});
}

TEST(MediaFileInspector, AProbeThatStallsOrCannotRunIsNotPlayable)
{
    QTemporaryDir folder;
    // Stands in for a probe stuck on a stalled file.
    const QString stalled = folder.filePath(QStringLiteral("stalled-probe"));
    // With exec the sleep takes over the shell's process, so ending the started process ends the
    // sleep too and leaves no child behind.
    writeBytes(stalled, "#!/bin/sh\nexec sleep 30\n");
    QFile::setPermissions(stalled, QFile::ReadOwner | QFile::ExeOwner);

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(FfprobeMediaFileInspector(stalled).inspect(stalled, false, 300ms), MediaInspection{});
    // The bound lies between the 300 ms limit and the 30 s sleep: passing it shows the limit ended
    // the wait, with room for a slow machine.
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_EQ(FfprobeMediaFileInspector(folder.filePath(QStringLiteral("no-such-probe")))
                  .inspect(stalled, false, 1s),
              MediaInspection{});
}
