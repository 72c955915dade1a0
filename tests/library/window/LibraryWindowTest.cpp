/*
 * Runs the whole library window over a real store, kept defaults and a hand-driven clock, and
 * checks what a user would see: when it appears, which page a section shows, and what survives a
 * relaunch. Tests prepare the store and defaults first, since the window reads them as it is made,
 * then call settle so that queued layout work and the first showing take place. Time passes for
 * the window's timers by advancing the scheduler, while processEventsUntil waits for what the
 * desktop answers, such as a resize, an exposure or an activation. A relaunch is played by
 * deleting or closing the window and making another over the same defaults.
 */
#include "LibraryWindowFixture.h"
#include "LogCapture.h"
#include "RecordingLibraryServices.h"
#include "TestSupport.h"
#include "library/list/LibraryListHeader.h"
#include "library/toolbar/LibraryToolbar.h"
#include "library/toolbar/LibraryToolbarLayout.h"
#include "library/sidebar/LibrarySidebarView.h"
#include "library/sidebar/SidebarCategories.h"
#include "library/sidebar/SidebarCategoryRow.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryTopBar.h"
#include "library/window/LibraryWindow.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibrarySelection.h"
#include "model/library/LibraryWindowIdentity.h"
#include "model/note/NoteCrypto.h"
#include "model/note/NoteFolder.h"
#include "model/values/Identifier.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "store/deleted/RecentlyDeletedStore.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

class LibraryWindowTest : public LibraryWindowFixture
{};

} // namespace

TEST_F(LibraryWindowTest, ShowsOnlyOnceLaidOutForItsRealWidth)
{
    // Captures the log category in which the window reports its showing and the places of its
    // rows.
    LogCapture log("com.mirvo.app.Windows");
    LibraryWindow &library = makeWindow(1400, 800);
    EXPECT_EQ(library.objectName(), QLatin1String(LibraryWindowIdentity::objectName));
    EXPECT_EQ(library.windowTitle(), QStringLiteral("Mirvo Library"));
    EXPECT_FALSE(library.isVisible()) << "nothing is shown before the first pass";

    settle();
    ASSERT_TRUE(library.isVisible());
    EXPECT_EQ(library.view().state().toolbarLayout, LibraryToolbarLayout::forWidth(1400));
    EXPECT_EQ(log.lines().count(QStringLiteral("library window shown")), 1);
    EXPECT_TRUE(log.lines().filter(QStringLiteral("shown before")).isEmpty());

    // Once shown it stays shown, whatever comes later.
    scheduler.advanceSeconds(2);
    EXPECT_EQ(log.lines().count(QStringLiteral("library window shown")), 1);
}

// Showing has two stages: the window is made visible on a scheduler turn, and the log line follows
// only when the desktop has exposed it.
TEST_F(LibraryWindowTest, ShowsAfterTheTurnThatPlacesItAndSaysSoOnceExposed)
{
    LogCapture log("com.mirvo.app.Windows");
    LibraryWindow &library = makeWindow();
    // What the window manager posts as it opens the library: the move onto the pointer's screen.
    std::optional<bool> visibleWhenPlaced;
    scheduler.post(&library, [&] { visibleWhenPlaced = library.isVisible(); });
    // Bounded to five turns so that a window that never shows fails the assertion below and does
    // not hang the test. The loop itself pumps no Qt events, which keeps the exposure from being
    // handled here.
    for (int turn = 0; turn < 5 && !library.isVisible(); ++turn)
        scheduler.runDue();
    ASSERT_TRUE(library.isVisible());
    EXPECT_EQ(visibleWhenPlaced, false) << "placed while still hidden, so it never jumps";
    EXPECT_FALSE(log.lines().contains(QStringLiteral("library window shown")))
        << "shown() is no proof it was mapped";

    // Both queues are driven in each round: Qt's events bring the exposure, and the scheduler runs
    // work that is due because of it.
    EXPECT_TRUE(processEventsUntil([&] {
        scheduler.runDue();
        return log.lines().contains(QStringLiteral("library window shown"));
    }));
    EXPECT_TRUE(library.windowHandle()->isExposed());
    settle();
    EXPECT_EQ(log.lines().count(QStringLiteral("library window shown")), 1);
}

