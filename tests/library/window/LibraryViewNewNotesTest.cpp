/*
 * Checks what happens when a note is made from the library: where it is filed, which kept order it
 * heads, whether the view switches to All Notes, and when it becomes selected. The recording
 * services do not make the note; madeNext stores it beforehand and hands it over, so a test knows
 * its id before the view asks. In sections that stay, the note is selected at once. After a switch
 * the selection waits for a scheduled task, so those tests must run the scheduler.
 */
#include "LibraryViewFixture.h"
#include "LogCapture.h"
#include "model/note/NoteLimit.h"
#include "model/preferences/AppPreferences.h"

using namespace Qt::StringLiterals;
using SectionKind = LibrarySection::Kind;

namespace {

// One section and what making a note there leads to. An empty orderKey means that no kept order
// changes.
struct LibraryNewNoteCase
{
    const char *name;
    SectionKind kind;
    bool switchesToAll;
    std::optional<QString> orderKey; // where the note goes first
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct. Failures then show the case's name instead of its bytes.
void PrintTo(const LibraryNewNoteCase &test, std::ostream *out)
{
    *out << test.name;
}

class LibraryViewNewNotesTest : public LibraryViewFixture
{
protected:
    // The note the window manager makes next, stored as it would store it.
    QUuid madeNext()
    {
        // The note is in the store, and so may be listed, before the view is asked to create
        // anything.
        const QUuid made = store->createNote(Rect(0, 0, 200, 200)).id;
        services->nextCreated = store->noteByID(made);
        return made;
    }

    // Replaces the order under this key alone; the orders under other keys are written back as
    // they were.
    void keepOrder(const QString &key, const QList<QUuid> &order)
    {
        AppPreferences preferences = store->preferences();
        preferences.folderNoteOrders.insert(key, order);
        store->setPreferences(std::move(preferences));
    }
};

class LibraryNewNoteSectionTest : public LibraryViewNewNotesTest,
                                  public ::testing::WithParamInterface<LibraryNewNoteCase>
{};

TEST_P(LibraryNewNoteSectionTest, TheNoteIsPlacedWhereTheSectionSaysAndSelected)
{
    const LibraryNewNoteCase &param = GetParam();
    // Pinned and titled to sort early, this note would compete for the first place. The new note
    // standing ahead of it later shows that being just created counts for more.
    const QUuid older = addNote(QStringLiteral("Aaa"), true);
    for (const QString &key : {u"__all__"_s, u"__unfiled__"_s})
        keepOrder(key, {older});
    makeView(LibrarySection(param.kind));
    sortByTitle();
    const QUuid created = madeNext();

    view->createNoteInLibrary();
    EXPECT_EQ(calls(), QStringList{QStringLiteral("create")});
    EXPECT_FALSE(store->noteByID(created)->isPinned) << "not a favourite, wherever it was made";
    EXPECT_TRUE(store->noteByID(created)->folderIDs.isEmpty());
    if (param.switchesToAll) {
        EXPECT_EQ(view->state().section.kind(), SectionKind::all);
        EXPECT_FALSE(view->state().justCreatedNoteID) << "the switch starts All afresh";
        EXPECT_TRUE(selection.selection().isEmpty()) << "selected once the switch settled";
        // The selection is set only by this waiting task, which is why the check above still finds
        // it empty.
        scheduler.runDue();
    } else {
        EXPECT_EQ(view->state().section.kind(), param.kind);
        EXPECT_EQ(view->state().justCreatedNoteID, created);
        EXPECT_EQ(listedIDs().first(), created) << "first while selected, though sorted by title";
    }
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{created}, created}));

    const QMap<QString, QList<QUuid>> orders = store->preferences().folderNoteOrders;
    for (const QString &key : {u"__all__"_s, u"__unfiled__"_s}) {
        // The new note goes ahead of the older one under the expected key alone. With no orderKey
        // the comparison is false for both keys, so both orders must be unchanged.
        const QList<QUuid> expected =
            key == param.orderKey ? QList<QUuid>{created, older} : QList<QUuid>{older};
        EXPECT_EQ(orders.value(key), expected) << key.toStdString();
    }
}

