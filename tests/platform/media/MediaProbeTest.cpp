/*
 * Feeds JSON reports in ffprobe's form to MediaProbe::fromReport and checks the length, the
 * picture stream and its turn. The table covers both places a turn can be written, an angle that
 * is not a quarter, missing or unreadable values and an empty report. The picture's expected size
 * is the one after turning.
 */
#include "TestSupport.h"
#include "platform/media/MediaProbe.h"

#include <gtest/gtest.h>

TEST(MediaProbe, ReadsStreamsTheirTurnAndTheLength)
{
    struct Case
    {
        const char *name;
        QByteArray report;
        std::optional<double> duration;
        // Empty when no picture stream is expected; the rotation of such a case is then not
        // compared.
        std::optional<Size> displayed;
        int rotation;
    };
    // A counter-clockwise angle is negated and brought into 0 to 359: -90 becomes 90, and 90
    // becomes 270. A quarter turn either way swaps width and height, a half turn keeps them.
    const QList<Case> cases{
        {"upright",
         R"({"format":{"duration":"20.000000"},"streams":[{"codec_type":"video",
             "codec_name":"h264","width":1280,"height":720}]})",
         20.0,
         Size{1280, 720},
         0},
        // The display matrix counts counter-clockwise.
        {"phone portrait",
         R"({"format":{"duration":"3.5"},"streams":[{"codec_type":"video","codec_name":"h264",
             "width":1920,"height":1080,"side_data_list":[{"rotation":-90}]}]})",
         3.5,
         Size{1080, 1920},
         90},
        {"turned the other way",
         R"({"streams":[{"codec_type":"video","codec_name":"h264","width":640,"height":360,
             "side_data_list":[{"displaymatrix":"…"},{"rotation":90}]}]})",
         std::nullopt,
         Size{360, 640},
         270},
        {"an old muxer's tag, clockwise",
         R"({"streams":[{"codec_type":"video","codec_name":"h264","width":640,"height":360,
             "tags":{"rotate":"180"}}]})",
         std::nullopt,
         Size{640, 360},
         180},
        {"an odd angle goes to the nearest quarter",
         R"({"streams":[{"codec_type":"video","codec_name":"h264","width":640,"height":360,
             "side_data_list":[{"rotation":-91.5}]}]})",
         std::nullopt,
         Size{360, 640},
         90},
        {"a length that is no number",
         R"({"format":{"duration":"N/A"},"streams":[{"codec_type":"video","codec_name":"vp9",
             "width":10,"height":10}]})",
         std::nullopt,
         Size{10, 10},
         0},
        {"cover art is no picture",
         R"({"format":{"duration":"60"},"streams":[{"codec_type":"audio","codec_name":"mp3"},
             {"codec_type":"video","codec_name":"png","width":500,"height":500,
              "disposition":{"attached_pic":1}}]})",
         60.0,
         std::nullopt,
         0},
        {"nothing to read", "", std::nullopt, std::nullopt, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MediaProbe probe = MediaProbe::fromReport(c.report);
        EXPECT_EQ(probe.durationSeconds, c.duration);
        const MediaStreamInfo *picture = probe.picture();
        // Settles whether there is a picture before it is used; cover art and the empty report
        // must both give null.
        ASSERT_EQ(picture != nullptr, c.displayed.has_value());
        if (!picture)
            continue;
        EXPECT_EQ(picture->displayedSize(), c.displayed);
        EXPECT_EQ(picture->clockwiseRotation, c.rotation);
    }
    // Picked by position: 6 is the cover art case with its mp3 stream, 0 the upright one with
    // video alone. A case inserted before them shifts these numbers.
    EXPECT_TRUE(MediaProbe::fromReport(cases[6].report).hasDecodableAudio());
    EXPECT_FALSE(MediaProbe::fromReport(cases[0].report).hasDecodableAudio());
}
