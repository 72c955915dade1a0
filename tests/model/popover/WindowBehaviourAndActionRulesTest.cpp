/*
 * Pins down small rules for a note's window and its actions: how glue, float and all-desktops
 * flags combine, when a pending glue choice is written, and when redaction, archiving and the
 * reminder sentence apply. Window resolution runs through a table of cases, while the other rules
 * are called directly with literal arguments. No state passes between the tests.
 */
#include "model/note/NoteReminder.h"
#include "model/popover/NoteActionRules.h"
#include "model/popover/WindowBehaviourState.h"

#include <gtest/gtest.h>

namespace {

// The three optionals go to resolve() in this order; an empty one means no pending choice, no
// stack or no record.
struct ResolveCase
{
    const char *name;
    std::optional<bool> pending;
    std::optional<StackWindowFlags> stack;
    std::optional<RecordWindowFlags> record;
    bool glued, floating, allDesktops;
};

} // namespace

TEST(WindowBehaviourStateTest, ResolvesGlueFloatAndAllDesktops)
{
    const RecordWindowFlags gluedAndFloating{.isFloating = true, .isGluedToDesktop = true};
    const RecordWindowFlags floatingEverywhere{.isFloating = true, .showsOnAllSpaces = true};
    const StackWindowFlags floatingStack{.membersFloatOnTop = true};
    // A pending choice beats the stack, and the stack replaces the note's own record. In the
    // second row, pending glue over a record that floats everywhere turns only the float off:
    // allDesktops stays true. In the stack glue row the same record is ignored altogether, so
    // allDesktops is false.
    const ResolveCase cases[] = {
        {"glue wins over a stale float", {}, {}, gluedAndFloating, true, false, false},
        {"pending glue hides the float", true, {}, floatingEverywhere, true, false, true},
        {"pending unglue shows the float", false, {}, gluedAndFloating, false, true, false},
        {"the stack's flags, not the note's", {}, floatingStack, gluedAndFloating, false, true,
         false},
        {"stack glue", {}, StackWindowFlags{.membersGluedToDesktop = true}, floatingEverywhere,
         true, false, false},
        {"a missing record is all off", {}, {}, {}, false, false, false},
    };
    for (const ResolveCase &c : cases) {
        const auto state = WindowBehaviourState::resolve(c.pending, c.stack, c.record);
        EXPECT_EQ(state.glued, c.glued) << c.name;
        EXPECT_EQ(state.floating, c.floating) << c.name;
        EXPECT_EQ(state.allDesktops, c.allDesktops) << c.name;
    }
}

TEST(WindowBehaviourStateTest, APendingChoiceIsWrittenOnlyWhenItDiffers)
{
    // The second argument is the state already in effect, and an empty result means there is
    // nothing to write. Pending true over false yields true; pending true over true yields
    // nothing.
    EXPECT_EQ(pendingGlueToCommit(std::nullopt, true), std::nullopt);
    EXPECT_EQ(pendingGlueToCommit(false, false), std::nullopt);
    EXPECT_EQ(pendingGlueToCommit(true, true), std::nullopt);
    EXPECT_EQ(pendingGlueToCommit(true, false), std::optional(true));
    EXPECT_EQ(pendingGlueToCommit(false, true), std::optional(false));
}

TEST(NoteActionRulesTest, RedactionRowsFollowTheSelection)
{
    EXPECT_FALSE(NoteActionRules::offersRedact(QString()));
    EXPECT_FALSE(NoteActionRules::offersRedact(QStringLiteral(" \n\t ")));
    EXPECT_TRUE(NoteActionRules::offersRedact(QStringLiteral(" a ")));
    // White space touching redacted text can still be unredacted; a bare caret cannot.
    EXPECT_TRUE(NoteActionRules::offersRemoveRedaction(QStringLiteral(" \n"), true));
    EXPECT_FALSE(NoteActionRules::offersRemoveRedaction(QString(), true));
    EXPECT_FALSE(NoteActionRules::offersRemoveRedaction(QStringLiteral("word"), false));
}

TEST(NoteActionRulesTest, ArchiveNeedsALockedNoteUnlocked)
{
    // The arguments are whether the note is locked and whether it is currently unlocked; only
    // locked without unlocked refuses.
    EXPECT_TRUE(NoteActionRules::canArchive(false, false));
    EXPECT_TRUE(NoteActionRules::canArchive(true, true));
    EXPECT_FALSE(NoteActionRules::canArchive(true, false));
}

TEST(NoteActionRulesTest, TheDeleteAlertNamesOnlyEnabledReminders)
{
    const QString plain = QStringLiteral("This note will remain in Recently Deleted for 30 days.");
    const QString withReminders = QStringLiteral("This note will remain in Recently Deleted for "
                                                 "30 days. Active reminders will also be removed.");
    NoteReminder off;
    off.isEnabled = false;
    // Left as constructed: the last check relies on a new reminder being enabled.
    NoteReminder on;
    EXPECT_EQ(NoteActionRules::deleteConfirmMessage({}), plain);
    EXPECT_EQ(NoteActionRules::deleteConfirmMessage({off}), plain);
    EXPECT_EQ(NoteActionRules::deleteConfirmMessage({off, on}), withReminders);
}
