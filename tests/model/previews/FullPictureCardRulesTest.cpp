/*
 * Checks the rules a full picture card is drawn by: room for badges, title and reminder wording,
 * the locked state, colours and the form of the modified date. The rules are free functions that
 * take a NotePreview, a scale or dates as arguments, so a test sets just the fields it needs. The
 * current day is passed in as well and never read from the clock, which keeps the date cases
 * stable.
 */
#include "model/objects/cards/CardTimeTexts.h"
#include "model/previews/FullPictureCardRules.h"
#include "model/previews/NotePreview.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

namespace {

namespace CardRules = FullPictureCardRules;

// The resolved border is black and the proper border white, so a blend of the two reads directly
// as a fraction from 0 to 1 in each channel.
NotePreview fullPictureRulesNote()
{
    NotePreview note;
    note.textHex = QStringLiteral("102030");
    note.resolvedBorderHex = QStringLiteral("000000");
    note.properBorderHex = QStringLiteral("FFFFFF");
    return note;
}

// Built in UTC so that the CardTimeTexts given to the rule, not the zone of the machine, decides
// which day the moment falls on.
Date fullPictureUtcDate(int year, int month, int day, int hour = 12, int minute = 0)
{
    return Date::fromQDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()));
}

} // namespace

TEST(FullPictureCardRulesTest, TheTitleKeepsRoomForEachBadgeOnBothSides)
{
    NotePreview note;
    EXPECT_EQ(CardRules::badgeCount(note), 0);
    EXPECT_DOUBLE_EQ(CardRules::titleSideMargin(CardRules::badgeCount(note), 1), 0);
    note.isPinned = true;
    note.hasReminders = true;
    EXPECT_EQ(CardRules::badgeCount(note), 2);
    // Each badge takes 18 points at scale 1, so two need 36. The margin follows the scale: one
    // badge at 0.945 needs 17.01.
    EXPECT_DOUBLE_EQ(CardRules::titleSideMargin(2, 1), 36);
    EXPECT_DOUBLE_EQ(CardRules::titleSideMargin(1, 0.945), 18 * 0.945);
}

TEST(FullPictureCardRulesTest, TheReminderBadgeReachesPastItsBoxUntilTheBoxIsAsLargeAsItsHitArea)
{
    // The inset is half of what the 14-point box lacks to 28: (28 − 14) / 2 = 7. At scale 2 the
    // box is 28 by itself, and beyond that the inset is held at 0, where the bare formula would
    // give −7 for scale 3.
    EXPECT_DOUBLE_EQ(CardRules::reminderBadgeInset(1), 7);
    EXPECT_DOUBLE_EQ(CardRules::reminderBadgeInset(2), 0);
    EXPECT_DOUBLE_EQ(CardRules::reminderBadgeInset(3), 0);
    // The box and its inset always make the same 28-point hit area.
    for (double scale : {0.5, 0.945, 1.5})
        EXPECT_DOUBLE_EQ(14 * scale + 2 * CardRules::reminderBadgeInset(scale), 28) << scale;
}

TEST(FullPictureCardRulesTest, OnlyATitleOfWhiteSpaceReadsUntitled)
{
    // Line breaks count as white space too. The check doesn't trim what it returns: a title with
    // any other character keeps its outer spaces.
    EXPECT_EQ(CardRules::displayTitle(QStringLiteral("  \n ")), QStringLiteral("Untitled"));
    EXPECT_EQ(CardRules::displayTitle({}), QStringLiteral("Untitled"));
    EXPECT_EQ(CardRules::displayTitle(QStringLiteral("  Plan  ")), QStringLiteral("  Plan  "));
}

TEST(FullPictureCardRulesTest, SilencedRemindersShowZzzAndNameThemWhenNoSummaryIsGiven)
{
    NotePreview note;
    note.hasReminders = true;
    EXPECT_EQ(CardRules::reminderBadgeSymbol(note), QStringLiteral("alarm.fill"));
    EXPECT_EQ(CardRules::reminderBadgeLabel(note), QStringLiteral("Has active reminders"));
    note.remindersSilenced = true;
    EXPECT_EQ(CardRules::reminderBadgeSymbol(note), QStringLiteral("zzz"));
    EXPECT_EQ(CardRules::reminderBadgeLabel(note), QStringLiteral("Reminders silenced"));
    EXPECT_EQ(CardRules::reminderBadgeTooltip(note), QStringLiteral("Reminders silenced"));
    // A given summary wins in the tooltip even though remindersSilenced is still set; the silenced
    // wording is only the fallback.
    note.reminderTooltip = QStringLiteral("Call Sam, Tomorrow 9:00");
    EXPECT_EQ(CardRules::reminderBadgeTooltip(note), QStringLiteral("Call Sam, Tomorrow 9:00"));
}