TEST_F(LibraryWindowTest, LogsWhereItsRowsSitNamingFoldersAndNotesByIdentifierOnly)
{
    LogCapture log("com.mirvo.app.Windows");
    const NoteFolder folder = store->createFolder(QStringLiteral("Secret Travel"), std::nullopt);
    // The note is deleted so that it appears as a row in Recently Deleted, which puts its
    // identifier in the log when that section is shown.
    deleteNoteNamed(QStringLiteral("Secret Trip"));
    const QUuid deletedID = deleted->entries().first().id;
    LibraryWindow &library = makeWindow();
    settle();
    ASSERT_TRUE(library.isVisible());
    clickSection(LibrarySection::Kind::recentlyDeleted);

    const QString prefix = QStringLiteral("library %1 ").arg(library.winId());
    // Reads the last logged place of one row. A line ending in " at 0 240 200 28" gives QRect(0,
    // 240, 200, 28); no matching line, or a tail that is not four parts, gives nothing. The last
    // line counts because a row may be logged again after it moves.
    const auto placeOf = [&](const QString &name) -> std::optional<QRect> {
        const QStringList lines = log.lines().filter(prefix + name + QStringLiteral(" at "));
        if (lines.isEmpty())
            return std::nullopt;
        const QStringList numbers = lines.last().section(QStringLiteral(" at "), -1).split(u' ');
        if (numbers.size() != 4)
            return std::nullopt;
        return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(),
                     numbers[3].toInt());
    };
    const QWidget *deletedRow = library.sidebar().rowWidget(LibrarySection::Kind::recentlyDeleted);
    // The logged place is in the window's own coordinates, so the row's corner is mapped to the
    // window before comparing.
    EXPECT_EQ(placeOf(QStringLiteral("row \"Recently Deleted\"")),
              QRect(deletedRow->mapTo(&library, QPoint(0, 0)), deletedRow->size()));
    EXPECT_TRUE(placeOf(QStringLiteral("row \"All Notes\"")));
    EXPECT_TRUE(placeOf(u"folder " + Identifier::text(folder.id)));
    EXPECT_TRUE(placeOf(u"note " + Identifier::text(deletedID)));
    // Checks the whole captured log, not just the row lines: both titles contain "Secret", so one
    // leaked name in this category fails.
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("Secret"))) << line.toStdString();
}

TEST_F(LibraryWindowTest, AToolbarThatCannotBeMeasuredShowsTheWindowASecondAfterItsFirstPass)
{
    LogCapture log("com.mirvo.app.Windows");
    LibraryWindow &library = makeWindow();
    // Hidden before the first pass, so the toolbar gives no width to lay out for and the window
    // has to fall back on its timer.
    library.toolbar().hide();
    settle();
    EXPECT_FALSE(library.isVisible());

    // 0.9 seconds is short of the fallback and 0.9 + 0.2 = 1.1 seconds is past it, which brackets
    // the one second wait.
    scheduler.advanceSeconds(0.9);
    EXPECT_FALSE(library.isVisible());
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(library.isVisible());
    EXPECT_EQ(log.lines().filter(QStringLiteral("shown before")).size(), 1);
}

