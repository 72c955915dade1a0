/*
 * Runs a whole library window and checks how its cards, list, drag controller and overlay follow
 * the view and the store. Changes go into the store, the view or the services, and settle() lets
 * them reach the widgets before anything is read back. What the grid shows is mostly read from the
 * cards view's inputs, the values the window last handed to it. Time moves only when a test
 * advances the scheduler, which decides the order by edit time, the wait before previews are
 * rebuilt, and the fade.
 */
#include "LibraryWindowFixture.h"
#include "LogCapture.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardsView.h"
#include "library/stacks/LibraryStacksPane.h"
#include "library/empty/LibraryEmptyState.h"
#include "library/list/LibraryListRow.h"
#include "library/list/LibraryListView.h"
#include "library/notecard/LibraryNoteCard.h"
#include "library/view/LibraryView.h"
#include "library/window/DraggedCardOverlay.h"
#include "library/window/LibraryCardsFadeCover.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibrarySelection.h"
#include "model/note/NoteFolder.h"
#include "model/previews/NotePreview.h"
#include "model/values/Identifier.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/InlineTitleEditor.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>

namespace {

class LibraryWindowCardsTest : public LibraryWindowFixture
{
protected:
    // Creates the note through the store and then writes the same string as title and text. The
    // edit time comes from the scheduler's clock, so tests that rely on the order advance it
    // between notes.
    QUuid addNote(const QString &title)
    {
        const QUuid id = store->createNote(Rect(100, 100, 300, 300)).id;
        store->updateNote(id, true, [&title](NoteRecord &note) { note.title = note.text = title; });
        return id;
    }

    // Settles once to get the window up and again after reporting it visible, because being seen
    // sets off further work, such as building previews.
    LibraryWindow &shownWindow()
    {
        LibraryWindow &library = makeWindow(1100, 720);
        settle();
        EXPECT_TRUE(library.isVisible());
        // The offscreen platform exposes no window: it is reported seen as a desktop would.
        library.view().windowVisibilityChanged(true);
        settle();
        return library;
    }

    static QList<QUuid> idsOf(const QList<LibraryItem> &items)
    {
        QList<QUuid> ids;
        for (const LibraryItem &item : items)
            ids.append(item.id);
        return ids;
    }

