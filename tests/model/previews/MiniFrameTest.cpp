/*
 * Checks the sizes and places that widgets and media get in a small preview of a note. Fractions
 * of a width are multiplied by a reference width and then held to minimums, maximums and the room
 * available. An empty result means that no fixed frame applies, which is also what a non-finite
 * fraction leads to.
 */
#include "model/previews/MiniFrame.h"

#include <gtest/gtest.h>
#include <limits>

// Helpers as members: test files are compiled together, so free helpers could clash.
class MiniFrameTest : public ::testing::Test
{
protected:
    using Kind = StructuredCardPreview::Kind;

    static StructuredCardPreview placed(Kind kind, double widthFraction, double leftFraction)
    {
        StructuredCardPreview preview;
        preview.kind = kind;
        preview.sourceWidthFraction = widthFraction;
        preview.sourceLeftFraction = leftFraction;
        return preview;
    }
};

TEST_F(MiniFrameTest, PlacedWidgetKeepsItsWidthAndPlace)
{
    using MiniFrame::PlacedFrame;
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double infinite = std::numeric_limits<double>::infinity();
    // The width is its fraction of the reference width, at least 180 for progress and at most the
    // available width. The left inset is its fraction of the available width, held between 0 and
    // the room the widget leaves. In the first row 0.5 × 300 = 150 is raised to 180, and 0.3 × 280
    // = 84 fits into the 100 left over. With a left fraction of 0.9, 270 is cut to 300 − 150 =
    // 150.
    const struct
    {
        const char *name;
        StructuredCardPreview preview;
        double reference;
        double available;
        std::optional<PlacedFrame> frame;
    } cases[] = {
        {"progress minimum", placed(Kind::progress, 0.5, 0.3), 300, 280, PlacedFrame{180, 84}},
        {"wider than the note", placed(Kind::link, 1.4, 0.6), 300, 280, PlacedFrame{280, 0}},
        {"inset held to the room left", placed(Kind::clicker, 0.5, 0.9), 300, 300,
         PlacedFrame{150, 150}},
        {"negative left", placed(Kind::countdown, 0.5, -0.2), 300, 300, PlacedFrame{150, 0}},
        {"no width", placed(Kind::clicker, 0, 0.1), 300, 300, std::nullopt},
        {"width not a number", placed(Kind::clicker, notANumber, 0.1), 300, 300, std::nullopt},
        {"left not finite", placed(Kind::clicker, 0.5, infinite), 300, 300, std::nullopt},
        {"no room", placed(Kind::clicker, 0.5, 0.1), 300, 0, std::nullopt},
        {"unbounded room", placed(Kind::clicker, 0.5, 0.1), 300, infinite, std::nullopt},
        {"image", placed(Kind::image, 0.5, 0.1), 300, 300, std::nullopt},
        {"table", placed(Kind::table, 0.5, 0.1), 300, 300, std::nullopt},
        {"checklist", placed(Kind::checklist, 0.5, 0.1), 300, 300, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MiniFrame::placedMiniFrame(c.preview, c.reference, c.available), c.frame)
            << c.name;
}

TEST_F(MiniFrameTest, MediaSizedExactlyOrByItsAspect)
{
    const double unbounded = std::numeric_limits<double>::infinity();
    // When both width and height are given they are used as they are, even if the room offered is
    // only 30 by 30.
    EXPECT_EQ((MediaSizing{90, 40, 2, 100}.displayedSize({30, 30})), (Size{90, 40}));
    // The last member caps the height: at 100 high an aspect of 2 makes the picture 200 wide,
    // though 500 is on offer.
    EXPECT_EQ((MediaSizing{std::nullopt, std::nullopt, 2, 100}.displayedSize({500, unbounded})),
              (Size{200, 100}));
    // A width without a height sizes by the aspect like neither.
    EXPECT_EQ((MediaSizing{90, std::nullopt, 2, 100}.displayedSize({120, unbounded})),
              (Size{120, 60}));
    // Here the room is tighter than the cap of 130: the height is 40 and the width follows as 40 ×
    // 0.5 = 20.
    EXPECT_EQ((MediaSizing{std::nullopt, std::nullopt, 0.5, 130}.displayedSize({300, 40})),
              (Size{20, 40}));
    // An aspect that is not a positive number shows the picture square, never NaN.
    EXPECT_EQ((MediaSizing{std::nullopt, std::nullopt, 0, 100}.displayedSize({300, 300})),
              (Size{100, 100}));
}

TEST_F(MiniFrameTest, NarrowMediaTakesAFixedFrame)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double infinite = std::numeric_limits<double>::infinity();
    // The width is the fraction of 300, at least 56, and the height is the width divided by the
    // aspect. A height above 130 is cut to 130 and the width worked out again, but never below 24.
    // For the tall row 150 / 0.5 = 300 is cut to 130, which gives 65 wide.
    const struct
    {
        const char *name;
        // A share near the whole width gets no frame: 0.9 still has one, 0.92 has none.
        std::optional<double> fraction;
        // An aspect that is not a number counts as 1, so 150 by 150 is cut to 130 by 130. A
        // negative one ends at the same 24 by 130 as a thin sliver.
        double aspect;
        std::optional<Size> frame;
    } cases[] = {
        {"wide", 0.5, 16.0 / 9.0, Size{150, 84.375}},
        {"tall held to 130", 0.5, 0.5, Size{65, 130}},
        {"minimum width", 0.1, 16.0 / 9.0, Size{56, 31.5}},
        {"tall and narrow", 0.1, 0.1, Size{24, 130}},
        {"thin sliver", 0.5, 0.05, Size{24, 130}},
        {"negative aspect", 0.5, -2, Size{24, 130}},
        {"aspect not a number", 0.5, notANumber, Size{130, 130}},
        {"just under the note, too high", 0.9, 2, Size{260, 130}},
        {"nearly the note", 0.92, 2, std::nullopt},
        {"whole note", 1, 2, std::nullopt},
        {"no fraction", std::nullopt, 2, std::nullopt},
        {"fraction not a number", notANumber, 2, std::nullopt},
        {"fraction not finite", -infinite, 2, std::nullopt},
    };
    for (const auto &c : cases) {
        StructuredCardPreview preview;
        preview.kind = Kind::image;
        preview.mediaWidthFraction = c.fraction;
        EXPECT_EQ(MiniFrame::mediaFrameSize(preview, 300, c.aspect), c.frame) << c.name;
    }
}
