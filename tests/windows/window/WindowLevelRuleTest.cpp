/*
 * Checks how a note's level, desktops and back ordering follow from its record or its stack, and
 * how joining or leaving every desktop edits a window's collection behaviour bits. Placement is
 * tested with a table of records and optional stack members. The bit rules are tested by feeding
 * one result into the next call, so the joined value is the starting point for the leaving cases.
 * No window is created.
 */
#include "model/note/record/NoteRecord.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/window/WindowLevelRule.h"

#include <gtest/gtest.h>

namespace {

using namespace CollectionBehavior;
using WindowLevelRule::Placement;

NoteRecord levelRuleRecord(bool floating, bool glued, bool allDesktops)
{
    NoteRecord record;
    record.isFloating = floating;
    record.isGluedToDesktop = glued;
    record.showsOnAllSpaces = allDesktops;
    return record;
}

// Peeking out changes which flags count. With floatOnTop set both times, a peeked member gets a
// plain placement when allDesktops is false, but floats on every desktop when it is true, and
// glued no longer sends it to the back.
StackMemberPlacement levelRuleMember(bool peekedOut, bool floatOnTop, bool glued, bool allDesktops)
{
    StackMemberPlacement member;
    member.peekedOut = peekedOut;
    member.membersFloatOnTop = floatOnTop;
    member.membersGluedToDesktop = glued;
    member.membersShowOnAllDesktops = allDesktops;
    return member;
}

} // namespace

TEST(WindowLevelRuleTest, TheNoteOrItsStackDecidesLevelDesktopsAndBackOrdering)
{
    struct Case
    {
        NoteRecord record;
        // Empty means the note stands alone and its record decides. When set, the stack's flags
        // replace the record's, so a floating note in a plain stack does not float.
        std::optional<StackMemberPlacement> member;
        // In order: floats, shows on every desktop, goes to the back. A record both floating and
        // glued expects {false, false, true}.
        Placement expected;
        const char *what;
    };
    const Case cases[] = {
        {levelRuleRecord(true, true, false), {}, {false, false, true}, "glued wins over floating"},
        {levelRuleRecord(false, true, true), {}, {false, true, true}, "glued on every desktop"},
        {levelRuleRecord(true, false, true), {}, {true, true, false}, "floating everywhere"},
        {levelRuleRecord(false, false, false), {}, {}, "plain"},
        {levelRuleRecord(true, false, false),
         levelRuleMember(false, false, false, false),
         {},
         "a floating note in a plain stack"},
        {levelRuleRecord(false, false, false),
         levelRuleMember(false, true, true, true),
         {false, true, true},
         "a glued stack"},
        {levelRuleRecord(false, false, false),
         levelRuleMember(false, true, false, false),
         {true, false, false},
         "a floating stack"},
        {levelRuleRecord(true, false, true),
         levelRuleMember(true, true, false, false),
         {},
         "peeked out of a stack that stays on one desktop"},
        {levelRuleRecord(false, false, false),
         levelRuleMember(true, true, true, true),
         {true, true, false},
         "peeked out of a stack on every desktop"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowLevelRule::placement(c.record, c.member), c.expected) << c.what;
}

TEST(WindowLevelRuleTest, JoiningEveryDesktopSetsTheFullscreenCompanionsAndLeavingClearsThem)
{
    // All three starting bits conflict with joining and must be gone from the result, not merely
    // joined by new ones.
    const quint64 presenting = moveToActiveSpace | fullScreenPrimary | primary;
    const quint64 joined = WindowLevelRule::collectionBehavior(presenting, true, false);
    EXPECT_EQ(joined, canJoinAllSpaces | fullScreenAuxiliary | canJoinAllApplications);
    EXPECT_EQ(WindowLevelRule::collectionBehavior(joined, true, false), joined)
        << "a second time changes nothing";

    EXPECT_EQ(WindowLevelRule::collectionBehavior(joined | moveToActiveSpace, false, false),
              moveToActiveSpace)
        << "bits of a presentation stay";
    // With the last argument true, leaving drops only canJoinAllSpaces.
    EXPECT_EQ(WindowLevelRule::collectionBehavior(joined, false, true),
              fullScreenAuxiliary | canJoinAllApplications)
        << "a surfacing reminder keeps its fullscreen bits";
}

TEST(WindowLevelRuleTest, APopoverTakesItsNotesDesktopBits)
{
    const quint64 note = canJoinAllSpaces | fullScreenAuxiliary | canJoinAllApplications;
    // The first three bits give way to the note's, while 0x4 is outside the replaced groups and
    // must survive, even when the note has no bits at all.
    const quint64 popover = moveToActiveSpace | fullScreenNone | auxiliary | 0x4;
    EXPECT_EQ(WindowLevelRule::popoverCollectionBehavior(popover, note), note | 0x4);
    EXPECT_EQ(WindowLevelRule::popoverCollectionBehavior(note | 0x4, 0), quint64(0x4));
}
