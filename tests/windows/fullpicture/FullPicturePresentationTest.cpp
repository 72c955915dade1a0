/*
 * Checks what a presentation of the overview passes on and which state around it changes: the
 * setup built from preferences, cards and screens, the remembered panel origins, the preview
 * cache, and the fan bubble. Tests set the preferences and stack flags before presenting, because
 * the setup is read from them at that moment. Timed effects, such as the hide before a second
 * presentation or the drop of the cache after a close, are stepped through by advancing the
 * scheduler. Tests that loop over cases close the overview at the end of each round, so the next
 * round starts without one.
 */
#include "FullPictureLifecycleFixture.h"
#include "FullPictureSteps.h"
#include "TestFullPictureOverview.h"
#include "model/fan/FanPanelOrigin.h"
#include "model/note/NoteFolder.h"
#include "model/previews/NotePreviewCache.h"
#include "model/previews/NotePreviewPair.h"
#include "platform/desktop/DisplayNumber.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/fullpicture/FullPictureHost.h"

#include <QtGui/QMouseEvent>

namespace {

using FullPicturePresentationTest = FullPictureLifecycleFixture;

// Gives a fresh id on each call. Notes and filters refer to a folder by this id, so the folder
// made here must also be the one put in the preferences.
NoteFolder presentationFolder(const QString &name)
{
    NoteFolder folder;
    folder.id = QUuid::createUuid();
    folder.name = name;
    return folder;
}

// Fills in no more than the id and the folders, which is what the folder filter and the preview
// checks need. The cards keep the order of the notes, and the index tests rely on that.
QList<NotePreview> cardsFor(const QList<NoteRecord> &notes)
{
    QList<NotePreview> cards;
    for (const NoteRecord &record : notes) {
        NotePreview card;
        card.id = record.id;
        card.folderIDs = record.folderIDs;
        cards.append(card);
    }
    return cards;
}

TEST_F(FullPicturePresentationTest, TheOverviewIsBuiltFromThePreferencesOnTheScreenUnderThePointer)
{
    const NoteFolder zed = presentationFolder(QStringLiteral("Zed"));
    const NoteFolder alpha = presentationFolder(QStringLiteral("alpha"));
    NoteRecord filed = note(QStringLiteral("filed"), Rect(0, 0, 300, 300), false);
    filed.folderIDs = {alpha.id};
    const NoteRecord loose = note(QStringLiteral("loose"), Rect(0, 0, 300, 300), false);
    // The pointer at 1500, 100 lies right of the first display, which ends at x 1440, and inside
    // the second, which runs from 1440 to 2240. HDMI-1 is therefore the expected screen.
    screens = {{{Rect(0, 0, 1440, 900), Rect(0, 25, 1440, 875), QStringLiteral("DP-1")},
                {Rect(1440, 0, 800, 600), Rect(1440, 0, 800, 600), QStringLiteral("HDMI-1")}},
               0,
               Point(1500, 100)};
    startWith({filed, loose});
    setPreferences([&](AppPreferences &p) {
        // Zed is listed first, and a capital Z also comes before a small a by character code.
        // Finding alpha first in the setup thus cannot come from the list's order or from a plain
        // comparison of codes.
        p.folders = {zed, alpha};
        p.lastFullPictureFolderFilter = FolderFilter::folder(alpha.id);
        p.fullPictureGridSize = FullPictureGridSize::Large;
        p.springEnabled = false;
        p.folderNoteOrders = {{alpha.id.toString(QUuid::WithoutBraces), {filed.id}}};
        p.gridSidebarOffsetX = 12;
        p.gridSidebarOffsetY = -4;
    });

    // Index 5 lies beyond both the two cards given and the single one the alpha filter leaves.
    desktop->room<FullPictureHost>().presentFullPicture(cardsFor({loose, filed}), 5, false, false);
    const TestFullPictureOverview *overview = fullPictures.current;
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->shown);
    const FullPictureOverview::Setup &setup = overview->setup;
    EXPECT_EQ(setup.previews.size(), 2) << "every card goes in; the overview filters";
    ASSERT_EQ(setup.folders.size(), 2);
    EXPECT_EQ(setup.folders.first().id, alpha.id);
    EXPECT_EQ(setup.folderFilter, FolderFilter::folder(alpha.id));
    EXPECT_EQ(setup.gridSize, FullPictureGridSize::Large);
    EXPECT_FALSE(setup.springEnabled);
    EXPECT_EQ(setup.folderNoteOrders.value(alpha.id.toString(QUuid::WithoutBraces)),
              QList<QUuid>{filed.id});
    EXPECT_EQ(setup.sidebarOffset, QSizeF(12, -4));
    // The index goes into the setup as given; it is clamped when the card for the initial preview
    // is looked up, as the last check shows.
    EXPECT_EQ(setup.initialIndex, 5);
    EXPECT_FALSE(setup.balancesFanAroundMostRecent);
    EXPECT_FALSE(setup.dismissOnClickOutside);
    EXPECT_EQ(setup.screen.name, u"HDMI-1");
    // Index 5 of the one filtered card is that card.
    ASSERT_TRUE(setup.initialFullPreview);
    EXPECT_EQ(setup.initialFullPreview->noteID, filed.id);
}

