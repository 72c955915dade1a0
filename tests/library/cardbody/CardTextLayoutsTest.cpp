/*
 * Checks a cache of card text that lives by plans: a caller opens a plan, asks for layouts or
 * segments and closes it, and what that plan didn't ask for is gone by the next one. The first
 * test follows single layouts through three plans by comparing the layouts themselves. The second
 * does so for runs of lines, changing one part of the key at a time and comparing the result with
 * text built directly, without the cache.
 */
#include "library/cardbody/CardTextLayouts.h"

#include <gtest/gtest.h>

TEST(CardTextLayoutsTest, APlanKeepsTheLayoutsItAskedForAndLetsTheOthersGo)
{
    CardTextLayouts layouts;
    const CardTextLayouts::Key wide{QStringLiteral("a few words"), {}, QFont(), 200, 1};
    CardTextLayouts::Key narrow = wide;
    narrow.width = 20;

    layouts.planStarts();
    const auto first = layouts.laidOut(wide);
    const auto wrapped = layouts.laidOut(narrow);
    layouts.planEnded();
    EXPECT_GT(wrapped.height, first.height) << "narrower wraps onto more lines";

    // The same text again: the very layout, not a new one.
    layouts.planStarts();
    EXPECT_EQ(layouts.laidOut(wide).layout, first.layout);
    layouts.planEnded();

    // The narrow one was not asked for by the last plan.
    layouts.planStarts();
    EXPECT_NE(layouts.laidOut(narrow).layout, wrapped.layout);
    layouts.planEnded();
}

// A run of lines planned again is found as it was; any change to what it shows makes it anew.
TEST(CardTextLayoutsTest, ARunOfLinesIsKeptOnlyWhileWhatItShowsIsTheSame)
{
    const CardTextLayouts::SegmentKey base{
        {QStringLiteral("first words"), QStringLiteral("second words"), QStringLiteral("third")},
        std::nullopt,
        0,
        2,
        QStringLiteral("words"),
        Rgb{1, 0, 0, 1}};
    const auto fresh = [](const CardTextLayouts::SegmentKey &key) {
        return PreviewSegmentText::segmentText(key.lines, key.attributedLines, key.first,
                                               key.end, key.query, key.highlightColor);
    };

    CardTextLayouts layouts;
    layouts.planStarts();
    const CardTextLayouts::Segment first = layouts.segment(base);
    layouts.planEnded();
    EXPECT_EQ(first.text, fresh(base));
    EXPECT_EQ(first.formats.size(), 2) << "one highlight a line";

    std::vector<std::pair<const char *, CardTextLayouts::SegmentKey>> changes;
    CardTextLayouts::SegmentKey changed = base;
    changed.lines[1] = QStringLiteral("second line");
    changes.emplace_back("lines", changed);
    changed = base;
    changed.attributedLines = QList<AttributedText>{AttributedText(base.lines[0]),
                                                    AttributedText(base.lines[1]),
                                                    AttributedText(base.lines[2])};
    (*changed.attributedLines)[0].editAttributes(0, 5, [](TextAttributes &attributes) {
        attributes.set(TextAttribute::Link, QStringLiteral("https://example.org"));
    });
    changes.emplace_back("attributed lines", changed);
    changed = base;
    changed.end = 3;
    changes.emplace_back("range", changed);
    changed = base;
    // Neither line of the run holds "third", so the words stay and the highlights go: the texts
    // differ by their attributes alone.
    changed.query = QStringLiteral("third");
    changes.emplace_back("query", changed);
    changed = base;
    changed.highlightColor = Rgb{0, 0, 1, 1};
    changes.emplace_back("highlight colour", changed);

    for (const auto &[what, key] : changes) {
        layouts.planStarts();
        // Asking for the base in each plan keeps it alive beside the changed key. If that key were
        // answered with the base's segment, the last check would fail.
        const CardTextLayouts::Segment kept = layouts.segment(base);
        const CardTextLayouts::Segment made = layouts.segment(key);
        layouts.planEnded();
        EXPECT_EQ(kept.text, first.text) << what;
        EXPECT_EQ(made.text, fresh(key)) << what;
        EXPECT_EQ(made.formats, cardTextRunFormats(fresh(key))) << what;
        EXPECT_NE(made.text, first.text) << what;
    }
}
