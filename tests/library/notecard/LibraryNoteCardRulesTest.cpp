/*
 * Pins down the rules behind a library note card: its colours, its footer and body texts, when two
 * sets of inputs count as the same card, and how clicks turn into selecting or opening. Tests that
 * need an item start from one plain item and change only what the rule depends on. Times are
 * passed in as fixed numbers, so no result hangs on the real clock. The click test feeds a run of
 * clicks to one classifier, because the outcome of a click depends on those before it.
 */
#include "library/notecard/CardTapClassifier.h"
#include "library/notecard/LibraryNoteCardColors.h"
#include "library/notecard/LibraryNoteCardInputs.h"
#include "library/notecard/LibraryNoteCardTexts.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/library/LibraryRelativeDateText.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

// The colour expected in place of a hex that cannot be read.
const Rgb noteCardTestGrey{0.5, 0.5, 0.5, 1};

// Sets the colours, the title and the two dates and leaves the rest at its defaults, so a test
// adds the checklist count, floater or reminder it is about.
LibraryItem noteCardRulesItem()
{
    LibraryItem item;
    item.id = QUuid::createUuid();
    item.title = QStringLiteral("Trip");
    item.topHex = QStringLiteral("FFF5B0");
    item.bottomHex = QStringLiteral("FFE98A");
    item.textHex = QStringLiteral("3A3000");
    item.accentHex = QStringLiteral("E0B000");
    item.properBorderHex = QStringLiteral("C09000");
    item.contentEdited = Date(700000000);
    item.modified = Date(700000000);
    return item;
}

} // namespace

TEST(LibraryNoteCardColors, HexIsSixDigitsAfterEveryHashElseGrey)
{
    struct Case
    {
        const char16_t *hex;
        // Empty means that the hex is malformed and the grey is expected.
        std::optional<Rgb> color;
    };
    // Hashes are dropped wherever they stand before the digits are counted, so #ff#8000 reads as
    // ff8000. 0x1234 has the right length but fails on the x, while FF800 and FF80001 have one
    // digit too few and one too many.
    const Case cases[] = {
        {u"FF8000", Rgb::fromBytes(255, 128, 0)},
        {u"#FF8000", Rgb::fromBytes(255, 128, 0)},
        {u"#ff#8000", Rgb::fromBytes(255, 128, 0)},
        {u"0x1234", std::nullopt},
        {u"FF800", std::nullopt},
        {u"FF80001", std::nullopt},
        {u"GG8000", std::nullopt},
        {u"", std::nullopt},
    };
    for (const Case &c : cases) {
        LibraryItem item = noteCardRulesItem();
        item.topHex = QString::fromUtf16(c.hex);
        EXPECT_EQ(LibraryNoteCardColors::of(item, false).top, c.color.value_or(noteCardTestGrey))
            << QString::fromUtf16(c.hex).toStdString();
    }
}

TEST(LibraryNoteCardColors, TopOfBrightnessExactlyPointFourIsNotDark)
{
    LibraryItem item = noteCardRulesItem();
    item.topHex = QStringLiteral("666666"); // 102 / 255 = 0.4 in every channel
    const LibraryNoteCardColors atLimit = LibraryNoteCardColors::of(item, false);
    EXPECT_FALSE(atLimit.topIsDark);
    const Rgb accent = ColorMath::colorFromHex(item.accentHex);
    // When the top is not dark, the accent is blended toward black and not toward the proper
    // border colour.
    EXPECT_EQ(atLimit.border, blendColor(accent, Rgb{0, 0, 0, 1}, 0.22));

    // One step lower, 101 / 255 is about 0.396 and counts as dark, so the limit itself belongs to
    // the light side.
    item.topHex = QStringLiteral("656565");
    EXPECT_TRUE(LibraryNoteCardColors::of(item, false).topIsDark);
}

