#include "model/previews/FanFullPreview.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Breaks = FanCardTextLayout::LineBreaks;

TEST(FanCardTextLayoutTest, InsertingLineBreaks)
{
    struct Case
    {
        QString text;
        QList<qsizetype> offsets;
        Breaks broken;
    } cases[] = {
        // Offsets at either end, doubled and past the end: one break.
        {u"abcdefghij"_s, {0, 5, 5, 99}, {u"abcde\nfghij"_s, {5}}},
        {u"abcdefghij"_s, {7, 3}, {u"abc\ndefg\nhij"_s, {3, 7}}},
        // Right after an existing line feed: nothing to add.
        {u"abc\ndef"_s, {4}, {u"abc\ndef"_s, {}}},
        {u"abc\ndef"_s, {-1, 10}, {u"abc\ndef"_s, {}}},
        {QString(), {0}, {QString(), {}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FanCardTextLayout::insertingLineBreaks(c.text, c.offsets), c.broken)
            << c.text.toStdString();
}
