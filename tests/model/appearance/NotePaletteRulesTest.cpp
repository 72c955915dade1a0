/*
 * Runs the rules that change a note record's opacities and the colours of its stored rich text,
 * then compares the record. The opacity rules are rows of one table, and each row starts from a
 * fresh record. The recolouring tests build stored text from a list of colours, call
 * recolorTextRuns on the record and decode the result back into strings, so they cover the storage
 * round trip as well as the matching rule.
 */
#include "model/appearance/NotePaletteSnapshot.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/StoredRichText.h"

#include <gtest/gtest.h>

namespace {

// A lambda without captures converts to the plain function pointer in `change`, so a row cannot
// use local variables and writes its amounts inside the lambda. `linked` is the state before the
// change, `linkedAfter` the one after it.
struct OpacityCase
{
    const char *name;
    bool linked;
    void (*change)(NoteRecord &);
    double opacity;
    double textOpacity;
    bool linkedAfter;
};

TEST(NotePaletteRulesTest, OpacityChangesFollowTheLink)
{
    const OpacityCase cases[] = {
        {"note opacity while linked", true, [](NoteRecord &r) { applyOpacity(r, 0.6); }, 0.6,
         0.6, true},
        {"note opacity while unlinked", false, [](NoteRecord &r) { applyOpacity(r, 0.6); }, 0.6,
         0.4, false},
        {"text opacity", true, [](NoteRecord &r) { applyTextOpacity(r, 0.3); }, 0.8, 0.3, true},
        {"unlinking", true, [](NoteRecord &r) { setTextOpacityLinked(r, false); }, 0.8, 0.8,
         false},
        {"linking", false, [](NoteRecord &r) { setTextOpacityLinked(r, true); }, 0.8, 0.8, true},
    };
    for (const OpacityCase &c : cases) {
        NoteRecord record;
        // The two opacities start apart even when the link is on, so that a copy from one to the
        // other shows: linking and unlinking both take the text from 0.4 to the note's 0.8.
        record.opacity = 0.8;
        record.textOpacity = 0.4;
        record.isTextOpacityLinked = c.linked;
        c.change(record);
        EXPECT_EQ(record.opacity, c.opacity) << c.name;
        EXPECT_EQ(record.textOpacity, c.textOpacity) << c.name;
        EXPECT_EQ(record.isTextOpacityLinked, c.linkedAfter) << c.name;
    }
}

class RecolorTextRunsTest : public ::testing::Test
{
protected:
    // One run per colour, in order, each with its own alpha.
    static NoteRecord noteWithRuns(const QList<Rgb> &colours)
    {
        AttributedText text;
        for (const Rgb &colour : colours) {
            TextAttributes attributes;
            attributes.set(TextAttribute::ForegroundColor, colour);
            text.append(u"word ", attributes);
        }
        NoteRecord record;
        record.richTextDataV2 = StoredRichText::richTextDataV2(text);
        return record;
    }

    // Each run becomes its hex digits followed directly by its alpha, so 2A2020 at full alpha
    // reads 2A20201. The record must hold text that decodes, as noteWithRuns leaves it.
    static QStringList colours(const NoteRecord &record)
    {
        const std::optional<AttributedText> text = StoredRichText::attributedTextFromStoredRichText(
            record.richTextDataV2, record.richTextData);
        QStringList found;
        for (const ValueRun &run : text->valueRuns(TextAttribute::ForegroundColor)) {
            const Rgb colour = std::get<Rgb>(run.value);
            found.append(colour.hex() + QString::number(colour.alpha));
        }
        return found;
    }
};

TEST_F(RecolorTextRunsTest, RunsWithinThreeStepsOfTheOldColourFollowKeepingTheirAlpha)
{
    // Against 202020 the second run is +3 in red and -3 in green, so the limit is met in both
    // directions at once.
    NoteRecord record = noteWithRuns({Rgb::fromBytes(0x20, 0x20, 0x20, 0.5),
                                      Rgb::fromBytes(0x23, 0x1D, 0x20),
                                      Rgb::fromBytes(0x2A, 0x20, 0x20)});
    recolorTextRuns(record, QStringLiteral("#202020"), QStringLiteral("3366cc"));
    EXPECT_EQ(colours(record), (QStringList{QStringLiteral("3366CC0.5"),
                                            QStringLiteral("3366CC1"),
                                            QStringLiteral("2A20201")}))
        << "a run ten steps off in one channel keeps its colour";
}

TEST_F(RecolorTextRunsTest, AHexThatDoesNotParseStandsForMidGrey)
{
    const Rgb grey{0.5, 0.5, 0.5, 1};
    // 0x20 is about 0.125 of full scale, far from 0.5, so the second run must stay.
    NoteRecord fromGrey = noteWithRuns({grey, Rgb::fromBytes(0x20, 0x20, 0x20)});
    recolorTextRuns(fromGrey, QStringLiteral("not a colour"), QStringLiteral("3366CC"));
    EXPECT_EQ(colours(fromGrey), (QStringList{QStringLiteral("3366CC1"),
                                              QStringLiteral("2020201")}));

    NoteRecord toGrey = noteWithRuns({Rgb::fromBytes(0x20, 0x20, 0x20)});
    // Here the new colour is the bad one: five digits are too few, so the run itself turns grey.
    recolorTextRuns(toGrey, QStringLiteral("202020"), QStringLiteral("20202"));
    EXPECT_EQ(colours(toGrey), QStringList{grey.hex() + QStringLiteral("1")});
}

TEST_F(RecolorTextRunsTest, TheSameColourOrNoMatchingRunLeavesTheStoredTextAsItWas)
{
    NoteRecord record = noteWithRuns({Rgb::fromBytes(0x20, 0x20, 0x20)});
    // The older stored form would be replaced by the newer one on any rewrite.
    record.richTextData = record.richTextDataV2;
    const NoteRecord before = record;

    // The two hexes differ only in the #, so the colours count and not the strings. The next call
    // finds no run near red.
    recolorTextRuns(record, QStringLiteral("#202020"), QStringLiteral("202020"));
    recolorTextRuns(record, QStringLiteral("FF0000"), QStringLiteral("00FF00"));
    EXPECT_EQ(record.richTextData, before.richTextData);
    EXPECT_EQ(record.richTextDataV2, before.richTextDataV2);
}

} // namespace