TEST(LibraryNoteCardColors, BorderOnADarkTopIsLiftedOutOfTheDark)
{
    const Rgb top = Rgb::fromBytes(20, 20, 30);
    // Ties the true passed to borderColor below to a real colour: the strongest channel here is 30
    // / 255, about 0.12, far under the limit of 0.4.
    ASSERT_TRUE(LibraryNoteCardColors::isDarkTop(top));
    // Blended toward a dark proper border, the accent falls below brightness 0.38.
    const Rgb dim = LibraryNoteCardColors::borderColor(Rgb::fromBytes(80, 40, 40),
                                                       Rgb::fromBytes(20, 10, 10), true);
    // No channel of the two colours is above 80 / 255, about 0.31, so their blend stays under 0.38
    // and its brightness is set to 0.5.
    EXPECT_NEAR(ColorMath::hsvFromRgb(dim.red, dim.green, dim.blue).value, 0.5, 1e-9);
    // Bright enough, the blend stays as it is.
    const Rgb accent = Rgb::fromBytes(240, 200, 80);
    const Rgb proper = Rgb::fromBytes(200, 160, 60);
    // The strongest channels are 240 and 200, so the blend has a brightness of at least 200 / 255,
    // about 0.78, and must come back unchanged.
    EXPECT_EQ(LibraryNoteCardColors::borderColor(accent, proper, true),
              blendColor(accent, proper, 0.4));
}

TEST(LibraryNoteCardColors, RingKeepsGreysGreyAndRaisesWeakSaturation)
{
    struct Case
    {
        double saturation;
        double expected;
    };
    // 0.05 counts as grey and is kept, since raising it would bring out a hue that the accent
    // hardly shows. 0.3 is weak and goes up to 0.58, and 0.8 is strong enough to stay.
    for (const Case c : {Case{0.05, 0.05}, Case{0.3, 0.58}, Case{0.8, 0.8}}) {
        const Rgb accent = ColorMath::rgbFromHsv(0.6, c.saturation, 0.6);
        const LibraryNoteCardColors::RingCandidates candidates =
            LibraryNoteCardColors::ringCandidates(accent);
        for (const Rgb &candidate : {candidates.bright, candidates.dark}) {
            const ColorMath::Hsv hsv =
                ColorMath::hsvFromRgb(candidate.red, candidate.green, candidate.blue);
            EXPECT_NEAR(hsv.saturation, c.expected, 1e-9) << c.saturation;
        }
        const ColorMath::Hsv bright = ColorMath::hsvFromRgb(
            candidates.bright.red, candidates.bright.green, candidates.bright.blue);
        const ColorMath::Hsv dark =
            ColorMath::hsvFromRgb(candidates.dark.red, candidates.dark.green, candidates.dark.blue);
        // The brightness of the two candidates is fixed and does not follow the accent, which has
        // 0.6 here.
        EXPECT_NEAR(bright.value, 0.88, 1e-9);
        EXPECT_NEAR(dark.value, 0.46, 1e-9);
    }
}

TEST(LibraryNoteCardColors, RingIsTheCandidateThatStandsOutElseBlackOrWhite)
{
    const Rgb accent = ColorMath::rgbFromHsv(0.6, 0.7, 0.6);
    const LibraryNoteCardColors::RingCandidates candidates =
        LibraryNoteCardColors::ringCandidates(accent);
    const Rgb white{1, 1, 1, 1};
    const Rgb black{0, 0, 0, 1};
    // On white paper the dark candidate reaches 3; on black, the bright one.
    EXPECT_EQ(LibraryNoteCardColors::contrastingRingColor(accent, white, white), candidates.dark);
    EXPECT_EQ(LibraryNoteCardColors::contrastingRingColor(accent, black, black), candidates.bright);
    // On a mid grey neither candidate reaches 3: black stands out more than white.
    const Rgb grey = Rgb::fromBytes(128, 128, 128);
    // Guards the premise of the last check: if a candidate reached 3 on this grey, the fallback to
    // black or white would no longer be what is tested.
    ASSERT_LT(Rgb::contrastRatio(candidates.bright, grey), 3);
    ASSERT_LT(Rgb::contrastRatio(candidates.dark, grey), 3);
    // By the WCAG formula black has a ratio of about 5.3 on this grey and white about 3.9.
    EXPECT_EQ(LibraryNoteCardColors::contrastingRingColor(accent, grey, grey), black);
}