// Pages are compared by pointer: returning to a section must bring back the same widget, and the
// empty state, the pane and the notes list must be different ones.
TEST_F(LibraryWindowTest, EachSectionShowsItsPage)
{
    NoteRecord note = store->createNote(Rect(100, 100, 300, 300));
    note.text = QStringLiteral("Budget");
    // The record is a copy, so the text set on it reaches the store only by putting it back.
    store->insertNote(note);
    LibraryWindow &library = makeWindow();
    settle();
    ASSERT_TRUE(library.isVisible());
    QWidget *notesList = library.shownPage();

    clickSection(LibrarySection::Kind::recentlyDeleted);
    EXPECT_EQ(library.view().state().section,
              LibrarySection(LibrarySection::Kind::recentlyDeleted));
    QWidget *empty = library.shownPage();
    EXPECT_NE(empty, notesList) << "no entries: the empty state";

    deleteNoteNamed(QStringLiteral("Trip"));
    settle();
    QWidget *pane = library.shownPage();
    EXPECT_NE(pane, empty) << "an entry arrived: the pane";
    EXPECT_NE(pane, notesList);

    // A search that lets no entry through shows the empty state again.
    library.view().setSearch(QStringLiteral("nothing like it"));
    settle();
    EXPECT_EQ(library.shownPage(), empty);

    // Cleared before the section changes, so that the search cannot decide which page All Notes
    // shows.
    library.view().setSearch({});
    clickSection(LibrarySection::Kind::all);
    EXPECT_EQ(library.shownPage(), notesList);
    EXPECT_TRUE(library.sidebar().categoryRow(QStringLiteral("all"))->isSelected());
    EXPECT_FALSE(library.sidebar().categoryRow(QStringLiteral("deleted"))->isSelected());
}

TEST_F(LibraryWindowTest, DeleteAndReturnLeftByThePaneActOnTheSelectedEntries)
{
    deleteNoteNamed(QStringLiteral("Trip"));
    deleteNoteNamed(QStringLiteral("Plan"));
    LibraryWindow &library = makeWindow();
    settle();
    clickSection(LibrarySection::Kind::recentlyDeleted);
    const QUuid one = deleted->entries().first().id;
    library.view().selection().setState({{one}, one});
    // Sends the key to whichever widget has the focus, as a keyboard would, and to the window
    // itself when none has. This way the key travels from the pane up to the window's handling.
    const auto press = [&](Qt::Key key) {
        QWidget *keys = QApplication::focusWidget();
        QTest::keyClick(keys ? keys : &library, key);
        settle();
    };

    press(Qt::Key_Delete);
    // Delete only raises the question: the entry waits in pendingPermanentDeleteIDs until it is
    // confirmed or dismissed.
    EXPECT_EQ(library.view().state().pendingPermanentDeleteIDs, QList<QUuid>{one});
    library.view().dismissPermanentDelete();
    settle();
    // The question gone, the library has the keyboard back, as the desktop gives it back.
    library.activateWindow();
    ASSERT_TRUE(processEventsUntil([&library] { return QApplication::activeWindow() == &library; }));

    press(Qt::Key_Return);
    // Return asks for a restore of the selected entry. The recorder notes the identifier without
    // braces, so the expected text is built the same way.
    EXPECT_TRUE(services->calls.contains(u"restore " + one.toString(QUuid::WithoutBraces)))
        << services->calls.join(u'\n').toStdString();
}

TEST_F(LibraryWindowTest, TheSidebarListsTheCategoriesInTheKeptOrderAndTheFolders)
{
    // The kept order names only two of the seven categories. Those come first as written, and the
    // remaining five follow in their usual order, so a stored order that is incomplete loses no
    // category.
    windowDefaults.setValue<QString>(SidebarCategories::orderDefaultsKey,
                                     QStringLiteral("recent,all"));
    const NoteFolder travel = store->createFolder(QStringLiteral("Travel"), std::nullopt);
    LibraryWindow &library = makeWindow();
    settle();

    QStringList ids;
    for (const SidebarCategoryRow *row : library.sidebar().categoryRows())
        ids.append(row->categoryID());
    EXPECT_EQ(ids, (QStringList{"recent", "all", "favorites", "stacks", "reminders", "locked",
                                "deleted"}));
    EXPECT_NE(library.sidebar().rowWidget(LibrarySection::folder(travel.id)), nullptr);

    // A choice in the sidebar is the section the window shows.
    clickSection(LibrarySection::Kind::favorites);
    EXPECT_EQ(library.view().state().section, LibrarySection(LibrarySection::Kind::favorites));
}