    // The widget's rectangle in the coordinates of its window, the same ones the drag controller
    // uses for its frames.
    static QRect placeOf(const QWidget &widget)
    {
        return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    }
};

TEST_F(LibraryWindowCardsTest, CardsShowInCardsModeAndTheListOtherwise)
{
    enum class Page { cards, list, stacks, empty };
    struct Case
    {
        const char *viewMode;
        LibrarySection::Kind section;
        Page page;
    };
    // The section can outweigh the view mode: Stacks has its own pane even under list, and a
    // section with nothing in it shows the empty page even under cards.
    const Case cases[] = {
        {"cards", LibrarySection::Kind::all, Page::cards},
        {"list", LibrarySection::Kind::all, Page::list},
        {"graph", LibrarySection::Kind::all, Page::cards}, // no graph yet: the cards stand in
        {"timeline", LibrarySection::Kind::favorites, Page::cards},
        {"list", LibrarySection::Kind::stacks, Page::stacks}, // the stacks' own pane
        {"cards", LibrarySection::Kind::recentlyDeleted, Page::empty},
    };
    // Pinned so that Favorites has something to show; without it the timeline case would land on
    // the empty page.
    const QUuid favorite = addNote(QStringLiteral("Kiwi"));
    store->updateNote(favorite, true, [](NoteRecord &note) { note.isPinned = true; });
    LibraryWindow &library = shownWindow();
    for (const Case &test : cases) {
        library.view().setViewModeRaw(QString::fromLatin1(test.viewMode));
        library.view().selectSection(LibrarySection(test.section));
        settle();
        const QWidget *shown = library.shownPage();
        // Names the case by view mode and section number, since the loop has no other trace of
        // where it failed.
        const std::string what =
            std::string(test.viewMode) + " " + std::to_string(int(test.section));
        switch (test.page) {
        case Page::cards:
            EXPECT_EQ(shown, &library.cardsView()) << what;
            break;
        case Page::list:
            EXPECT_EQ(shown, &library.listView()) << what;
            break;
        case Page::stacks:
            EXPECT_EQ(shown, library.stacksPane()) << what;
            break;
        case Page::empty:
            EXPECT_NE(qobject_cast<const LibraryEmptyState *>(shown), nullptr) << what;
            break;
        }
    }
}

TEST_F(LibraryWindowCardsTest, TheGridIsHandedTheSectionAsTheViewShowsIt)
{
    const NoteFolder folder = store->createFolder(QStringLiteral("Work"), std::nullopt);
    const QUuid kiwi = addNote(QStringLiteral("Alpha kiwi"));
    const QUuid other = addNote(QStringLiteral("Bravo"));
    store->addNotesToFolder({kiwi, other}, folder.id);
    LibraryWindow &library = shownWindow();
    LibraryView &view = library.view();
    // A reference and not a copy, so each check below reads what the grid was handed last.
    const LibraryCardsView::Inputs &inputs = library.cardsView().inputs();

    view.selectSection(LibrarySection::folder(folder.id));
    view.setSortKeyRaw(QStringLiteral("title"));
    view.setSearch(QStringLiteral(" kiwi\n"));
    settle();
    EXPECT_EQ(idsOf(inputs.items), QList<QUuid>{kiwi});
    // The query reaches the grid trimmed, without the space and the line break typed around it.
    EXPECT_EQ(inputs.searchQuery, QStringLiteral("kiwi"));
    EXPECT_EQ(inputs.section, LibrarySection::folder(folder.id));
    EXPECT_EQ(inputs.pageToken, QStringLiteral("title"));
    EXPECT_FALSE(inputs.canReorder) << "a search narrows the folder";
    EXPECT_FALSE(inputs.showReminderCaption);

    view.setSearch(QString());
    view.setSelectMode(true);
    settle();
    // With the search gone the whole folder is back, in the view's own order: Alpha kiwi before
    // Bravo.
    EXPECT_EQ(idsOf(inputs.items), idsOf(view.sectionItems()));
    EXPECT_EQ(idsOf(inputs.items), (QList<QUuid>{kiwi, other}));
    EXPECT_TRUE(inputs.canReorder);
    EXPECT_TRUE(inputs.selectMode);

    view.selectSection(LibrarySection(LibrarySection::Kind::reminders));
    settle();
    EXPECT_TRUE(inputs.showReminderCaption);
    // The same sort allowed reordering in the folder, so it is the section that rules it out here.
    EXPECT_FALSE(inputs.canReorder);
}

TEST_F(LibraryWindowCardsTest, AnEditedCardKeepsItsPlaceUntilANoteComesOrGoes)
{
    const QUuid first = addNote(QStringLiteral("One"));
    // Each step gives the notes different edit times; with equal ones the order by latest edit
    // would be undecided.
    scheduler.advanceSeconds(1);
    const QUuid second = addNote(QStringLiteral("Two"));
    scheduler.advanceSeconds(1);
    const QUuid third = addNote(QStringLiteral("Three"));
    scheduler.advanceSeconds(1);
    LibraryWindow &library = shownWindow();
    const LibraryCardsView::Inputs &inputs = library.cardsView().inputs();
    ASSERT_EQ(idsOf(inputs.items), (QList<QUuid>{third, second, first}));

    store->updateNote(first, true, [](NoteRecord &note) { note.text += u'!'; });
    settle();
    // The view holds the place too, not just the grid: the first note now has the latest edit but
    // does not move up.
    EXPECT_EQ(idsOf(library.view().sectionItems()).first(), third);
    EXPECT_EQ(idsOf(inputs.items), (QList<QUuid>{third, second, first}));

    scheduler.advanceSeconds(1);
    const QUuid fourth = addNote(QStringLiteral("Four"));
    settle();
    // The arrival of a note sorts the list anew, and the held-back edit counts now: first was
    // edited after third was made, so it comes right behind fourth.
    EXPECT_EQ(idsOf(inputs.items), (QList<QUuid>{fourth, first, third, second}));
}

TEST_F(LibraryWindowCardsTest, WhileANoteWindowIsDraggedOnTheDesktopTheCardsHoldStill)
{
    const QUuid first = addNote(QStringLiteral("One"));
    LibraryWindow &library = shownWindow();
    const LibraryCardsView::Inputs &inputs = library.cardsView().inputs();
    ASSERT_EQ(idsOf(inputs.items), QList<QUuid>{first});

    services->setDesktopDragActive(true);
    scheduler.advanceSeconds(1);
    const QUuid second = addNote(QStringLiteral("Two"));
    // One note is added and one deleted during the drag, so both kinds of change are held back.
    // The grid goes on listing a note the store no longer has.
    store->deleteNote(first, false);
    settle();
    EXPECT_EQ(idsOf(inputs.items), QList<QUuid>{first}) << "nothing comes or goes";

    services->setDesktopDragActive(false);
    settle();
    // When the drag ends the grid catches up with both changes in one go.
    EXPECT_EQ(idsOf(inputs.items), QList<QUuid>{second});
}

TEST_F(LibraryWindowCardsTest, ARowDroppedInTheListIsKeptAsTheOrderOfAllNotes)
{
    const QUuid first = addNote(QStringLiteral("One"));
    scheduler.advanceSeconds(1);
    const QUuid second = addNote(QStringLiteral("Two"));
    LibraryWindow &library = shownWindow();
    library.view().setViewMode(LibraryViewMode::list);
    settle();
    // Looks for the row by its note, and takes a visible one, since the drop has to land on a row
    // that is on screen.
    LibraryListRow *target = nullptr;
    for (LibraryListRow *row : library.listView().findChildren<LibraryListRow *>()) {
        if (row->inputs().item.id == second && row->isVisible())
            target = row;
    }
    ASSERT_TRUE(target);
    QMimeData data;
    // The dragged notes travel as plain text: a prefix followed by the ID without braces.
    data.setText(QStringLiteral("notes:") + first.toString(QUuid::WithoutBraces));
    const QPoint at(100, 10);
    // Enter, move and drop are sent in the order Qt delivers them in a real drag, all at the same
    // point near the top of the row.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    settle();

    // By latest edit the list was second, first. Dropping first near the top of second's row puts
    // it before that row, and the new order is stored for All.
    EXPECT_EQ(store->preferences().folderNoteOrders.value(QStringLiteral("__all__")),
              (QList<QUuid>{first, second}));
    // The sort switches to manual as well; otherwise the stored order would not show in the list.
    EXPECT_EQ(library.view().state().sortKeyRaw, QStringLiteral("manual"));
    EXPECT_EQ(idsOf(library.view().sectionItems()), (QList<QUuid>{first, second}));
}

TEST_F(LibraryWindowCardsTest, ClosingTheWindowKeepsTheTitleTypedIntoACard)
{
    const QUuid note = addNote(QStringLiteral("Paris"));
    LibraryWindow &library = shownWindow();
    LibraryNoteCard *card = library.cardsView().card(note);
    ASSERT_NE(card, nullptr);
    card->beginTitleRename();
    // Gives the rename time to put its editor in place before the card is searched for it.
    settle();
    auto *field = card->findChild<InlineTitleEditor *>();
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("Lisbon"));