TEST_F(FullPicturePresentationTest, TheInitialFullPreviewIsTheClampedCardsAndNoneForNoCards)
{
    const QList<NoteRecord> notes = {note(QStringLiteral("a"), Rect(0, 0, 300, 300), false),
                                     note(QStringLiteral("b"), Rect(0, 0, 300, 300), false),
                                     note(QStringLiteral("c"), Rect(0, 0, 300, 300), false)};
    startWith(notes);
    const NoteFolder empty = presentationFolder(QStringLiteral("Empty"));
    // With three cards, index 7 falls back to the last one, -3 to the first, and 1 is taken as it
    // is. With the empty folder as filter there is nothing to clamp to, so no preview is expected.
    const struct
    {
        int index;
        bool emptyFolder;
        std::optional<QUuid> centred;
    } cases[] = {
        {7, false, notes[2].id},
        {-3, false, notes[0].id},
        {1, false, notes[1].id},
        {0, true, std::nullopt},
    };
    for (const auto &testCase : cases) {
        setPreferences([&](AppPreferences &p) {
            // The folder exists but no note carries its id, so filtering by it leaves no cards.
            p.folders = {empty};
            p.lastFullPictureFolderFilter =
                testCase.emptyFolder ? FolderFilter::folder(empty.id) : FolderFilter::all();
        });
        desktop->room<FullPictureHost>().presentFullPicture(cardsFor(notes), testCase.index, false,
                                                            true);
        ASSERT_NE(fullPictures.current, nullptr);
        const std::optional<FanFullPreview> &full = fullPictures.current->setup.initialFullPreview;
        // Turns the optional preview into an optional id, so that having no preview is compared in
        // the same way as having the wrong one.
        EXPECT_EQ(full ? std::optional(full->noteID) : std::nullopt, testCase.centred)
            << testCase.index;
        // Without this the next round would find an overview still up and would have to wait for
        // it to hide before a new one is built.
        closeFullPicture();
    }
}