TEST_F(LibraryWindowTest, AClickOnTheTitleOffersEverySectionUnfiledAndArchivedToo)
{
    LibraryWindow &library = makeWindow();
    settle();
    // Emits the title's signal directly, then looks for a visible QMenu among the top-level
    // widgets, because the signal returns no menu.
    const auto openMenu = [&]() -> QMenu * {
        Q_EMIT library.topBar().titleClicked();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible())
                return menu;
        }
        return nullptr;
    };
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QStringList rows;
    // A star marks the checked row, so a single comparison covers the order, the texts and the
    // current section.
    for (const QAction *row : menu->actions())
        rows << row->text() + (row->isChecked() ? QStringLiteral("*") : QString());
    EXPECT_EQ(rows, (QStringList{"All Notes*", "Favorites", "Stacks", "Reminders", "Locked",
                                 "Recently Edited", "Unfiled", "Archived", "Recently Deleted"}));
    // Counted from zero, row 6 is Unfiled. Triggering an action in code does not close its menu,
    // so it is closed by hand.
    menu->actions().at(6)->trigger();
    menu->close();
    settle();
    EXPECT_EQ(library.view().state().section, LibrarySection(LibrarySection::Kind::unfiled));
}

// First checks the opening size for several kept values, then resizes a shown window and follows
// the new size through the defaults into the next window.
TEST_F(LibraryWindowTest, KeepsItsSizeAcrossLaunches)
{
    struct Case
    {
        const char *what;
        int keptWidth, keptHeight;
        QSize opened;
    };
    const Case cases[] = {
        {"nothing kept", 0, 0, QSize(LibraryWindow::defaultWidth, LibraryWindow::defaultHeight)},
        {"a kept size", 1250, 760, QSize(1250, 760)},
        {"below the minimum", 500, 300,
         QSize(LibraryWindow::mainAreaMinimumWidth, LibraryWindow::minimumHeight)},
    };
    for (const Case &c : cases) {
        // Removes what the previous case kept; otherwise "nothing kept" could not be told from a
        // leftover size.
        windowDefaults.remove(LibraryWindow::widthDefaultsKey);
        windowDefaults.remove(LibraryWindow::heightDefaultsKey);
        EXPECT_EQ(makeWindow(c.keptWidth, c.keptHeight).size(), c.opened) << c.what;
        delete window;
    }

    LibraryWindow &library = makeWindow();
    settle();
    ASSERT_TRUE(library.isVisible());
    library.resize(1200, 800);
    // A desktop may apply a resize later, and the quiet time has to start from the resize that
    // really arrived.
    ASSERT_TRUE(processEventsUntil([&] { return library.size() == QSize(1200, 800); }));
    // The size is stored once the window has been still for this long, not on each step of a drag.
    scheduler.advanceSeconds(LibraryWindow::liveResizeQuietSeconds);
    EXPECT_EQ(windowDefaults.value<int>(LibraryWindow::widthDefaultsKey), 1200);
    EXPECT_EQ(windowDefaults.value<int>(LibraryWindow::heightDefaultsKey), 800);
    library.close(); // deletes it
    ASSERT_TRUE(processEventsUntil([&] { return window.isNull(); }));
    // Made without a size, so the 1200 by 800 can only come from the defaults written above.
    EXPECT_EQ(makeWindow().size(), QSize(1200, 800));
}

TEST_F(LibraryWindowTest, KeepsTheViewModeAndTheSortsAcrossLaunches)
{
    windowDefaults.setValue<QString>("libraryViewMode", QStringLiteral("list"));
    windowDefaults.setValue<QString>("librarySortKey", QStringLiteral("title"));
    windowDefaults.setValue<QString>("libraryStacksSort", QStringLiteral("count"));
    LibraryWindow &library = makeWindow();
    // The values are read while the window is made, so no settle is needed before checking them.
    EXPECT_EQ(library.view().state().viewModeRaw, QStringLiteral("list"));
    EXPECT_EQ(library.view().state().sortKeyRaw, QStringLiteral("title"));
    EXPECT_EQ(library.view().state().stackSort, QStringLiteral("count"));

    library.view().setViewMode(LibraryViewMode::cards);
    library.view().setSortKeyRaw(QStringLiteral("modified"));
    // Choices are written to the defaults at once, without waiting for the window to close.
    EXPECT_EQ(windowDefaults.value<QString>("libraryViewMode"), QStringLiteral("cards"));
    EXPECT_EQ(windowDefaults.value<QString>("librarySortKey"), QStringLiteral("modified"));

    // A mode this version does not know shows the cards and stays stored for the version
    // that wrote it.
    delete window;
    windowDefaults.setValue<QString>("libraryViewMode", QStringLiteral("timeline"));
    LibraryWindow &reopened = makeWindow();
    settle();
    EXPECT_EQ(reopened.view().state().effectiveViewMode(), LibraryViewMode::cards);
    // Another setting is changed on purpose: storing the sort must not write the fallback "cards"
    // over the unknown "timeline".
    reopened.view().setSortKeyRaw(QStringLiteral("title"));
    EXPECT_EQ(windowDefaults.value<QString>("libraryViewMode"), QStringLiteral("timeline"));
}