TEST(LibraryNoteCardTexts, FooterShowsTheChecklistCountElseTheEditDate)
{
    // The default locale belongs to the whole process. It is fixed here so that the texts do not
    // vary with the machine, and set to the system locale at the end so that later tests do not
    // inherit it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LibraryItem item = noteCardRulesItem();
    // Three days after the edit date of the item, at 86400 seconds a day.
    const Date now(700000000 + 3 * 86400);
    struct Case
    {
        qsizetype count;
        QString text;
    };
    // Only a count of 0 leads to the date. The expected date comes from libraryRelativeDateText
    // itself, so this checks the choice and the prefix, not the wording of the date.
    const Case cases[] = {
        {1, QStringLiteral("1 item")},
        {3, QStringLiteral("3 items")},
        {0, QStringLiteral("Edited ") + libraryRelativeDateText(item.contentEdited, now)},
    };
    for (const Case &c : cases) {
        item.checklistItemCount = c.count;
        // EXPECT lets the test go on after a failure, so the locale is still reset; an ASSERT
        // would return before that.
        EXPECT_EQ(LibraryNoteCardTexts::footerText(item, now), c.text) << c.count;
    }
    QLocale::setDefault(QLocale::system());
}

TEST(LibraryNoteCardTexts, FooterContentLimitsTheBodyToFourLines)
{
    struct Case
    {
        bool floaters;
        qsizetype checklistItems;
        bool caption;
        bool showCaption;
        int lines;
    };
    // Six lines is the full body, and a floater, a checklist or a visible caption is each enough
    // to cut it to four. The last case has a caption that is not shown, so it keeps six.
    const Case cases[] = {
        {false, 0, false, false, 6}, {true, 0, false, false, 4}, {false, 2, false, false, 4},
        {false, 0, true, true, 4},   {false, 0, true, false, 6},
    };
    for (const Case &c : cases) {
        LibraryItem item = noteCardRulesItem();
        if (c.floaters)
            item.floaters.append(FloaterThumb{});
        item.checklistItemCount = c.checklistItems;
        if (c.caption)
            item.reminderCaption = QStringLiteral("Tomorrow, 9:00");
        EXPECT_EQ(LibraryNoteCardTexts::bodyLineLimit(item, c.showCaption), c.lines)
            << c.floaters << c.checklistItems << c.caption << c.showCaption;
    }
}

