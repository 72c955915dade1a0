/*
 * Checks the values a sealed note's face is drawn from: its opacity and accent colour, its
 * accessible label, the corner zones for closing and badges, and the room kept free beside the
 * title. Each test calls static functions with plain inputs and compares exact results, so no
 * window is created.
 */
#include "model/appearance/ColorMath.h"
#include "model/note/record/NoteRecord.h"
#include "windows/sealed/SealedFaceLook.h"

#include <gtest/gtest.h>
#include <limits>

TEST(SealedFaceLookTest, ContentOpacityFollowsTheLinkAndStaysInRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The linked flag picks which of the two opacities counts, and the result is held between 0.1
    // and 1.0: linked 0.02 rises to 0.1, linked 3.0 drops to 1.0. NaN needs its own answer, 1.0,
    // because comparisons with it are false and a plain clamp would pass it on.
    const struct
    {
        bool linked;
        double opacity;
        double textOpacity;
        double shown;
    } cases[] = {{true, 0.02, 0.9, 0.1},  {true, nan, 0.5, 1.0},  {true, 0.5, 0.9, 0.5},
                 {false, 0.5, 0.02, 0.1}, {false, 0.2, 0.7, 0.7}, {true, 3.0, 0.5, 1.0}};
    for (const auto &c : cases) {
        NoteRecord note;
        note.isTextOpacityLinked = c.linked;
        note.opacity = c.opacity;
        note.textOpacity = c.textOpacity;
        EXPECT_DOUBLE_EQ(SealedFaceLook::contentOpacity(note), c.shown)
            << c.linked << " " << c.opacity << " " << c.textOpacity;
        EXPECT_DOUBLE_EQ(SealedFaceLook::derive(note, false).accent.alpha, c.shown);
    }
}

TEST(SealedFaceLookTest, ABlankTitleReadsAsLockedNote)
{
    EXPECT_EQ(SealedFaceLook::accessibleLabel(QString()), QStringLiteral("Locked Note"));
    EXPECT_EQ(SealedFaceLook::accessibleLabel(QStringLiteral(" \n\t ")), QStringLiteral("Locked Note"));
    EXPECT_EQ(SealedFaceLook::accessibleLabel(QStringLiteral("  PIN \n")), QStringLiteral("PIN"));
}

TEST(SealedFaceLookTest, TheAccentTakesAValidCustomTextColourOnly)
{
    NoteRecord note;
    note.customTextColorHex = QStringLiteral("#1A2B3C");
    EXPECT_EQ(SealedFaceLook::derive(note, false).accent.toQColor().name(), QStringLiteral("#1a2b3c"));
    note.customTextColorHex = QStringLiteral("#abc");
    const QString fallback = SealedFaceLook::derive(note, false).accent.toQColor().name();
    // The expected colour is worked out from the note itself, so the test holds whatever the
    // default text colour is.
    EXPECT_EQ(fallback, ColorMath::colorFromHex(note.textColorHex(false)).toQColor().name()) << "three digits are not a colour";
}

TEST(SealedFaceLookTest, TheCloseAndBadgeZonesSitInTheirCorners)
{
    // The close zone lies opposite the badges, 40 wide or 64 with the return arrow, so on the
    // right it starts at 300 - 64 = 236. A strip of 70 gives a badge zone 60 wide, and a strip of
    // 0 gives width 0, not a negative one.
    const struct
    {
        bool badgesOnLeft;
        bool returnArrow;
        double strip;
        QRectF close;
        QRectF badges;
    } cases[] = {
        {true, false, 70, {260, 0, 40, 40}, {0, 0, 60, 40}},
        {false, false, 70, {0, 0, 40, 40}, {240, 0, 60, 40}},
        {true, true, 0, {236, 0, 64, 40}, {0, 0, 0, 40}},
        {false, false, 400, {0, 0, 40, 40}, {0, 0, 300, 40}}, // never wider than the face
    };
    for (const auto &c : cases) {
        const SealedFaceZones zones = SealedFaceZones::of(300, c.badgesOnLeft, c.returnArrow, c.strip);
        EXPECT_EQ(zones.closeZone, c.close) << c.badgesOnLeft << c.returnArrow << c.strip;
        EXPECT_EQ(zones.badgeZone, c.badges) << c.badgesOnLeft << c.returnArrow << c.strip;
    }
}

TEST(SealedFaceLookTest, ACentredTitleKeepsEqualRoomOnBothSides)
{
    const auto of = [](double reserved, bool arrow, bool left, TitleAlignment alignment) {
        const SealedTitleReserves r = SealedTitleReserves::of(reserved, arrow, left, alignment);
        return std::make_pair(r.leading, r.trailing);
    };
    // Centring applies the larger side to both: 70 beats 18 here, and the arrow's 42 beats 10 in
    // the next check.
    EXPECT_EQ(of(70, false, true, TitleAlignment::Center), std::make_pair(70.0, 70.0));
    EXPECT_EQ(of(10, true, false, TitleAlignment::Center), std::make_pair(42.0, 42.0));
    EXPECT_EQ(of(70, false, true, TitleAlignment::Left), std::make_pair(70.0, 18.0));
    EXPECT_EQ(of(70, true, false, TitleAlignment::Right), std::make_pair(42.0, 70.0));
    EXPECT_EQ(of(-5, false, false, TitleAlignment::Left), std::make_pair(18.0, 0.0))
        << "a negative reserve counts as none";
}
