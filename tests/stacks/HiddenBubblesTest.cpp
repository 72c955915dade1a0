#include "BubblesFixture.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/visibility/HiddenNotes.h"

// Bubbles the user hid stay hidden across a launch and come back with the hidden notes; the
// launch snapshot in the test's defaults, the real window manager and controller.
class HiddenBubblesTest : public BubblesFixture
{};

TEST_F(HiddenBubblesTest, ABubbleHiddenAtQuitStaysHiddenUntilTheHiddenNotesShow)
{
    const NoteRecord bubbled = note(QStringLiteral("bubbled"), {100, 500, 300, 300});
    seedNotes({bubbled});
    const QUuid gone = QUuid::createUuid();
    LaunchVisibilitySnapshot snapshot;
    snapshot.hiddenBubbleNoteIDs = {bubbled.id, gone};
    LaunchVisibilitySnapshot::save(snapshot, defaults);

    startStacks();
    // The bubble stands before the launch applies the snapshot, as the stacks file puts it.
    StackBubblePanel &panel = noteBubble({300, 300}, bubbled.id);
    for (int turn = 0; turn < 50 && desktop->room<LaunchVisibility>().pendingLaunchVisibility;
         ++turn)
        scheduler.advanceSeconds(0.1);
    ASSERT_FALSE(desktop->room<LaunchVisibility>().pendingLaunchVisibility);
    EXPECT_FALSE(panel.isVisible());
    // A note without a bubble is not kept as hidden.
    EXPECT_EQ(desktop->room<LaunchVisibility>().userHiddenBubbleNoteIDs, QSet<QUuid>{bubbled.id});
    EXPECT_EQ(desktop->room<LaunchVisibility>().captureLaunchVisibility().hiddenBubbleNoteIDs,
              QSet<QUuid>{bubbled.id});

    desktop->room<HiddenNotes>().showHiddenNotes();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(desktop->room<LaunchVisibility>().userHiddenBubbleNoteIDs.isEmpty());
    EXPECT_TRUE(
        desktop->room<LaunchVisibility>().captureLaunchVisibility().hiddenBubbleNoteIDs.isEmpty());
}
