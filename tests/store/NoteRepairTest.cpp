/*
 * Checks the repairs made to note records whose values are out of range, malformed or duplicated.
 * Each repair takes a record or a list and returns a corrected copy, so the tests compare the
 * result with a table of expected values. Numbers, colours and frames are mended singly, while
 * repeated identifiers are settled across a whole list.
 */
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "store/NoteRepair.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(NoteRepair, NumbersAreBroughtIntoRange)
{
    // Finite values are clamped, opacity to 0.1 to 1.0 and font size to 8 to 50, so 70 gives 1.0
    // and 50. Values that are not finite get the defaults 0.9 and 18 instead, which is why
    // negative infinity does not end up at the lower bound.
    const struct
    {
        double given;
        double opacity;
        double fontSize;
    } cases[] = {
        {0.05, 0.1, 8}, {5, 1.0, 8},     {2, 1.0, 8},   {70, 1.0, 50},
        {nan, 0.9, 18}, {-inf, 0.9, 18}, {0.5, 0.5, 8},
    };
    for (const auto &c : cases) {
        NoteRecord record;
        record.opacity = c.given;
        record.textOpacity = c.given;
        record.fontSize = c.given;
        record.schemaVersion = 0;
        const NoteRecord repaired = NoteRepair::sanitized(record);
        EXPECT_EQ(repaired.opacity, c.opacity) << c.given;
        EXPECT_EQ(repaired.textOpacity, c.opacity) << c.given;
        EXPECT_EQ(repaired.fontSize, c.fontSize) << c.given;
        EXPECT_EQ(repaired.schemaVersion, 1);
    }
}

TEST(NoteRepair, CustomColoursKeepTheirTrimmedTextOrBecomeAbsent)
{
    // Only the blanks around a valid colour go; its # and letter case stay as written. Anything
    // but six hex digits after at most one # becomes absent.
    const struct
    {
        const char *given;
        std::optional<QString> kept;
    } cases[] = {
        {" #a1b2c3 ", QStringLiteral("#a1b2c3")},
        {"A1B2C3", QStringLiteral("A1B2C3")},
        {"12345", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {"##a1b2c3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        NoteRecord record;
        record.customColorHex = QString::fromLatin1(c.given);
        record.lastCustomColorHex = record.customColorHex;
        record.customTextColorHex = record.customColorHex;
        const NoteRecord repaired = NoteRepair::sanitized(record);
        EXPECT_EQ(repaired.customColorHex, c.kept) << c.given;
        EXPECT_EQ(repaired.lastCustomColorHex, c.kept) << c.given;
        EXPECT_EQ(repaired.customTextColorHex, c.kept) << c.given;
    }
}

TEST(NoteRepair, FramesComeBackToAUsableSize)
{
    // A zero or infinite side replaces the whole size with 340 by 360, even if the other side was
    // usable. Positive sides that are too small are raised to 220 and 52. A NaN coordinate resets
    // both to 0, but a finite origin stays, however far out.
    const struct
    {
        Rect given;
        Rect repaired;
    } cases[] = {
        {Rect(30, 40, 0, 500), Rect(30, 40, 340, 360)},
        {Rect(30, 40, 100, 40), Rect(30, 40, 220, 52)},
        {Rect(nan, 40, 400, 500), Rect(0, 0, 400, 500)},
        {Rect(30, 40, 400, inf), Rect(30, 40, 340, 360)},
        {Rect(-3000, 9000, 221, 53), Rect(-3000, 9000, 221, 53)},
    };
    for (const auto &c : cases) {
        NoteRecord record;
        record.frame = c.given;
        EXPECT_EQ(NoteRepair::withRepairedFrame(record).frame, c.repaired);
    }
}

TEST(NoteRepair, ARepeatedIdentifierDropsOnlyAnExactCopy)
{
    NoteRecord a;
    a.id = Identifier::make();
    a.text = "A";
    NoteRecord b;
    b.id = Identifier::make();
    NoteRecord laterA = a;
    laterA.text = "A'";
    // The second a equals the first and is dropped. laterA shares its identifier but has other
    // text, so it is kept under a new one, and no text is lost.
    const NoteRepair::DedupedNotes deduped = NoteRepair::dedupedByID({a, b, a, laterA});
    ASSERT_EQ(deduped.notes.size(), 3);
    EXPECT_EQ(deduped.notes.at(0), a);
    EXPECT_EQ(deduped.notes.at(1), b);
    const NoteRecord &rescued = deduped.notes.at(2);
    EXPECT_EQ(rescued.text, "A'");
    EXPECT_NE(rescued.id, a.id);
    EXPECT_EQ(deduped.reidentified, QSet<QUuid>{rescued.id});

    CodeSnippet snippet;
    snippet.id = Identifier::make();
    CodeSnippet sameID = snippet;
    sameID.code = "later";
    FileAttachment chip;
    chip.id = Identifier::make();
    // Embedded items follow a simpler rule than notes: the first with an identifier wins, and the
    // later snippet goes although its code differs.
    a.codeBlocks = {snippet, sameID};
    a.fileAttachments = {chip, chip};
    const NoteRecord cleaned = NoteRepair::withoutDuplicateEmbeddedItems(a);
    EXPECT_EQ(cleaned.codeBlocks, QList<CodeSnippet>{snippet});
    EXPECT_EQ(cleaned.fileAttachments, QList<FileAttachment>{chip});
}

} // namespace
