/*
 * Checks the rules a pasted text box bundle must meet, using plain values and no editor. The
 * geometry functions build the new box, work out how far it moved from the copied one and shift
 * the carried objects by that distance, bringing sizes and coordinates into range. The attachment
 * budget separately decides whether another file or more bytes still fit in the note, and is
 * updated as items are taken.
 */
#include "editor/intake/PastedAttachmentBudget.h"
#include "editor/paste/TextBoxBundleGeometry.h"
#include "model/objects/code/FloatingCodeBlock.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// NaN makes every ordered comparison false, so a check such as `x > limit` alone lets it through.
constexpr double textBoxBundleRulesNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double textBoxBundleRulesInfinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(TextBoxBundlePasteRules, ThePastedBoxIsMadeFreshFromWhatTheCopyMayCarry)
{
    FloatingTextBox copied;
    copied.id = QUuid::createUuid();
    copied.text = QStringLiteral("see here");
    // The text has 8 characters. The first link covers "here" and ends at 4 + 4 = 8, just inside;
    // the second would end at 6 + 40 = 46 and is dropped whole, not shortened.
    copied.hyperlinks = QList<TextHyperlink>{{4, 4, QStringLiteral("https://example.com")},
                                             {6, 40, QStringLiteral("https://outside.com")}};
    copied.hasBorder = false;
    copied.title = QStringLiteral("Title");
    copied.caption = QStringLiteral("Caption");
    copied.colorTheme = FloatingObjectColorTheme::rose;
    copied.customColorHex = QStringLiteral("FF0000");
    copied.linksContents = true;
    copied.fontSize = 30;
    copied.isBehindText = true;
    copied.footnoteID = QUuid::createUuid();
    const QUuid footnote = QUuid::createUuid();

    const FloatingTextBox box = TextBoxBundleGeometry::pastedBox(copied, {40, 50}, footnote);

    // The copy gets an id of its own, so pasting beside the original does not give two boxes the
    // same id.
    EXPECT_NE(box.id, copied.id);
    EXPECT_EQ(box.text, copied.text);
    ASSERT_TRUE(box.hyperlinks);
    EXPECT_EQ(*box.hyperlinks,
              (QList<TextHyperlink>{{4, 4, QStringLiteral("https://example.com")}}));
    EXPECT_EQ(box.x, 40);
    EXPECT_EQ(box.y, 50);
    EXPECT_FALSE(box.hasBorder);
    EXPECT_EQ(box.title, copied.title);
    EXPECT_EQ(box.caption, copied.caption);
    // From here on the copied look is not carried over: theme, custom colour, font size, linked
    // contents and the place behind the text go back to plain values.
    EXPECT_EQ(box.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_EQ(box.customColorHex, std::nullopt);
    EXPECT_FALSE(box.linksContents);
    EXPECT_EQ(box.fontSize, std::nullopt);
    EXPECT_FALSE(box.isBehindText);
    // The footnote comes from the caller and never from the copied box; with none given, the
    // pasted box has none.
    EXPECT_EQ(box.footnoteID, footnote);
    EXPECT_EQ(TextBoxBundleGeometry::pastedBox(copied, {0, 0}, std::nullopt).footnoteID,
              std::nullopt);
}

TEST(TextBoxBundlePasteRules, SizesAndCoordinatesFromABundleStayInRange)
{
    // Zero, negative and non-finite sizes fall back to 200 x 100, so infinity is replaced and not
    // capped. A finite size that is too large is capped: 250,000 becomes 100,000.
    const struct
    {
        double copied;
        double width;
        double height;
    } sizes[] = {
        {0, 200, 100},
        {-5, 200, 100},
        {textBoxBundleRulesNaN, 200, 100},
        {textBoxBundleRulesInfinity, 200, 100},
        {250'000, 100'000, 100'000},
        {320, 320, 320},
    };
    for (const auto &c : sizes) {
        SCOPED_TRACE(c.copied);
        FloatingTextBox copied;
        copied.width = c.copied;
        copied.height = c.copied;
        const FloatingTextBox box = TextBoxBundleGeometry::pastedBox(copied, {}, std::nullopt);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
    }

    // Coordinates are held between -1e6 and 1e6, and NaN becomes 0.
    const struct
    {
        double spot;
        double expected;
    } spots[] = {{5e6, 1e6}, {-1e300, -1e6}, {textBoxBundleRulesNaN, 0}, {12.5, 12.5}};
    for (const auto &c : spots) {
        SCOPED_TRACE(c.spot);
        const FloatingTextBox box = TextBoxBundleGeometry::pastedBox({}, {c.spot, c.spot}, {});
        EXPECT_EQ(box.x, c.expected);
        EXPECT_EQ(box.y, c.expected);
    }
}

TEST(TextBoxBundlePasteRules, CarriedObjectsMoveByTheOffsetTakenBeforeClamping)
{
    FloatingTextBox copied;
    copied.x = 2e6;
    copied.y = 10;
    // The spot lies far from a copied box beyond the limits: the offset is the true distance.
    const Point by = TextBoxBundleGeometry::offset({100, 34}, copied);
    // Had the box's x been clamped to 1e6 first, the offset would be -999,900 and the block below
    // would land at the limit instead of next to the box.
    EXPECT_EQ(by.x, 100 - 2e6);
    EXPECT_EQ(by.y, 24);

    FloatingCodeBlock block;
    block.id = QUuid::createUuid();
    block.x = 2e6 + 5;
    block.y = 20;
    block.code = QStringLiteral("x");
    block.footnoteID = QUuid::createUuid();
    const FloatingCodeBlock moved = TextBoxBundleGeometry::carried(block, by);
    EXPECT_NE(moved.id, block.id);
    // The block stood 5 to the right of the box and still does: 2,000,005 - 1,999,900 = 105.
    // Vertically, 20 + 24 = 44.
    EXPECT_EQ(moved.x, 105);
    EXPECT_EQ(moved.y, 44);
    EXPECT_EQ(moved.footnoteID, std::nullopt);
    EXPECT_EQ(moved.code, block.code);

    block.x = textBoxBundleRulesNaN;
    block.y = -1e300;
    // The range is applied after the move, so a NaN that survives the addition still ends at 0 and
    // a huge negative value at -1e6.
    const FloatingCodeBlock hostile = TextBoxBundleGeometry::carried(block, by);
    EXPECT_EQ(hostile.x, 0);
    EXPECT_EQ(hostile.y, -1e6);
}

TEST(TextBoxBundlePasteRules, TheBudgetCountsFilesAndBytesAsThePasteProceeds)
{
    // Ten file attachments are the most a note holds, so nine leave room for one more.
    EXPECT_TRUE(PastedAttachmentBudget(9, 0).hasRoomForAnotherFile());
    EXPECT_FALSE(PastedAttachmentBudget(10, 0).hasRoomForAnotherFile());

    // A size must be above zero and within both its own limit and the room left of 600,000,000
    // bytes. With 590,000,000 used, 10,000,000 just fits and one byte more does not, although the
    // limit of 300,000,000 would allow it.
    const struct
    {
        const char *name;
        qint64 noteBytes;
        qint64 size;
        qint64 limit;
        bool admitted;
    } cases[] = {
        {"an empty file", 0, 0, 25'000'000, false},
        {"exactly the limit", 0, 25'000'000, 25'000'000, true},
        {"one byte over the limit", 0, 25'000'001, 25'000'000, false},
        {"exactly the room left", 590'000'000, 10'000'000, 300'000'000, true},
        {"one byte over the room left", 590'000'000, 10'000'001, 300'000'000, false},
        {"a note total below zero", -1, 1, 25'000'000, false},
        {"a note already over its budget", 600'000'001, 1, 25'000'000, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PastedAttachmentBudget(0, c.noteBytes).admits(c.size, c.limit), c.admitted);
    }

    PastedAttachmentBudget budget(9, 599'000'000);
    // This uses the last bytes, 599,000,000 + 1,000,000 = 600,000,000, but not a file place, since
    // the item is no file attachment. Taking a file of 0 bytes then raises the count from 9 to 10.
    budget.take(1'000'000, /*isFileAttachment=*/false);
    EXPECT_EQ(budget.fileCount(), 9);
    EXPECT_FALSE(budget.admits(1, 25'000'000));
    budget.take(0, /*isFileAttachment=*/true);
    EXPECT_FALSE(budget.hasRoomForAnotherFile());
}