TEST_F(FullPicturePresentationTest, PresentingWhileOneIsUpHidesItThenBuildsFromTheNewArguments)
{
    const QList<NoteRecord> notes = {note(QStringLiteral("a"), Rect(0, 0, 300, 300), false),
                                     note(QStringLiteral("b"), Rect(0, 0, 300, 300), false)};
    startWith(notes);
    desktop->room<FullPictureHost>().presentFullPicture(cardsFor({notes[0]}), 0, true, true);
    // Kept to check the hide request. These checks stand before the clock moves, since afterwards
    // fullPictures.current is the second overview.
    TestFullPictureOverview *first = fullPictures.current;
    ASSERT_NE(first, nullptr);

    desktop->room<FullPictureHost>().presentFullPicture(cardsFor(notes), 1, false, false);
    EXPECT_EQ(first->hideRequests, 1);
    EXPECT_EQ(first->lastHideSeconds, FullPictureHost::fullPictureHideSeconds);
    EXPECT_EQ(fullPictures.made, 1) << "never two at once";
    // The second overview is made once the hide time has passed, from the arguments of the second
    // call.
    scheduler.advanceSeconds(FullPictureHost::fullPictureHideSeconds);
    ASSERT_EQ(fullPictures.made, 2);
    const TestFullPictureOverview *second = fullPictures.current;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(desktop->room<FullPictureHost>().fullPictureController(), second);
    EXPECT_EQ(second->setup.previews.size(), 2);
    EXPECT_EQ(second->setup.initialIndex, 1);
    EXPECT_FALSE(second->setup.balancesFanAroundMostRecent);
    EXPECT_FALSE(second->setup.dismissOnClickOutside);

    // One that cannot hide (its quick jot cannot be saved) stays, and nothing new comes.
    fullPictures.current->refusesToHide = true;
    desktop->room<FullPictureHost>().presentFullPicture(cardsFor(notes), 0, true, true);
    // A full second goes by to show that the refused presentation is not carried out late either.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(fullPictures.made, 2);
    EXPECT_EQ(desktop->room<FullPictureHost>().fullPictureController(), second);
}

TEST_F(FullPicturePresentationTest, ThePanelOriginIsRememberedPerDisplayFromItsVisibleFrame)
{
    startWith({});
    const ScreenInfo display{Rect(0, 0, 1440, 900), Rect(0, 25, 1440, 875), QStringLiteral("DP-1")};
    const ScreenInfo unnamed{Rect(1440, 0, 800, 600), Rect(1440, 0, 800, 600), QString()};
    EXPECT_EQ(desktop->room<FullPictureHost>().fanPanelOrigin(display), std::nullopt);

    // The origin is stored relative to the visible frame: 300 - 0 = 300 and 40 - 25 = 15. With the
    // display's full frame the second value would have stayed 40.
    desktop->room<FullPictureHost>().storeFanPanelOrigin({300, 40}, display);
    // The number is read without a check, so the name used here has to be one that DisplayNumber
    // can turn into a number.
    const QString key = FanPanelOrigin::displayKey(*DisplayNumber::forName(u"DP-1"));
    EXPECT_EQ(store->preferences().fanPanelOrigins.value(key), Point(300, 15));
    EXPECT_EQ(desktop->room<FullPictureHost>().fanPanelOrigin(display), Point(300, 15));
    // The same place on a display that moved in the arrangement.
    ScreenInfo moved = display;
    // The display now starts at x -1440, yet the result is the same offset, so fanPanelOrigin
    // returns a relative point and not a place on the desktop.
    moved.visibleFrame = Rect(-1440, 25, 1440, 875);
    EXPECT_EQ(desktop->room<FullPictureHost>().fanPanelOrigin(moved), Point(300, 15));

    // A display without a number remembers nothing; nor does a point that is not finite.
    desktop->room<FullPictureHost>().storeFanPanelOrigin({10, 10}, unnamed);
    desktop->room<FullPictureHost>().storeFanPanelOrigin({qInf(), 10}, display);
    // Still one entry, and the last check shows its value untouched: the point that is not finite
    // neither added an entry nor overwrote the good one.
    EXPECT_EQ(store->preferences().fanPanelOrigins.size(), 1);
    EXPECT_EQ(desktop->room<FullPictureHost>().fanPanelOrigin(unnamed), std::nullopt);
    EXPECT_EQ(desktop->room<FullPictureHost>().fanPanelOrigin(display), Point(300, 15));
}