TEST_F(LibraryWindowTest, ClickingTheActiveColumnAgainReversesTheList)
{
    // Added in neither ascending nor descending order, so an unsorted list cannot pass for either
    // direction.
    for (const char *title : {"Bravo", "Alpha", "Charlie"}) {
        const QUuid id = store->createNote(Rect(100, 100, 300, 300)).id;
        store->updateNote(id, true, [title](NoteRecord &note) {
            note.title = note.text = QString::fromLatin1(title);
        });
    }
    windowDefaults.setValue<QString>("libraryViewMode", QStringLiteral("list"));
    LibraryWindow &library = makeWindow();
    settle();
    auto *header = library.findChild<LibraryListHeader *>();
    ASSERT_NE(header, nullptr);
    // Reads the items from the view after filtering and sorting, which is the order the list
    // presents.
    const auto listedTitles = [&] {
        QStringList titles;
        for (const LibraryItem &item : library.view().sectionItems())
            titles << item.title;
        return titles;
    };

    const QStringList upwards{"Alpha", "Bravo", "Charlie"};
    const QStringList downwards{"Charlie", "Bravo", "Alpha"};
    // Three activations of the same column: the first sorts upwards, the second turns the list
    // round, the third turns it back. Checking after each one shows that the direction alternates
    // and does not stick.
    for (const QStringList &expected : {upwards, downwards, upwards}) {
        header->activateColumn(LibrarySortKey::title);
        settle();
        EXPECT_EQ(library.view().state().sortKeyRaw, QStringLiteral("title"));
        EXPECT_EQ(listedTitles(), expected);
        // The header and the view each report an order; the arrow would point the wrong way if
        // only one of them changed.
        EXPECT_EQ(header->sortOrder(), library.view().state().tableSort) << "the header agrees";
    }
    EXPECT_EQ(windowDefaults.value<QString>("librarySortKey"), QStringLiteral("title"));
}

// Each resize starts the quiet time anew. When the first check is made, 0.2 seconds have passed
// since the resize to 1000 but only 0.1 since the one to 990, so the toolbar keeps its old layout.
// Another 0.06 makes 0.16 seconds of stillness, which is enough.
TEST_F(LibraryWindowTest, ALiveResizeChangesTheToolbarOnlyOnceItStops)
{
    LibraryWindow &library = makeWindow(1400, 800);
    settle();
    ASSERT_TRUE(library.isVisible());
    const LibraryToolbarLayout regular = LibraryToolbarLayout::forWidth(1400);
    ASSERT_EQ(library.view().state().toolbarLayout, regular);

    library.resize(1000, 800);
    ASSERT_TRUE(processEventsUntil([&] { return library.width() == 1000; }));
    scheduler.advanceSeconds(0.1);
    library.resize(990, 800);
    ASSERT_TRUE(processEventsUntil([&] { return library.width() == 990; }));
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(library.view().state().toolbarLayout, regular) << "still resizing";

    scheduler.advanceSeconds(0.06);
    // The layout is taken from the last width, 990; the intermediate 1000 is never applied.
    EXPECT_EQ(library.view().state().toolbarLayout, LibraryToolbarLayout::forWidth(990));
}
