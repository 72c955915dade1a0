/*
 * Drives the one action a library section offers and checks what it leads to. In most cases the
 * action does no work itself: it raises a flag in the view state, a question box appears for the
 * flag, and the button clicked decides whether the services are called. Opening a folder's notes
 * goes to the services at once, and creating a stack raises a flag without a box. Tests follow
 * that path by reading the flags, the box on show and services->calls, the log of requests made.
 * After a question is answered, its flag must be down again.
 */
#include "LibraryQuestionsFixture.h"

using namespace Qt::StringLiterals;
using SectionKind = LibrarySection::Kind;

namespace {

class LibraryViewSectionActionsTest : public LibraryQuestionsFixture
{};

// What the section action left raised in the view.
QStringList raisedFlags(const LibraryViewState &state)
{
    // Flags are appended in a fixed order and compared as a whole list, so a flag raised by
    // mistake fails a test as surely as a missing one.
    QStringList raised;
    if (state.showingRemoveAllFavorites)
        raised << u"favorites"_s;
    if (state.showingRemoveAllReminders)
        raised << u"reminders"_s;
    if (state.showingEmptyRecentlyDeleted)
        raised << u"emptyRecentlyDeleted"_s;
    if (state.createStackRequested)
        raised << u"createStack"_s;
    return raised;
}

} // namespace

// The action may ask but not act: for each section the service log stays empty and the kept note
// stays in the store.
TEST_F(LibraryViewSectionActionsTest, EachSectionRaisesItsOwnQuestionAndNeverActsByItself)
{
    const NoteRecord kept = addNote(u"kept"_s);
    deleteNote(addNote(u"gone"_s).id);
    // Without these the favorites and reminders actions would be disabled and raise nothing. The
    // deleted note does the same for Recently Deleted.
    services->hasFavorites = true;
    services->hasReminders = true;
    const struct
    {
        SectionKind kind;
        QStringList raised;
    } cases[] = {
        {SectionKind::favorites, {u"favorites"_s}},
        {SectionKind::reminders, {u"reminders"_s}},
        {SectionKind::recentlyDeleted, {u"emptyRecentlyDeleted"_s}},
        {SectionKind::stacks, {u"createStack"_s}},
        {SectionKind::all, {}},
        {SectionKind::locked, {}},
        {SectionKind::recentlyEdited, {}},
        {SectionKind::archived, {}},
        {SectionKind::unfiled, {}},
    };
    for (const auto &row : cases) {
        // Names the section in failure messages, since the rows share the same assertions.
        SCOPED_TRACE(int(row.kind));
        LibraryView &library = showSection(LibrarySection(row.kind));
        library.triggerSectionAction();
        EXPECT_EQ(raisedFlags(library.state()), row.raised);
        EXPECT_TRUE(services->calls.isEmpty()) << services->calls.join(u"; ").toStdString();
        EXPECT_TRUE(store->noteByID(kept.id).has_value());
    }
    // Checked after the loop, so it covers the Recently Deleted row too: asking about emptying has
    // not removed the entry.
    EXPECT_EQ(deleted->entries().size(), 1);
}

TEST_F(LibraryViewSectionActionsTest, ADisabledSectionActionAsksNothing)
{
    // No favourite, no enabled reminder, nothing in Recently Deleted.
    for (const SectionKind kind : {SectionKind::favorites, SectionKind::reminders, SectionKind::recentlyDeleted}) {
        SCOPED_TRACE(int(kind));
        LibraryView &library = showSection(LibrarySection(kind));
        // The action is triggered directly, so the refusal has to come from the view and not from
        // a disabled button. Neither a flag nor a box may result.
        library.triggerSectionAction();
        EXPECT_TRUE(raisedFlags(library.state()).isEmpty());
        EXPECT_EQ(shownQuestion(), nullptr);
    }
}

TEST_F(LibraryViewSectionActionsTest, OpenOnDesktopOpensTheFolderNotesAndNothingForAnEmptyFolder)
{
    const NoteFolder trip = store->createFolder(u"Trip"_s, std::nullopt);
    const NoteFolder empty = store->createFolder(u"Empty"_s, std::nullopt);
    const NoteRecord first = addNote(u"first"_s);
    const NoteRecord second = addNote(u"second"_s);
    addNote(u"elsewhere"_s);
    store->addNotesToFolder({first.id, second.id}, trip.id);

    // The empty folder goes first, while the log is still untouched, so an empty log proves that
    // nothing was opened.
    showSection(LibrarySection::folder(empty.id)).triggerSectionAction();
    EXPECT_TRUE(services->calls.isEmpty());

    showSection(LibrarySection::folder(trip.id)).triggerSectionAction();
    QStringList opened = services->calls;
    // Both lists are sorted because the order in which the windows open is not part of what is
    // tested. The note outside the folder would show up as a third entry.
    opened.sort();
    QStringList expected{u"openWindow "_s + joined({first.id}),
                         u"openWindow "_s + joined({second.id})};
    expected.sort();
    EXPECT_EQ(opened, expected);

    // Anywhere but a folder it does nothing.
    services->calls.clear();
    // Called directly, without the choice by section that triggerSectionAction makes, so the
    // method has to notice by itself that no folder is shown.
    showSection(LibrarySection(SectionKind::all)).openFolderOnDesktop();
    EXPECT_TRUE(services->calls.isEmpty());
}

