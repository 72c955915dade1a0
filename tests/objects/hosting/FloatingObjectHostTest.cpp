/*
 * Checks what the host coordinates across kinds: a single selection, deletion, the height the text
 * view needs, footnote balloons, and rules tied to a kind's slot. Tests load records into the
 * slots, act through the host or the text view's floating selection, then read the result back
 * from slots and views. Two selections exist side by side, one id per slot and a set of
 * multi-selected ids on the text view, and many of the tests are about keeping them in step.
 */
#include "NoteTextViewDriver.h"
#include "TestObjectViews.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "editor/textview/layout/TextContentHeight.h"
#include "editor/textview/reach/TextViewContentHeight.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/objects/media/FloatingImage.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/countdown/FloatingCountdownView.h"
#include "objects/hosting/FloatingKind.h"

#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// Only y varies, because the height test depends on how low the card lies.
FloatingCountdown hostedCountdown(double y)
{
    FloatingCountdown countdown;
    countdown.id = QUuid::createUuid();
    countdown.x = 200;
    countdown.y = y;
    return countdown;
}

// Two kinds with views: test clickers and countdown cards.
struct TwoKinds : HostingFixture
{
    // The member initialisers below run before this body, so the slot reference and both records
    // are ready when they are loaded here.
    TwoKinds()
    {
        slot->reload({clicker});
        countdowns.reload({countdown});
        host().onSingleSelection = [this] {
            ++otherNotesCleared;
        };
    }

    CountdownHosting::Slot &countdowns = CountdownHosting::of(host())->slot();
    FloatingClicker clicker = testClicker(20, 20);
    FloatingCountdown countdown = hostedCountdown(200);
    // Goes up each time the host reports a single selection, which shows whether a select call did
    // its work or returned early.
    int otherNotesCleared = 0;
};

} // namespace

TEST(FloatingObjectHostTest, SelectingOneObjectEndsEveryOtherSelection)
{
    TwoKinds f;
    f.host().select(FloatingKind::countdown, f.countdown.id);
    EXPECT_EQ(f.otherNotesCleared, 1);
    // The countdown is now selected in both ways, as its slot's id and in the multi-selection.
    // Selecting the clicker has to end both.
    floatingSelection(*f.view).setFloatingMultiSelectedIDs({f.countdown.id});

    f.host().select(FloatingKind::clicker, f.clicker.id);
    EXPECT_EQ(f.slot->selectedID(), f.clicker.id);
    EXPECT_EQ(f.countdowns.selectedID(), std::nullopt);
    EXPECT_TRUE(floatingMultiSelectedIDs(*f.view).isEmpty());
    EXPECT_FALSE(f.countdowns.view(f.countdown.id)->isSelected());
    EXPECT_TRUE(f.viewOf(f.clicker)->isSelected());
    EXPECT_EQ(f.otherNotesCleared, 2);
    EXPECT_EQ(f.host().selectedObject(), std::pair(FloatingKind::clicker, f.clicker.id));
}

TEST(FloatingObjectHostTest, SelectingNoneClearsOnlyItsOwnKind)
{
    TwoKinds f;
    f.host().select(FloatingKind::clicker, f.clicker.id);
    // Set on the slot directly, past the host, which would have cleared the clicker. This gives
    // two kinds a selection at once.
    f.countdowns.setSelectedID(f.countdown.id); // as a reload might leave it
    f.host().select(FloatingKind::clicker, std::nullopt);
    EXPECT_EQ(f.slot->selectedID(), std::nullopt);
    EXPECT_EQ(f.countdowns.selectedID(), f.countdown.id);
    EXPECT_EQ(f.otherNotesCleared, 1) << "other notes are told only of a selection";
}

TEST(FloatingObjectHostTest, SelectingTheSelectedObjectAgainRunsOnlyAfterAGroupSelection)
{
    TwoKinds f;
    f.host().select(FloatingKind::clicker, f.clicker.id);
    f.host().select(FloatingKind::clicker, f.clicker.id);
    EXPECT_EQ(f.otherNotesCleared, 1) << "nothing to do";

    // Select-all marks the countdown too. Asking for the clicker again is no longer a repeat, and
    // skipping it would leave the countdown shown as selected.
    selectAll(*f.view);
    EXPECT_TRUE(f.countdowns.view(f.countdown.id)->isSelected());
    f.host().select(FloatingKind::clicker, f.clicker.id);
    EXPECT_EQ(f.otherNotesCleared, 2);
    EXPECT_FALSE(isFloatingSelectAllActive(*f.view));
    EXPECT_FALSE(f.countdowns.view(f.countdown.id)->isSelected()) << "select-all shown no more";
}

