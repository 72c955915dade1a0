/*
 * Checks which page the library window shows and when: the placeholder, the cards, the list, the
 * stacks pane, the locked gate or an empty state. The tests put notes and folders in the store,
 * drive the view's section, mode, search and visibility directly, and settle so that scheduled
 * work has run before they read the shown page. A second fixture adds conflict notices, which must
 * be handed over before the store is built.
 */
#include "LibraryWindowFixture.h"
#include "ListedConflictNotices.h"
#include "library/cards/LibraryCardsView.h"
#include "library/empty/LibraryEmptyState.h"
#include "library/list/LibraryListView.h"
#include "library/stacks/LibraryStacksPane.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryCardsFadeCover.h"
#include "library/window/LibraryChromeBridge.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "model/note/NoteFolder.h"
#include "model/note/NoteLimit.h"
#include "platform/security/DeviceOwnerAuthentication.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

class LibraryWindowContentTest : public LibraryWindowFixture
{
protected:
    // The note is created first and filled through an update, text and lock together, so the store
    // never holds the text of a locked note as an unlocked one.
    QUuid addNote(const QString &text, bool locked = false)
    {
        const QUuid id = store->createNote(Rect(100, 100, 300, 300)).id;
        store->updateNote(id, true, [&](NoteRecord &note) {
            note.text = text;
            note.isLocked = locked;
        });
        return id;
    }

    // Settles twice: the first round mounts the content, the second runs whatever the change of
    // visibility scheduled.
    LibraryWindow &shownWindow()
    {
        LibraryWindow &library = makeWindow(1100, 720);
        settle();
        // The offscreen platform exposes no window: it is reported seen as a desktop would.
        library.view().windowVisibilityChanged(true);
        settle();
        return library;
    }

    // Needs a window made beforehand, since it goes through the fixture's pointer. A bare Kind
    // converts to a section; a folder needs LibrarySection::folder.
    void show(const LibrarySection &section)
    {
        window->view().selectSection(section);
        settle();
    }

    // Null when the current page is of another type, which lets a test assert that an empty state
    // is up at all.
    LibraryEmptyState *shownEmptyState() const
    {
        return qobject_cast<LibraryEmptyState *>(window->shownPage());
    }
    // isVisibleTo asks whether the button would show if the empty state did, so the answer does
    // not hang on the window being on screen. It is also false when there is no empty state, which
    // is why the tests assert shownEmptyState() before they expect false.
    bool emptyStateOffersNewNote() const
    {
        const LibraryEmptyState *state = shownEmptyState();
        return state && state->findChild<QPushButton *>(QStringLiteral("emptyStateNewNote"))
                            ->isVisibleTo(state);
    }
};

} // namespace

TEST_F(LibraryWindowContentTest, TheFirstBuildIsThePlaceholderAndTheContentFollowsNextTurn)
{
    addNote(QStringLiteral("Budget"));
    // No settle here: the content is mounted by a pass that waits in the scheduler, and settling
    // would skip the placeholder stage being checked.
    LibraryWindow &library = makeWindow(1100, 720);
    EXPECT_EQ(library.shownPage(), library.contentPlaceholder());
    EXPECT_FALSE(library.view().state().isContentMounted);
    EXPECT_FALSE(library.isVisible()) << "not shown as a placeholder";

    // A single run of the scheduler, without the event loop, is enough to swap the placeholder for
    // the cards.
    scheduler.runDue();
    EXPECT_TRUE(library.view().state().isContentMounted);
    EXPECT_EQ(library.shownPage(), &library.cardsView());
    settle();
    EXPECT_TRUE(library.isVisible());
    // 880 wide at least, and never narrower than the sidebar, its divider and the content.
    EXPECT_EQ(library.minimumSize(), QSize(LibraryWindow::mainAreaMinimumWidth, 540));

    // Hidden, it shows the placeholder again; shown, its content.
    library.view().windowVisibilityChanged(false);
    // Read without settling, so the page has to change within the visibility call itself.
    EXPECT_EQ(library.shownPage(), library.contentPlaceholder());
    library.view().windowVisibilityChanged(true);
    EXPECT_EQ(library.shownPage(), &library.cardsView());
}