TEST_F(LibraryViewSectionActionsTest, EmptyingDeletesOnlyTheEntriesListedWhenItAsked)
{
    const QUuid first = addNote(u"first"_s).id;
    const QUuid second = addNote(u"second"_s).id;
    deleteNote(first);
    deleteNote(second);
    LibraryView &library = showSection(LibrarySection(SectionKind::recentlyDeleted));
    // Selects a note that is about to be deleted for good, so the test can see that the selection
    // does not keep its id.
    select({first}, first);
    library.triggerSectionAction();
    QMessageBox *box = shownBox();
    // The box is dereferenced from here on, so the test must stop if none is shown.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), QLatin1String(LibraryAlerts::emptyRecentlyDeletedName));
    EXPECT_EQ(box->text(), u"Delete all notes from Recently Deleted?"_s);

    // A note deleted while the question is open is not part of what the user agreed to.
    const QUuid late = addNote(u"late"_s).id;
    // By now the question has its list of ids, first and second. The late note enters Recently
    // Deleted but not that list, so the confirmed deletion must leave it out.
    deleteNote(late);
    click(*box, u"Delete All Permanently"_s);

    QStringList deletedForGood = services->calls;
    // One request carries both ids. The size is asserted before first() is called, which needs a
    // list that is not empty.
    ASSERT_EQ(deletedForGood.size(), 1);
    EXPECT_TRUE(deletedForGood.first().startsWith(u"deleteForGood "_s));
    EXPECT_FALSE(deletedForGood.first().contains(late.toString(QUuid::WithoutBraces)));
    EXPECT_TRUE(deletedForGood.first().contains(first.toString(QUuid::WithoutBraces)));
    EXPECT_TRUE(deletedForGood.first().contains(second.toString(QUuid::WithoutBraces)));
    EXPECT_TRUE(selection.state().selection.isEmpty());
    // The flag and the remembered ids are cleared together, so a later question cannot start from
    // this list.
    EXPECT_FALSE(library.state().showingEmptyRecentlyDeleted);
    EXPECT_TRUE(library.state().emptyRecentlyDeletedIDs.isEmpty());
    EXPECT_EQ(shownQuestion(), nullptr);
}

// Cancel must lower the flag as well as close the box. The log is not cleared between rows, so a
// call made by an earlier row would also fail the later ones.
TEST_F(LibraryViewSectionActionsTest, CancellingEmptyOrRemoveAllChangesNothing)
{
    deleteNote(addNote(u"gone"_s).id);
    services->hasFavorites = true;
    services->hasReminders = true;
    const struct
    {
        SectionKind kind;
        const char *name;
    } cases[] = {
        {SectionKind::recentlyDeleted, LibraryAlerts::emptyRecentlyDeletedName},
        {SectionKind::reminders, LibraryAlerts::removeAllRemindersName},
        {SectionKind::favorites, LibraryAlerts::removeAllFavoritesName},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        LibraryView &library = showSection(LibrarySection(row.kind));
        library.triggerSectionAction();
        QMessageBox *box = shownBox();
        ASSERT_NE(box, nullptr);
        // The object name identifies the question, so a box raised for another section is not
        // mistaken for this one.
        EXPECT_EQ(box->objectName(), QLatin1String(row.name));
        click(*box, u"Cancel"_s);
        EXPECT_TRUE(raisedFlags(library.state()).isEmpty());
        EXPECT_TRUE(services->calls.isEmpty());
        EXPECT_EQ(shownQuestion(), nullptr);
    }
}

TEST_F(LibraryViewSectionActionsTest, RemoveAllAsksWithItsTextsAndThenRemoves)
{
    services->hasFavorites = true;
    services->hasReminders = true;
    const struct
    {
        SectionKind kind;
        QString title;
        QString message;
        QString call;
    } cases[] = {
        {SectionKind::reminders, u"Remove all reminders?"_s,
         u"This removes every reminder from every note."_s, u"removeAllReminders"_s},
        {SectionKind::favorites, u"Remove all favorites?"_s,
         u"This unfavorites every note. The notes themselves aren't deleted."_s,
         u"unfavoriteAll"_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.call.toStdString());
        // Each row expects exactly one call, so the removal confirmed in the row before must be
        // gone from the log.
        services->calls.clear();
        LibraryView &library = showSection(LibrarySection(row.kind));
        library.triggerSectionAction();
        QMessageBox *box = shownBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), u"Mirvo"_s);
        // Window modality blocks the window the box belongs to and not the whole application.
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->text(), row.title);
        EXPECT_EQ(box->informativeText(), row.message);
        click(*box, u"Remove All"_s);
        // Compared as a whole list: one confirmation makes one call, with nothing before or after
        // it.
        EXPECT_EQ(services->calls, QStringList{row.call});
        EXPECT_TRUE(raisedFlags(library.state()).isEmpty());
    }
}

// The request is a flag that stays up until it is consumed. Taking it must lower it, or the same
// click could be served twice.
TEST_F(LibraryViewSectionActionsTest, TheStacksPaneTakesTheCreateStackRequest)
{
    LibraryView &library = showSection(LibrarySection(SectionKind::stacks));
    library.triggerSectionAction();
    ASSERT_TRUE(library.state().createStackRequested);
    EXPECT_EQ(shownQuestion(), nullptr);
    library.consumeCreateStackRequest();
    EXPECT_FALSE(library.state().createStackRequested);
}
