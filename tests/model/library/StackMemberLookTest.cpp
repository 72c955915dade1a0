/*
 * Checks how a note looks and behaves as a member of a stack: its tint and text colours, its
 * spoken status and whether a drop on a row moves it. The colour tests change one note step by
 * step, so each check depends on the fields set before it. The drop test builds its texts with the
 * library's own drag payload.
 */
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/library/LibraryDragPayload.h"
#include "model/library/stacks/StackMemberLook.h"
#include "model/note/record/NoteRecord.h"

#include <gtest/gtest.h>

TEST(StackMemberLookTest, TintAndTextFollowCustomColourThenThemeThenDarkMode)
{
    NoteRecord yellow;
    yellow.color = StickyColor::Yellow;
    // Yellow is a paper colour, so no theme is reported, unlike the listed theme below.
    EXPECT_EQ(StackMemberLook::colors(yellow, false),
              (StackMemberColors{StickyPalette::headerHex(StickyColor::Yellow),
                                 StickyPalette::textHex(StickyColor::Yellow), std::nullopt}));
    EXPECT_EQ(StackMemberLook::colors(yellow, true).tintBaseHex,
              StickyPalette::darkPaperHex(StickyColor::Yellow).value());

    const StickyColor theme = StickyPalette::listedThemes().front();
    NoteRecord themed;
    themed.color = theme;
    EXPECT_EQ(StackMemberLook::colors(themed, false).theme, theme);

    // A custom paper decides the tint and drops the theme; a broken one is ignored.
    themed.customColorHex = QStringLiteral("#3366CC");
    const NoteTheme custom = NoteTheme::fromCustomHex(u"3366CC");
    // Dark mode is on, yet the custom header and text colours are used as they are.
    EXPECT_EQ(StackMemberLook::colors(themed, true),
              (StackMemberColors{custom.headerHex, custom.textHex, std::nullopt}));
    themed.customColorHex = QStringLiteral("#33");
    // The note's colour was never changed, so ignoring the two-digit hex brings its theme back.
    EXPECT_EQ(StackMemberLook::colors(themed, false).theme, theme);
}

TEST(StackMemberLookTest, AccessibilityValueNamesLockThenReminders)
{
    EXPECT_EQ(StackMemberLook::accessibilityValue(false, false), QString());
    EXPECT_EQ(StackMemberLook::accessibilityValue(true, false), u"Locked");
    EXPECT_EQ(StackMemberLook::accessibilityValue(false, true), u"Reminders");
    EXPECT_EQ(StackMemberLook::accessibilityValue(true, true), u"Locked, Reminders");

    NoteRecord note;
    EXPECT_FALSE(StackMemberLook::hasActiveReminder(note));
    note.reminders.append(NoteReminder{});
    // A disabled reminder does not count, even when it is the only one.
    note.reminders.last().isEnabled = false;
    EXPECT_FALSE(StackMemberLook::hasActiveReminder(note));
    note.reminders.append(NoteReminder{});
    // One enabled reminder is enough, whatever the others are; a new one counts as enabled.
    EXPECT_TRUE(StackMemberLook::hasActiveReminder(note));
}

TEST(StackMemberLookTest, OnlyOneMemberDroppedOnARowMovesIt)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), stranger = QUuid::createUuid();
    const QList<QUuid> members{a, b};
    // Exactly one dropped id that is also a member gives a result.
    EXPECT_EQ(StackMemberLook::droppedMember({makeLibraryDragPayload({a})}, members), a);
    EXPECT_EQ(StackMemberLook::droppedMember({makeLibraryDragPayload({stranger})}, members),
              std::nullopt);
    EXPECT_EQ(StackMemberLook::droppedMember({makeLibraryDragPayload({a, b})}, members),
              std::nullopt);
    // Two texts with one member each are still two notes, so the result is the same as for one
    // text naming both.
    EXPECT_EQ(StackMemberLook::droppedMember(
                  {makeLibraryDragPayload({a}), makeLibraryDragPayload({b})}, members),
              std::nullopt);
    EXPECT_EQ(StackMemberLook::droppedMember({QStringLiteral("milk")}, members), std::nullopt);
}