TEST_F(FullPicturePresentationTest, APresentationKeepsThePreviewCacheAndAClosedOverviewDropsIt)
{
    startWith({});
    const QUuid cached = QUuid::createUuid();
    // The date and the empty pair do not matter here; the test asks just whether the entry is
    // present.
    desktop->fullPicturePreviewCache().insert(cached, Date(1), NotePreviewPair{});
    const auto held = [&] {
        return desktop->fullPicturePreviewCache().contains(cached);
    };

    showFullPicture();
    closeFullPicture();
    // Stops one second short of the drop, so the entry must still be there.
    scheduler.advanceSeconds(FullPictureHost::fullPicturePreviewCacheDropSeconds - 1);
    EXPECT_TRUE(held());
    // Open again within the 30 s: kept while it is up and for 30 s after the next close.
    showFullPicture();
    // The whole delay passes with the overview up. The entry survives, so opening again must have
    // called off the drop left from the first close.
    scheduler.advanceSeconds(FullPictureHost::fullPicturePreviewCacheDropSeconds);
    EXPECT_TRUE(held());
    closeFullPicture();
    // Uses up ten of the seconds counted from this close.
    scheduler.advanceSeconds(10);
    // A second close starts the 30 s again.
    showFullPicture();
    closeFullPicture();
    // By now 10 + 25 = 35 seconds have passed since the earlier close, more than the delay, but 25
    // since the latest. The entry is still held, so the earlier count no longer applies.
    scheduler.advanceSeconds(FullPictureHost::fullPicturePreviewCacheDropSeconds - 5);
    EXPECT_TRUE(held());
    scheduler.advanceSeconds(5);
    EXPECT_FALSE(held());
    // Once the drop has run, nothing is left waiting.
    EXPECT_FALSE(desktop->room<FullPictureHost>().pendingFullPicturePreviewCacheDrop.isPending());
}

TEST_F(FullPicturePresentationTest, TheFanBubbleShowsOpenWithTheOverviewWhenAlwaysShown)
{
    startWith({});
    // The preference asks for the bubble in all three cases, so it is the stack state alone that
    // keeps it away in the last two.
    const struct
    {
        const char *name;
        bool springFormed;
        bool parked;
        bool shown;
    } cases[] = {
        {"loose", false, false, true},
        {"the Spring holds it", true, false, false},
        {"parked for the reveal", false, true, false},
    };
    setPreferences([](AppPreferences &p) { p.alwaysShowFanBubble = true; });
    for (const auto &testCase : cases) {
        // Removes a bubble left by the round before, which would otherwise make a case that
        // expects none fail.
        desktop->room<FanBubbleHost>().hideFanBubble();
        stacks->springFormed = testCase.springFormed;
        stacks->parked = testCase.parked;
        showFullPicture();
        // Goes slightly past the fade, so the alpha compared below has reached its final value of
        // 1.
        scheduler.advanceSeconds(FanBubbleHost::fanBubbleFadeSeconds + 0.05);
        const FanBubblePanel *panel = desktop->room<FanBubbleHost>().fanBubblePanel();
        EXPECT_EQ(panel != nullptr, testCase.shown) << testCase.name;
        if (panel && testCase.shown) {
            EXPECT_TRUE(panel->isOrderedIn()) << testCase.name;
            EXPECT_EQ(panel->alpha(), 1) << testCase.name;
            EXPECT_TRUE(panel->bubbleView().isFanOpen()) << testCase.name;
        }
        closeFullPicture();
        // The panel may outlive the overview, but its fan must not stay open.
        if (desktop->room<FanBubbleHost>().fanBubblePanel()) {
            EXPECT_FALSE(desktop->room<FanBubbleHost>().fanBubblePanel()->bubbleView().isFanOpen())
                << testCase.name;
        }
    }
}

TEST_F(FullPicturePresentationTest, ACollapseHoldsTheBubbleOnlyWhileTheSpringHoldsTheFan)
{
    startWith({});
    // Turned off so that the bubble is not asked for by the preference while the hold is tested.
    setPreferences([](AppPreferences &p) { p.alwaysShowFanBubble = false; });
    const struct
    {
        bool springFormed;
        bool includesFan;
        // The hold lasts if the Spring is formed and also includes the fan; either one alone lets
        // go of it.
        bool held;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto &testCase : cases) {
        stacks->springFormed = testCase.springFormed;
        stacks->includesFan = testCase.includesFan;
        // Set again in each round. The second case ends with the hold released, so the third would
        // pass without testing anything if it were not set anew.
        desktop->room<FanBubbleHost>().setFanBubbleHeldByCollapse(true);
        showFullPicture();
        EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubbleHeldByCollapse(), testCase.held);
        closeFullPicture();
    }
}

} // namespace