// The last argument names each test after its case. GoogleTest takes only letters, digits and
// underscores in such names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(
    Sections, LibraryNewNoteSectionTest,
    ::testing::Values(
        LibraryNewNoteCase{"All", SectionKind::all, false, u"__all__"_s},
        LibraryNewNoteCase{"Unfiled", SectionKind::unfiled, false, u"__unfiled__"_s},
        LibraryNewNoteCase{"RecentlyEdited", SectionKind::recentlyEdited, false, std::nullopt},
        LibraryNewNoteCase{"Favorites", SectionKind::favorites, true, u"__all__"_s},
        LibraryNewNoteCase{"Stacks", SectionKind::stacks, true, u"__all__"_s},
        LibraryNewNoteCase{"Reminders", SectionKind::reminders, true, u"__all__"_s},
        LibraryNewNoteCase{"Locked", SectionKind::locked, true, u"__all__"_s},
        LibraryNewNoteCase{"RecentlyDeleted", SectionKind::recentlyDeleted, true, u"__all__"_s},
        LibraryNewNoteCase{"Archived", SectionKind::archived, true, u"__all__"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LibraryViewNewNotesTest, InAFolderTheNoteIsFiledAndFirstInTheFoldersOrder)
{
    const NoteFolder folder = addFolder(QStringLiteral("Work"));
    const QUuid filed = addNote(QStringLiteral("Filed"));
    store->addNotesToFolder({filed}, folder.id);
    // The folder's order is kept under its id in upper case without braces.
    const QString key = folder.id.toString(QUuid::WithoutBraces).toUpper();
    keepOrder(key, {filed});
    makeView(LibrarySection::folder(folder.id));
    const QUuid created = madeNext();

    view->createNoteInLibrary();
    EXPECT_EQ(view->state().section, LibrarySection::folder(folder.id));
    EXPECT_TRUE(store->noteByID(created)->folderIDs.contains(folder.id));
    EXPECT_EQ(store->preferences().folderNoteOrders.value(key), (QList<QUuid>{created, filed}));
    // No order was stored for All Notes in this test, and making a note in a folder must not start
    // one.
    EXPECT_FALSE(store->preferences().folderNoteOrders.contains(u"__all__"_s));
    EXPECT_EQ(listedIDs().first(), created);
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{created}, created}));
}

TEST_F(LibraryViewNewNotesTest, AtTheNoteLimitOnlyThePromptShowsAndTheLibraryStaysAsItWas)
{
    // Fills the store exactly to the limit, so the next note is the first one refused. No note is
    // handed to the services here.
    for (int i = 0; i < noteLimit; ++i)
        addNote(QStringLiteral("n%1").arg(i));
    makeView(LibrarySection(SectionKind::favorites));
    const QUuid chosen = store->notes().constFirst().id;
    selection.setState({{chosen}, chosen});
    const AppPreferences before = store->preferences();
    // Made after the view and the selection are ready, so it counts only signals from the refused
    // attempt.
    QSignalSpy changed(view.get(), &LibraryView::changed);

    view->createNoteInLibrary();
    // Run even though nothing was made, so that a selection or switch left waiting would show in
    // the checks below.
    scheduler.runDue();
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("create"), QStringLiteral("noteLimitPrompt")}));
    EXPECT_EQ(store->notes().size(), noteLimit);
    EXPECT_EQ(view->state().section.kind(), SectionKind::favorites);
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{chosen}, chosen}));
    EXPECT_FALSE(view->state().justCreatedNoteID);
    EXPECT_EQ(store->preferences().folderNoteOrders, before.folderNoteOrders);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(LibraryViewNewNotesTest, AViewGoneBeforeTheSwitchSettledSelectsNothing)
{
    makeView(LibrarySection(SectionKind::favorites));
    madeNext();
    view->createNoteInLibrary();
    // The view goes while its task for selecting the note may still wait in the scheduler. Running
    // the scheduler afterwards must neither reach the destroyed view nor change the selection,
    // which is still there to be checked.
    view.reset();
    scheduler.runDue();
    EXPECT_TRUE(selection.selection().isEmpty());
}

TEST_F(LibraryViewNewNotesTest, ARequestFromElsewhereIsLoggedWithTheSectionAndMakesTheNote)
{
    const NoteFolder folder = addFolder(QStringLiteral("Work"));
    const struct
    {
        LibrarySection section;
        // The section as the log line spells it: a folder is named by its id in upper case, not by
        // its title.
        QString named;
    } cases[] = {
        {LibrarySection(SectionKind::recentlyEdited), u"recentlyEdited"_s},
        {LibrarySection::folder(folder.id),
         u"folder("_s + folder.id.toString(QUuid::WithoutBraces).toUpper() + u')'},
    };
    for (const auto &row : cases) {
        makeView(row.section);
        // The services outlive each view, so the calls of the row before have to be cleared.
        services->calls.clear();
        const QUuid created = madeNext();
        // Made anew for each row and just before the request, so the captured lines belong to that
        // request alone.
        const LogCapture log("com.mirvo.app.NewNote");
        view->createNoteRequestReceived();
        EXPECT_EQ(log.lines(), QStringList{u"library: create received, section="_s + row.named});
        EXPECT_EQ(calls(), QStringList{QStringLiteral("create")});
        EXPECT_TRUE(selection.contains(created));
    }
}

} // namespace