TEST(FloatingObjectHostTest, DeselectingAllFromTheTextViewClearsEveryKind)
{
    TwoKinds f;
    f.host().select(FloatingKind::countdown, f.countdown.id);
    // Mixes the two forms: the countdown is selected through its slot, the clicker through the
    // multi-selection. Deselecting must clear both.
    floatingSelection(*f.view).setFloatingMultiSelectedIDs({f.clicker.id});
    // Has the clicker's view take up its multi-selected state, so the check after deselecting has
    // something to clear.
    f.slot->refreshSelectedStates();
    ASSERT_TRUE(floatingSelection(*f.view).floatingSelectionIsActive());
    deselectAllFloatingObjects(*f.view);
    EXPECT_FALSE(floatingSelection(*f.view).floatingSelectionIsActive());
    EXPECT_FALSE(f.viewOf(f.clicker)->isSelected());
    EXPECT_FALSE(f.countdowns.view(f.countdown.id)->isSelected());
}

TEST(FloatingObjectHostTest, DeletingAMultiSelectionAcrossKindsIsOneStep)
{
    TwoKinds f;
    const FloatingClicker kept = testClicker(20, 300);
    f.slot->reload({f.clicker, kept});
    // Deletion asks this callback first, and true lets it go ahead.
    floatingSelection(*f.view).confirmFloatingObjectDeletion = [](const auto &) {
        return true;
    };
    floatingSelection(*f.view).setFloatingMultiSelectedIDs({f.clicker.id, f.countdown.id});
    // Closes anything still open, so the deletion below starts a step of its own.
    endHostingUndoStep();

    floatingSelection(*f.view).deleteFloatingMultiSelection();
    EXPECT_EQ(f.slot->records(), QList<FloatingClicker>{kept});
    EXPECT_TRUE(f.countdowns.records().isEmpty());
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Attachments"));
    // A single undo has to refill both slots: two clickers and one countdown.
    f.undo().undo();
    EXPECT_EQ(f.slot->records().size(), 2);
    EXPECT_EQ(f.countdowns.records().size(), 1);
    EXPECT_NE(f.countdowns.view(f.countdown.id), nullptr) << "views come back with undo";
}

TEST(FloatingObjectHostTest, TheContentHeightHoldsTheLowestObjectWithinTheCoordinateLimit)
{
    TwoKinds f;
    // The countdown's frame ends at 200 + 102 + 6 = 308, well below the clicker at y 20, so it
    // alone sets the height of 332.
    EXPECT_EQ(textContentHeight(*f.view).floatingContentRequiredHeight(), 200 + 102 + 6 + 24)
        << "the countdown's frame bottom and 24 pt to spare";
    f.countdown.y = 2000;
    f.countdowns.reload({f.countdown});
    // At least 2132. The view may be taller for other reasons, so the check is a lower bound.
    EXPECT_GE(textEditOf(*f.view).height(), 2000 + 102 + 6 + 24)
        << "the text view grows to hold it";
    f.countdown.y = 5e9;
    f.countdowns.reload({f.countdown});
    // The limit caps the whole sum: a card at 5e9 gives exactly 1'000'000, with no spare space
    // added on top.
    EXPECT_EQ(textContentHeight(*f.view).floatingContentRequiredHeight(), 1'000'000);
}