    // Neither Return nor a change of focus has confirmed the title, so closing the window has to
    // save it.
    library.close();
    EXPECT_EQ(store->noteByID(note)->title, QStringLiteral("Lisbon"));
}

TEST_F(LibraryWindowCardsTest, PreviewsAreBuiltAgainForChangedNotesNotForAChangedSelection)
{
    const QUuid note = addNote(QStringLiteral("Alpha"));
    // Replaces what the services would answer for the note from now on. The window does not learn
    // of it until it asks again.
    const auto previewSaying = [&](const QString &text) {
        NotePreview preview;
        preview.id = note;
        preview.bodyPreview = text;
        services->previews.insert(note, preview);
    };
    // Reads the preview from what the grid was handed, not from the services, so the two can
    // differ.
    const auto shownPreview = [&](LibraryWindow &library) {
        const QList<LibraryItem> &items = library.cardsView().inputs().items;
        return items.isEmpty() ? std::nullopt : items.first().structuredBodyPreview;
    };
    previewSaying(QStringLiteral("First"));
    LibraryWindow &library = shownWindow();
    ASSERT_EQ(shownPreview(library), QStringLiteral("First"));

    // What the manager would answer now is asked for only once the notes change.
    previewSaying(QStringLiteral("Second"));
    library.view().selection().setState({{note}, note});
    settle();
    // Settling after a change of selection asks for no new preview, so the old text is still
    // there.
    EXPECT_EQ(shownPreview(library), QStringLiteral("First"));
    scheduler.advanceSeconds(0.05); // the edit stamps a later time
    settle();
    store->updateNote(note, true, [](NoteRecord &record) { record.title = QStringLiteral("A"); });
    settle();
    EXPECT_EQ(shownPreview(library), QStringLiteral("First")) << "a burst of edits is awaited";
    // The rebuild waits for the edits to pause. Settling alone was not enough, and 0.15 seconds
    // more is.
    scheduler.advanceSeconds(0.15);
    settle();
    EXPECT_EQ(shownPreview(library), QStringLiteral("Second"));
}