TEST(LibraryNoteCardInputs, SameCardIgnoresWhatTheCardDoesNotShow)
{
    LibraryNoteCardInputs base;
    base.item = noteCardRulesItem();
    FloaterThumb thumb;
    thumb.attachmentID = QUuid::createUuid();
    // The changes below write to floaters[0], so the base needs one floater.
    base.item.floaters = {thumb};

    // One copy takes all the changes that must not matter; if the comparison looked at any of
    // them, the result would be false.
    LibraryNoteCardInputs changed = base;
    changed.item.contentEdited = Date(1);
    changed.item.folderNames = QStringLiteral("Work");
    changed.item.colorName = QStringLiteral("Blue");
    changed.item.totalStorageBytes = 4096;
    changed.item.floaters[0].sidecarURL = QUrl(QStringLiteral("file:///tmp/a.png"));
    EXPECT_TRUE(sameCard(base, changed));

    using Change = std::function<void(LibraryNoteCardInputs &)>;
    // Each entry changes a single field, so a failure names the very field that the comparison
    // passes over.
    const std::pair<const char *, Change> differences[] = {
        {"modified",
         [](auto &in) {
             in.item.modified = Date(2);
         }},
        {"selected",
         [](auto &in) {
             // Selection, search text and reduced motion lie beside the item rather than in it,
             // and they count as well.
             in.isSelected = true;
         }},
        {"search",
         [](auto &in) {
             in.searchQuery = QStringLiteral("tr");
         }},
        {"title",
         [](auto &in) {
             in.item.title = QStringLiteral("Trip!");
         }},
        {"top",
         [](auto &in) {
             in.item.topHex = QStringLiteral("000000");
         }},
        {"floater kind",
         [](auto &in) {
             // The kind of a floater counts although its sidecarURL does not, so comparing the
             // number of floaters or their ids would not be enough.
             in.item.floaters[0].kind = FloaterThumb::Kind::file;
         }},
        {"floater count",
         [](auto &in) {
             in.item.floaters.append(FloaterThumb{});
         }},
        {"structureds",
         [](auto &in) {
             in.item.topStructureds.append(StructuredCardPreview{});
         }},
        {"reduce motion",
         [](auto &in) {
             in.reduceMotion = true;
         }},
    };
    for (const auto &[name, change] : differences) {
        // Starts from the base again each time; otherwise an earlier change would hide a later one
        // that goes unnoticed.
        LibraryNoteCardInputs other = base;
        change(other);
        EXPECT_FALSE(sameCard(base, other)) << name;
    }
}

TEST(CardTapClassifier, PairsPlainClicksWithinTheIntervalAndNothingElse)
{
    using Outcome = CardTapClassifier::Outcome;
    const Clock::Duration interval = Clock::seconds(0.5);
    const LibraryClickModifiers none;
    const LibraryClickModifiers command = LibraryClickModifier::command;
    struct Click
    {
        // Seconds from the start of the case.
        double at;
        LibraryClickModifiers modifiers;
        bool selectMode;
        Outcome outcome;
    };
    struct Case
    {
        const char *name;
        QList<Click> clicks;
    };
    // An open uses up its pair: in three quick clicks the third selects again, although it comes
    // 0.1 s after the second. A Ctrl click breaks a pair and starts none: in plain, Ctrl, plain
    // the last click is 0.2 s after the first, within the 0.5 s interval, and still only selects.
    // In select mode no pair is formed.
    const Case cases[] = {
        {"two plain 0.2 s apart",
         {{0, none, false, Outcome::select}, {0.2, none, false, Outcome::open}}},
        {"three quick plain",
         {{0, none, false, Outcome::select},
          {0.1, none, false, Outcome::open},
          {0.2, none, false, Outcome::select}}},
        {"too slow", {{0, none, false, Outcome::select}, {0.6, none, false, Outcome::select}}},
        {"Ctrl then plain",
         {{0, command, false, Outcome::select}, {0.1, none, false, Outcome::select}}},
        {"plain, Ctrl, plain",
         {{0, none, false, Outcome::select},
          {0.1, command, false, Outcome::select},
          {0.2, none, false, Outcome::select}}},
        {"select mode", {{0, none, true, Outcome::select}, {0.1, none, true, Outcome::select}}},
    };
    for (const Case &c : cases) {
        // The classifier remembers earlier clicks, so each case gets its own, and the clicks
        // within a case share it.
        CardTapClassifier classifier;
        for (const Click &click : c.clicks) {
            // Adding 1000 s keeps the first click away from time zero of the clock. The cast is
            // needed because the sum is a double, which does not convert to the clock's duration
            // by itself.
            const Clock::Instant at{std::chrono::duration_cast<Clock::Duration>(
                std::chrono::duration<double>(1000 + click.at))};
            EXPECT_EQ(classifier.classify(click.modifiers, click.selectMode, at, interval),
                      click.outcome)
                << c.name << " at " << click.at;
        }
    }
}