TEST(FullPictureCardRulesTest, OnlyALockedNoteNotUnlockedThisSessionIsLockedOut)
{
    NotePreview note;
    EXPECT_FALSE(CardRules::isLockedOut(note));
    note.isLocked = true;
    EXPECT_TRUE(CardRules::isLockedOut(note));
    // isLocked stays true here, so both flags have to be read together to tell whether the note is
    // locked out.
    note.isSessionUnlocked = true;
    EXPECT_FALSE(CardRules::isLockedOut(note));
}

TEST(FullPictureCardRulesTest, DarkPaperLeansTheBorderTowardTheLightModeBorder)
{
    NotePreview note = fullPictureRulesNote();
    // Without dark rendering the resolved border is used unchanged and properBorderHex plays no
    // part.
    EXPECT_EQ(CardRules::borderColor(note).hex(), QStringLiteral("000000"));
    note.isRenderingDark = true;
    // 32% of the way from black to white.
    EXPECT_NEAR(CardRules::borderColor(note).red, 0.32, 1e-9);
    // The channels are compared as fractions because 0.32 × 255 = 81.6 has no exact two-digit hex
    // form.
    EXPECT_NEAR(CardRules::borderColor(note).blue, 0.32, 1e-9);
}

TEST(FullPictureCardRulesTest, ColoursTakeANumberSignButOtherwiseOnlySixDigits)
{
    struct Case
    {
        const char *hex;
        const char *expected;
    };
    // One number sign may lead, then exactly six hex digits must follow. Three digits, eight
    // digits and letters outside the hex range all give the grey 808080 instead.
    for (const Case &c :
         {Case{"#102030", "102030"}, Case{"102030", "102030"}, Case{"123", "808080"},
          Case{"10203040", "808080"}, Case{"1020zz", "808080"}}) {
        NotePreview note = fullPictureRulesNote();
        note.textHex = QString::fromLatin1(c.hex);
        // Text and border parse by the same rule, so one string serves both. The note isn't
        // rendering dark, so no blend alters the expected border.
        note.resolvedBorderHex = note.textHex;
        EXPECT_EQ(CardRules::textColor(note).hex(), QString::fromLatin1(c.expected)) << c.hex;
        EXPECT_EQ(CardRules::borderColor(note).hex(), QString::fromLatin1(c.expected)) << c.hex;
    }
}

TEST(FullPictureCardRulesTest, TheDateIsATimeTodayAMonthAndDayThisYearAndFullOtherwise)
{
    using Format = CardTimeTexts::CardDateFormat;
    const QDate today(2026, 6, 15);
    EXPECT_EQ(CardRules::modifiedDateFormat(today, today), Format::time);
    EXPECT_EQ(CardRules::modifiedDateFormat(QDate(2026, 1, 2), today), Format::monthDay);
    // The calendar year decides, not the distance: 30 December lies 198 days ahead and still drops
    // its year, while the same day one year back or ahead keeps it.
    EXPECT_EQ(CardRules::modifiedDateFormat(QDate(2026, 12, 30), today), Format::monthDay);
    EXPECT_EQ(CardRules::modifiedDateFormat(QDate(2025, 6, 15), today), Format::fullDate);
    EXPECT_EQ(CardRules::modifiedDateFormat(QDate(2027, 6, 15), today), Format::fullDate);
}

TEST(FullPictureCardRulesTest, TheDateTextTakesItsDaysInTheUsersZone)
{
    const CardTimeTexts english("en_US", "UTC");
    // The modified moment comes first and the current one second. They are a single day apart but
    // in different years, so the full form is chosen.
    EXPECT_EQ(CardRules::modifiedDateText(english, fullPictureUtcDate(2025, 12, 31),
                                          fullPictureUtcDate(2026, 1, 1)),
              QStringLiteral("Dec 31, 2025"));
    EXPECT_EQ(CardRules::modifiedDateText(english, fullPictureUtcDate(2026, 3, 4),
                                          fullPictureUtcDate(2026, 7, 1)),
              QStringLiteral("Mar 4"));
    EXPECT_EQ(CardRules::modifiedDateText(english, fullPictureUtcDate(2026, 3, 4, 0, 1),
                                          fullPictureUtcDate(2026, 3, 4, 23)),
              QStringLiteral("12:01\u202FAM"));

    // 23:30 UTC on New Year's Eve is already the next year in Berlin: the same day there.
    const CardTimeTexts berlin("en_US", "Europe/Berlin");
    // Berlin is one hour ahead of UTC in winter, so 23:30 becomes 00:30 on 1 January, and 9:00 UTC
    // is 10:00 on that same day. Taken in UTC, the pair would span two years and give a full date.
    EXPECT_EQ(CardRules::modifiedDateText(berlin, fullPictureUtcDate(2025, 12, 31, 23, 30),
                                          fullPictureUtcDate(2026, 1, 1, 9)),
              QStringLiteral("12:30\u202FAM"));
}