TEST_F(LibraryWindowCardsTest, CardsWithoutPreviewsFadeInUnlessMotionIsReduced)
{
    addNote(QStringLiteral("Alpha"));
    const auto opacityOf = [](LibraryWindow &library) {
        const auto *cover = library.cardsView().findChild<LibraryCardsFadeCover *>();
        return cover ? cover->opacity() : -1.0;
    };
    // Both settings run in one test, each with a window of its own, because the fade belongs to
    // the first showing of the cards.
    for (const bool reduceMotion : {false, true}) {
        AccessibilitySettings::setReduceMotion(reduceMotion);
        LibraryWindow &library = shownWindow();
        if (reduceMotion) {
            EXPECT_EQ(opacityOf(library), 1.0);
        } else {
            EXPECT_LT(opacityOf(library), 0.5) << "the fade has only begun";
            // A little more than the full length of the fade, so that it has surely ended.
            scheduler.advanceSeconds(LibraryView::notesFadeSeconds + 0.05);
            settle();
            EXPECT_EQ(opacityOf(library), 1.0);
        }
        // The next round needs a newly opened window; one that was already shown would have its
        // fade behind it.
        delete window;
    }
    // The setting is not tied to the window and would otherwise stay on for the tests that follow.
    AccessibilitySettings::setReduceMotion(false);
}