TEST(FloatingObjectHostTest, SelectAllDeletesWhatIsShownAndKeepsKindsNotShownYet)
{
    TwoKinds f;
    FloatingImage image;
    image.id = QUuid::createUuid();
    // An image slot without views: a kind the note cannot show.
    f.host().installSlot(std::make_unique<FloatingKindSlot<FloatingImage>>(
        f.host().context(), floatingKindTraits<FloatingImage>()));
    auto &images = f.host().slotFor<FloatingImage>();
    images.reload({image});
    // Told only of objects that are shown, so the hidden image is not part of what the user is
    // asked to confirm.
    floatingSelection(*f.view).confirmFloatingObjectDeletion = [](const auto &statuses) {
        EXPECT_EQ(statuses.size(), 2) << "the clicker and the countdown";
        return true;
    };
    selectAll(*f.view);
    floatingSelection(*f.view).deleteFloatingSelectAll();
    EXPECT_TRUE(f.slot->records().isEmpty());
    EXPECT_TRUE(f.countdowns.records().isEmpty());
    EXPECT_EQ(images.records(), QList{image}) << "an object the note cannot show stays";
}

TEST(FloatingObjectHostTest, AScheduledFootnoteBalloonWaitsForTheNextTurnAndNeedsTheNote)
{
    // Notes which balloons were presented and does nothing for the other calls. It is declared
    // before the fixture, so it outlives the host that keeps a pointer to it.
    struct Shown final : FloatingFootnotes
    {
        std::optional<QUuid> createFootnote() override { return std::nullopt; }
        void removeFootnote(const QUuid &) override {}
        void presentBalloon(const QUuid &id) override { shown.append(id); }
        void dismissBalloonIfShowing(const QUuid &) override {}
        QList<QUuid> shown;
    } footnotes;
    const QUuid footnote = QUuid::createUuid();

    HostingFixture f;
    f.host().setFootnotes(&footnotes);
    f.host().scheduleFootnoteBalloon(footnote);
    // Scheduling alone shows nothing. The balloon appears when the scheduler runs what is due.
    EXPECT_TRUE(footnotes.shown.isEmpty());
    f.scheduler.runDue();
    EXPECT_EQ(footnotes.shown, QList{footnote});

    f.host().scheduleFootnoteBalloon(footnote);
    // The call is still waiting when the text edit goes away. Running it must then do nothing, so
    // the count stays at the one balloon from before.
    delete &textEditOf(*f.view); // the note closes before the turn comes
    f.scheduler.runDue();
    EXPECT_EQ(footnotes.shown.size(), 1);
}

TEST(FloatingObjectHostTest, ReplacingAKindsSlotDropsTheDeleteRuleThatReadTheOldOne)
{
    HostingFixture f;
    int oldRuleCalls = 0;
    // Registered before the slot is replaced. Returning true would claim the key, so if the rule
    // survived, the image would stay and the count would rise.
    f.host().setDeleteSelectedRule(FloatingKind::image, [&oldRuleCalls] {
        ++oldRuleCalls;
        return true;
    });
    auto &images = installTestViewSlot<FloatingImage>(f.host());
    const auto image = testRecordAt<FloatingImage>(20, 60);
    images.reload({image});
    // Gives Backspace something to remove, so a key press that reached the text as well would show
    // up in the last check.
    textEditOf(*f.view).setPlainText(QStringLiteral("text"));
    floatingSelection(*f.view).confirmFloatingObjectDeletion = [](const auto &) {
        return true;
    };
    f.host().select(FloatingKind::image, image.id);

    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Backspace);
    EXPECT_EQ(oldRuleCalls, 0);
    EXPECT_TRUE(images.records().isEmpty()) << "the text view's own deletion took the key";
    EXPECT_EQ(noteText(*f.view), QStringLiteral("text"));
}

TEST(FloatingObjectHostTest, ReplacingAKindsSlotDropsTheSelectHookThatReadTheOldOne)
{
    HostingFixture f;
    int oldHookCalls = 0;
    // Set for the image kind before its slot is replaced. A hook kept past that point would run on
    // the select call below.
    f.host().setSelectHook(FloatingKind::image, [&oldHookCalls] { ++oldHookCalls; });
    auto &images = installTestViewSlot<FloatingImage>(f.host());
    const auto image = testRecordAt<FloatingImage>(20, 60);
    images.reload({image});

    f.host().select(FloatingKind::image, image.id);
    EXPECT_EQ(oldHookCalls, 0);
    // Dropping the hook must not stop the selection itself, which goes to the new slot.
    EXPECT_EQ(images.selectedID(), image.id);
}