TEST_F(LibraryWindowContentTest, TheLockedSectionShowsTheGateUntilTheOwnerAuthenticates)
{
    using Outcome = DeviceOwnerAuthentication::Outcome;
    addNote(QStringLiteral("Diary"), true);
    LibraryWindow &library = shownWindow();
    show(LibrarySection::Kind::locked);
    ASSERT_EQ(library.shownPage(), library.lockedSectionGate());
    EXPECT_EQ(library.view().chromeBridge().currentTitlebarInfo()->count, QStringLiteral("(1)"))
        << "counted behind the gate";

    auto *unlock = library.lockedSectionGate()->findChild<QPushButton *>();
    ASSERT_NE(unlock, nullptr);
    unlock->click();
    ASSERT_TRUE(services->ownerAuthentication.pending);
    // The exchange empties the slot before the answer is delivered, so each answer is used once
    // and the next click has to leave a new request.
    std::exchange(services->ownerAuthentication.pending, {})(Outcome::Authenticated);
    settle();
    EXPECT_TRUE(library.view().state().lockedSectionAuthenticated);
    EXPECT_EQ(library.shownPage(), &library.cardsView()) << "the locked notes, as cards";

    // Another showing of the window asks again.
    library.view().windowVisibilityChanged(false);
    // Hiding and showing drops the earlier authentication, so the gate is back although the owner
    // had been let in.
    library.view().windowVisibilityChanged(true);
    settle();
    EXPECT_EQ(library.shownPage(), library.lockedSectionGate());
    // The button found earlier is clicked again, so the gate widget has to live on while the cards
    // are shown in its place.
    unlock->click();
    std::exchange(services->ownerAuthentication.pending, {})(Outcome::Refused);
    settle();
    EXPECT_EQ(library.shownPage(), library.lockedSectionGate());
}

TEST_F(LibraryWindowContentTest, EachSectionShowsItsPaneWhateverTheViewMode)
{
    addNote(QStringLiteral("Kiwi"));
    // Seven differs from the single note in the store, so a "7" in the title bar can only be the
    // stack count.
    services->savedStackCount = 7;
    LibraryWindow &library = shownWindow();
    library.view().setViewModeRaw(QStringLiteral("graph"));
    settle();
    EXPECT_EQ(library.shownPage(), &library.cardsView()) << "no graph yet: the cards stand in";

    // The list mode is set before going to Stacks: the pane shows regardless of it, and the mode
    // is still in force when All Notes comes back below.
    library.view().setViewModeRaw(QStringLiteral("list"));
    show(LibrarySection::Kind::stacks);
    ASSERT_NE(library.stacksPane(), nullptr);
    EXPECT_EQ(library.shownPage(), library.stacksPane());
    library.view().setSearch(QStringLiteral("trip"));
    settle();
    EXPECT_EQ(library.stacksPane()->state().search(), QStringLiteral("trip"));

    // The section action's Create Stack… is the pane's: it asks for its note picker.
    library.view().triggerSectionAction();
    settle();
    ASSERT_TRUE(library.stacksPane()->state().picker());
    EXPECT_EQ(library.stacksPane()->state().picker()->destination, std::nullopt);
    // The request has been cleared by the time the picker is up, so a later render finds nothing
    // left to act on.
    EXPECT_FALSE(library.view().state().createStackRequested);
    EXPECT_EQ(library.view().chromeBridge().currentTitlebarInfo()->count, QStringLiteral("7"));

    show(LibrarySection::Kind::all);
    EXPECT_EQ(library.shownPage(), &library.listView());
    EXPECT_EQ(library.stacksPane(), nullptr) << "each showing of Stacks starts afresh";
}