TEST_F(LibraryWindowCardsTest, ADragFindsTheSidebarsDropRowsAndTheImageCoversTheWindow)
{
    const NoteFolder folder = store->createFolder(QStringLiteral("Work"), std::nullopt);
    const QUuid note = addNote(QStringLiteral("Alpha"));
    LibraryWindow &library = shownWindow();
    LibraryCardDragController &drag = library.cardDragController();

    // The frames are asked for while the drag is running, so they are checked before endDrag.
    drag.beginDrag(note, {});
    const QWidget *stacksRow = library.sidebar().rowWidget(LibrarySection::Kind::stacks);
    const QWidget *folderRow = library.sidebar().rowWidget(LibrarySection::folder(folder.id));
    ASSERT_TRUE(stacksRow && folderRow);
    // These are the only two drop targets expected, with Stacks before the folder. The list is
    // compared as a whole, so a further row or another order fails.
    const QList<LibraryFolderFrame> expected{
        {LibrarySection(LibrarySection::Kind::stacks), Rect::from(placeOf(*stacksRow))},
        {LibrarySection::folder(folder.id), Rect::from(placeOf(*folderRow))},
    };
    EXPECT_EQ(drag.folderFrames(), expected);
    EXPECT_EQ(drag.sidebarFrame(), Rect::from(placeOf(library.sidebar())));
    // The middle of the folder's row in window coordinates must be found as a drop on that folder.
    const QPoint onFolder = placeOf(*folderRow).center();
    EXPECT_EQ(drag.hitTest(Point(onFolder.x(), onFolder.y())),
              CardDropHit::onFolder(LibrarySection::folder(folder.id)));
    drag.endDrag();

    const auto *overlay = library.findChild<DraggedCardOverlay *>();
    ASSERT_NE(overlay, nullptr);
    // The overlay spans the whole window and not just the grid, so a dragged card can be drawn
    // over the sidebar too.
    EXPECT_EQ(overlay->geometry(), library.rect());
    EXPECT_EQ(drag.topChromeInset(), 0) << "the top bar stands above the grid, not over it";
}

// Needs the grid's cards and the slots it reports.
TEST_F(LibraryWindowCardsTest, CardsAreLoggedAtTheirSlotsByIdentifierOnlyAndAgainOnceMoved)
{
    LogCapture log("com.mirvo.app.Windows");
    // The titles share one telling word, so the last loop can notice a title in any captured line.
    const QList<QUuid> notes{addNote(QStringLiteral("Secret one")),
                             addNote(QStringLiteral("Secret two")),
                             addNote(QStringLiteral("Secret three"))};
    LibraryWindow &library = shownWindow();
    LibraryCardDragController &drag = library.cardDragController();
    // The window's ID is part of the prefix, so lines about another window are not counted.
    const QString prefix = QStringLiteral("library %1 card ").arg(library.winId());
    // Finds the latest line for a note and reads the four numbers after " at " as x, y, width and
    // height: "10 20 200 150" gives a rectangle at (10, 20), 200 wide and 150 high. Earlier places
    // stay in the log, hence the last line; a note not yet logged gives nullopt.
    const auto lastPlace = [&](const QUuid &id) -> std::optional<QRect> {
        const QStringList lines =
            log.lines().filter(prefix + Identifier::text(id) + QStringLiteral(" at "));
        if (lines.isEmpty())
            return std::nullopt;
        const QStringList numbers = lines.last().section(QStringLiteral(" at "), -1).split(u' ');
        return QRect(numbers.value(0).toInt(), numbers.value(1).toInt(), numbers.value(2).toInt(),
                     numbers.value(3).toInt());
    };
    // Moves the time on with each try, as the cards are logged by scheduled work. It holds once
    // every note has a frame and its last logged place equals that frame rounded to whole pixels.
    const auto loggedAtSlots = [&] {
        scheduler.advanceSeconds(0.1);
        return std::ranges::all_of(notes, [&](const QUuid &id) {
            return drag.cardFrames().contains(id) &&
                   lastPlace(id) == drag.cardFrames().value(id).toQRectF().toRect();
        });
    };
    ASSERT_TRUE(processEventsUntil(loggedAtSlots)) << log.lines().join(u'\n').toStdString();

    // The first card dropped on the last lands after it, in the last one's slot.
    const QList<QUuid> shown = idsOf(library.view().sectionItems());
    // Read before the move, because afterwards the last line for that note gives its new place.
    const std::optional<QRect> lastSlot = lastPlace(shown.last());
    library.view().moveCards({shown.first()}, shown.first(), shown.last());
    EXPECT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(0.1);
        return lastPlace(shown.first()) == lastSlot;
    })) << "the moved card is logged anew";
    // The other cards shift as well, so they too must have been logged again at their new slots.
    EXPECT_TRUE(loggedAtSlots());
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("Secret"))) << line.toStdString();
}

} // namespace
