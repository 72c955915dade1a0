/*
 * Drives the library view through its key handlers and its search text, then looks at the
 * selection, the view state and the calls recorded by the fake services. Escape and Return are
 * called directly and report whether they took the key. Search announcements wait on a scheduler
 * that the test moves forward by hand, so the timing is exact and nothing really sleeps. Recorded
 * calls pile up over a test, so they are cleared before each new expectation.
 */
#include "LibraryViewFixture.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

namespace {

// Alpha, Bravo, Charlie listed by title.
class LibraryViewKeysTest : public LibraryViewFixture
{
protected:
    QUuid a, b, c;

    void SetUp() override
    {
        // An override replaces the base set-up, so it has to be called by hand, and before any
        // notes are added.
        LibraryViewFixture::SetUp();
        std::tie(a, b, c) = addAlphaBravoCharlie();
    }

    // Keeps the recorded calls that contain the word, in the order they were made.
    QStringList announcements() const { return services->calls.filter(QStringLiteral("announce")); }
};

TEST_F(LibraryViewKeysTest, EscapeEndsSelectModeElseDeselectsElseLetsTheKeyThrough)
{
    struct Case
    {
        const char *name;
        bool selectMode;
        QList<QUuid> selected;
        bool taken;
    };
    // The order of precedence: select mode is left first, even with nothing selected, then a plain
    // selection is cleared. With neither, the key is reported as not taken, so that others can
    // handle it.
    const Case cases[] = {
        {"select mode with two selected", true, {a, b}, true},
        {"select mode, nothing selected", true, {}, true},
        {"a plain selection", false, {c}, true},
        {"nothing to leave", false, {}, false},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        view->setSelectMode(test.selectMode);
        select(test.selected);
        EXPECT_EQ(view->handleEscapeKey(), test.taken);
        EXPECT_FALSE(view->state().selectMode);
        EXPECT_TRUE(selection.selection().isEmpty());
    }

    // A text field editing keeps Escape for itself.
    select({a});
    QWidget window;
    auto *field = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    field->setFocus();
    // Focus arrives through the event loop. Without the wait, the field might not have it yet and
    // Escape would clear the selection instead.
    ASSERT_TRUE(processEventsUntil([field] { return QApplication::focusWidget() == field; }));
    EXPECT_FALSE(view->handleEscapeKey());
    EXPECT_EQ(selection.selection(), QSet<QUuid>{a});
}

TEST_F(LibraryViewKeysTest, ReturnRestoresInRecentlyDeletedAndOpensNothing)
{
    NoteRecord first;
    first.id = Identifier::make();
    NoteRecord second;
    second.id = Identifier::make();
    ASSERT_TRUE(deleted->moveIn(first, Date(nowSeconds - 20)));
    ASSERT_TRUE(deleted->moveIn(second, Date(nowSeconds - 10)));
    view->selectSection(LibrarySection(LibrarySection::Kind::recentlyDeleted));
    select({first.id, second.id});
    EXPECT_TRUE(view->handleOpenKey());
    // One restore for each selected note, not one for the key press.
    EXPECT_EQ(calls().filter(QStringLiteral("restore")).size(), 2);
    EXPECT_TRUE(calls().filter(QStringLiteral("open")).isEmpty());
}

TEST_F(LibraryViewKeysTest, TheSearchCountIsToldOncePerPauseAndOnlyToAListeningScreenReader)
{
    view->windowVisibilityChanged(true);
    services->screenReaderActive = true;

    // Three keystrokes: the wait starts again with each, and the count after the last is told.
    view->setSearch(QStringLiteral("a"));
    scheduler.advanceSeconds(0.3);
    view->setSearch(QStringLiteral("al"));
    scheduler.advanceSeconds(0.3);
    view->setSearch(QStringLiteral("alp"));
    // The first keystroke is over a second old by now, but only the time since the last counts:
    // silent at 0.44 seconds, told at 0.45. Only Alpha contains "alp", hence one note.
    scheduler.advanceSeconds(0.44);
    EXPECT_TRUE(announcements().isEmpty());
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(announcements(), QStringList{QStringLiteral("announce 1 note")});

    struct Case
    {
        const char *search;
        QStringList told;
    };
    // No match is still announced, but a search of nothing but white space is treated like an
    // empty one and stays silent.
    const Case cases[] = {
        {"r", {QStringLiteral("announce 2 notes")}}, // Bravo, Charlie
        {"zzz", {QStringLiteral("announce No notes found")}},
        {"  \n", {}},
        {"", {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.search);
        services->calls.clear();
        view->setSearch(QString::fromLatin1(test.search));
        scheduler.advanceSeconds(0.5);
        EXPECT_EQ(announcements(), test.told);
    }

    // Recently Deleted counts its entries, not the store's notes.
    NoteRecord gone;
    gone.id = Identifier::make();
    // Alpha in the store matches "alp" as well, so counting both places would announce 2 notes.
    gone.title = QStringLiteral("Alpine");
    ASSERT_TRUE(deleted->moveIn(gone, Date(nowSeconds)));
    view->selectSection(LibrarySection(LibrarySection::Kind::recentlyDeleted));
    services->calls.clear();
    view->setSearch(QStringLiteral("alp"));
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(announcements(), QStringList{QStringLiteral("announce 1 note")});

    // No screen reader, or a hidden window: nothing is scheduled.
    services->screenReaderActive = false;
    services->calls.clear();
    view->setSearch(QStringLiteral("al"));
    // Switched on again so that the hidden window alone has to keep the next search silent.
    services->screenReaderActive = true;
    view->windowVisibilityChanged(false);
    view->setSearch(QStringLiteral("a"));
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(announcements().isEmpty());
}

TEST_F(LibraryViewKeysTest, TypingEndsAConflictNarrowingAndClearsTheSelection)
{
    view->showConflictCopies({*store->noteByID(a), *store->noteByID(b)});
    ASSERT_TRUE(view->state().conflictFocusIDs);
    // Selected after the narrowing is in place, so that the search has both to undo.
    select({a});
    view->setSearch(QStringLiteral("b"));
    EXPECT_FALSE(view->state().conflictFocusIDs);
    EXPECT_TRUE(selection.selection().isEmpty());
}

} // namespace