TEST_F(LibraryWindowContentTest, TheEmptyStateOffersANewNoteOnlyWhereOneCanBeMadeAndShown)
{
    const NoteFolder folder = store->createFolder(QStringLiteral("Fruit"), std::nullopt);
    store->setFolderGlyphEmoji(folder.id, QStringLiteral("  \U0001F34E  b"));
    LibraryWindow &library = shownWindow();
    show(LibrarySection::folder(folder.id));
    ASSERT_NE(shownEmptyState(), nullptr);
    EXPECT_EQ(shownEmptyState()->findChild<QLabel *>(QStringLiteral("emptyStateHeader"))->text(),
              QStringLiteral("\U0001F34E"))
        << "the emoji alone";
    EXPECT_TRUE(emptyStateOffersNewNote());

    // Spaces alone are a search, and leave the button.
    library.view().setSearch(QStringLiteral("   "));
    settle();
    EXPECT_EQ(shownEmptyState()->shownSymbol(), QStringLiteral("magnifyingglass"));
    EXPECT_TRUE(emptyStateOffersNewNote());
    // With a letter among the spaces the search has real text, and the button goes; three spaces
    // alone only changed the symbol.
    library.view().setSearch(QStringLiteral(" x "));
    settle();
    EXPECT_FALSE(emptyStateOffersNewNote());

    for (const auto kind : {LibrarySection::Kind::favorites, LibrarySection::Kind::reminders,
                            LibrarySection::Kind::locked, LibrarySection::Kind::recentlyDeleted}) {
        // Set before the section is shown, because the locked section would otherwise show its
        // gate in place of the empty state.
        library.view().setLockedSectionAuthenticated(true);
        show(kind);
        ASSERT_NE(shownEmptyState(), nullptr) << int(kind);
        EXPECT_FALSE(emptyStateOffersNewNote()) << int(kind);
    }

    // A full store makes no more notes.
    for (int i = 0; i < noteLimit; ++i)
        addNote(QStringLiteral("Note %1").arg(i));
    // The added notes were put in no folder, so Fruit still has nothing to list and its empty
    // state is the page again.
    show(LibrarySection::folder(folder.id));
    ASSERT_NE(shownEmptyState(), nullptr);
    EXPECT_FALSE(emptyStateOffersNewNote());
}

TEST_F(LibraryWindowContentTest, TheListFadesInAsItsContentComesOnScreen)
{
    addNote(QStringLiteral("Kiwi"));
    // Written before the window opens, so the first content to be mounted is the list and its
    // first fade is the one measured.
    windowDefaults.setValue<QString>(LibraryViewModes::defaultsKey, QStringLiteral("list"));
    LibraryWindow &library = makeWindow(1100, 720);
    settle();
    ASSERT_EQ(library.shownPage(), &library.listView());
    const auto *cover = library.listView().findChild<LibraryCardsFadeCover *>();
    ASSERT_NE(cover, nullptr);
    EXPECT_LT(cover->opacity(), 0.5) << "the fade has only begun";
    // Settling does not move the manual clock, so the fade stands still until this line. The extra
    // 0.05 seconds takes it past its end, and the opacity is then exactly 1.
    scheduler.advanceSeconds(LibraryView::notesFadeSeconds + 0.05);
    settle();
    EXPECT_EQ(cover->opacity(), 1.0);
}

namespace {

class LibraryWindowConflictCardsTest : public LibraryWindowContentTest
{
protected:
    // Googletest constructs the fixture before it calls SetUp, and SetUp copies this pointer into
    // the store's environment. Setting it any later would leave the store without these notices.
    LibraryWindowConflictCardsTest() { conflictCopyNotices = &notices; }

    // Reads the items last given to the cards view, not its child widgets, so it tells what the
    // grid was asked to show, in that order.
    QList<QUuid> cardIDs() const
    {
        QList<QUuid> ids;
        for (const LibraryItem &item : window->cardsView().inputs().items)
            ids.append(item.id);
        return ids;
    }

    ListedConflictNotices notices;
};

} // namespace

TEST_F(LibraryWindowConflictCardsTest, TheGridFollowsTheNarrowingToConflictCopiesAndItsEnd)
{
    addNote(QStringLiteral("Plan"));
    const QUuid copy = addNote(QStringLiteral("Plan (Conflict Copy)"));
    const QUuid other = addNote(QStringLiteral("Plan (Conflict Copy) 2"));
    notices.add(copy);
    notices.add(other);
    LibraryWindow &library = shownWindow();
    ASSERT_EQ(cardIDs().size(), 3);

    // Three notes exist and two carry notices; passing those two leaves the note named Plan out.
    library.view().performConflictAction({copy, other});
    settle();
    const QList<QUuid> narrowed = cardIDs();
    // Compared as sets, since the order of the cards is not the point here.
    EXPECT_EQ(QSet<QUuid>(narrowed.cbegin(), narrowed.cend()), (QSet<QUuid>{copy, other}));

    // Sync forgets the notices: the leftover focus narrows the cards no more.
    notices.keepIDs([](const QUuid &) { return false; });
    settle();
    EXPECT_EQ(cardIDs().size(), 3);
}
