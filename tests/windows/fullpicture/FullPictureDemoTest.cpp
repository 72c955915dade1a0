/*
 * Checks the onboarding run of the Full Picture, in which one of the user's notes is shown among
 * blank demo cards. NotesForTour presents the overview and keeps the demo cards' ids with their
 * colours, and the tests compare that map with the setup the overview received. Notes have to be
 * seeded before the desktop starts, since without one nothing is presented.
 */
#include "FullPictureSteps.h"
#include "TestFullPictureOverview.h"
#include "WindowsFixture.h"
#include "model/appearance/StickyColor.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/services/onboarding/NotesForTour.h"

namespace {

using FullPictureDemoTest = WindowsFixture;

QSet<QUuid> demoCardIDs(const TestDesktop &windows)
{
    // Kept in a local so that both iterators below come from the same list, as keys() makes a new
    // one per call.
    const QList<QUuid> ids = windows.room<NotesForTour>().onboardingDemoNoteColors.keys();
    return {ids.cbegin(), ids.cend()};
}

} // namespace

TEST_F(FullPictureDemoTest, OneNoteIsDealtInTheMiddleOfFiveBlankDemoCards)
{
    const NoteRecord real = note(QStringLiteral("mine"), {100, 100, 330, 480}, false);
    seedNotes({real});
    startDesktop();
    // Taken before the demo is presented, to show that the demo does not advance it.
    const qint64 generation = desktop->room<FullPictureHost>().fullPicturePresentGeneration;
    // An id left from an earlier run is planted, so that the clearing checked below has something
    // to clear.
    desktop->room<NotesForTour>().onboardingDemoOpenedNoteIDs = {Identifier::make()};

    desktop->room<NotesForTour>().presentOnboardingFullPicture();
    ASSERT_NE(fullPictures.current, nullptr);
    const FullPictureOverview::Setup &setup = fullPictures.current->setup;
    ASSERT_EQ(setup.previews.size(), 6);
    EXPECT_EQ(setup.initialIndex, 2);
    EXPECT_EQ(setup.previews.at(2).id, real.id);
    EXPECT_FALSE(setup.balancesFanAroundMostRecent);
    EXPECT_FALSE(setup.dismissOnClickOutside);
    EXPECT_EQ(desktop->room<FullPictureHost>().fullPicturePresentGeneration, generation);
    EXPECT_TRUE(desktop->room<NotesForTour>().onboardingDemoOpenedNoteIDs.isEmpty());

    const QList<StickyColor> dealt{StickyColor::Pink, StickyColor::Green, StickyColor::Lavender,
                                   StickyColor::Yellow, StickyColor::Blue};
    // Place 2 is left out because the real note sits there. The colours follow the remaining
    // places in turn, so index 2, Lavender, is the card at place 3.
    const QList<qsizetype> demoPlaces{0, 1, 3, 4, 5};
    for (qsizetype index = 0; index < demoPlaces.size(); ++index) {
        const NotePreview &card = setup.previews.at(demoPlaces.at(index));
        const StickyColor color = dealt.at(index);
        EXPECT_EQ(desktop->room<NotesForTour>().onboardingDemoNoteColors.value(card.id), color)
            << index;
        EXPECT_FALSE(store->noteByID(card.id)) << "a demo card has no note behind it";
        EXPECT_EQ(card.topHex, StickyPalette::topHex(color));
        EXPECT_EQ(card.bottomHex, StickyPalette::bottomHex(color));
        EXPECT_EQ(card.resolvedBorderHex, StickyPalette::headerHex(color));
        EXPECT_EQ(card.textHex, StickyPalette::textHex(color));
        EXPECT_TRUE(card.title.isEmpty() && card.bodyPreview.isEmpty());
        EXPECT_TRUE(card.isRenderingDark);
        EXPECT_EQ(card.modifiedDate, setup.previews.at(0).modifiedDate);
    }
}

TEST_F(FullPictureDemoTest, WithoutNotesNothingIsShownAndTheDemoCardsStayAsTheyWere)
{
    startDesktop();
    const QUuid earlier = Identifier::make();
    // Planted to show that a run with no notes gives up before it touches the map.
    desktop->room<NotesForTour>().onboardingDemoNoteColors = {{earlier, StickyColor::Pink}};

    desktop->room<NotesForTour>().presentOnboardingFullPicture();
    EXPECT_EQ(fullPictures.made, 0);
    EXPECT_EQ(demoCardIDs(*desktop), QSet<QUuid>{earlier});
}

TEST_F(FullPictureDemoTest, EachRunDealsNewDemoCardsInPlaceOfTheLast)
{
    seedNotes({note(QStringLiteral("mine"), {100, 100, 330, 480}, false)});
    startDesktop();

    desktop->room<NotesForTour>().presentOnboardingFullPicture();
    const QSet<QUuid> first = demoCardIDs(*desktop);
    // The first overview is taken down before the second run is presented.
    closeFullPicture();
    desktop->room<NotesForTour>().presentOnboardingFullPicture();
    const QSet<QUuid> second = demoCardIDs(*desktop);
    EXPECT_EQ(first.size(), 5);
    EXPECT_EQ(second.size(), 5);
    // The sizes alone would also fit a run that kept its cards. Sharing no id shows that all five
    // were replaced and none added to the old ones.
    EXPECT_FALSE(first.intersects(second));
}
