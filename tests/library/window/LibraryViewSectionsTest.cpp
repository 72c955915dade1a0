/*
 * Checks what happens to the library view when the section changes and when the world around it
 * does. selectSection is the centre: it tells the title bar first, then drops the search,
 * selection, select mode, held order and Locked's unlocking, and reports all this with one changed
 * signal. Choosing the section already shown keeps nearly all of that. Other tests cover title
 * counts and glyphs, the list frozen during a drag, toolbar bands and the stored view mode. Many
 * count changed signals, so each spy is created after the setup whose signals must not count.
 */
#include "LibraryViewFixture.h"
#include "library/window/LibraryTitlebarDisplay.h"
#include "library/window/LibraryTitlebarInfo.h"

namespace {

using SectionsKind = LibrarySection::Kind;

// A title bar label that notes which section the view showed when it was given a title.
class SectionsRecordingLabel final : public QObject, public LibraryTitlebarDisplay
{
public:
    // Keeps a reference, so the view must outlive the label.
    explicit SectionsRecordingLabel(const LibraryView &view) : m_view(view) {}
    void showTitlebarInfo(const LibraryTitlebarInfo &info) override
    {
        // Both lists grow together, so equal positions describe the same call. Reading the section
        // at this moment shows whether the title arrived before or after the switch.
        titles.append(info.section);
        sectionsShown.append(m_view.state().section);
    }
    QStringList titles;
    QList<LibrarySection> sectionsShown;

private:
    const LibraryView &m_view;
};

class LibraryViewSectionsTest : public LibraryViewFixture
{
protected:
    // Search, selection, select mode, a held order and Locked unlocked, as a user leaves them.
    // A search (none when empty), select mode, a selection, a held order, Locked unlocked.
    void dirtyTheSection(const QList<QUuid> &ids, const QString &search = QStringLiteral("a"))
    {
        // The search comes before the rest because changing it clears the selection and drops the
        // held order. An empty search is skipped altogether, for tests where calling setSearch
        // would end the state they examine.
        if (!search.isEmpty())
            view->setSearch(search);
        view->setSelectMode(true);
        // The first id becomes the anchor, so ids must not be empty.
        selection.setState({QSet<QUuid>(ids.cbegin(), ids.cend()), ids.first()});
        view->seedHeldOrder(ids);
        view->setLockedSectionAuthenticated(true);
    }

    // The folder is set on the record before it is inserted, so the note is filed from the start.
    QUuid fileNote(const QString &title, const NoteFolder &folder)
    {
        NoteRecord record = libraryTestNote(title, nowSeconds);
        record.folderIDs = {folder.id};
        store->insertNote(record);
        return record.id;
    }
};

} // namespace

TEST_F(LibraryViewSectionsTest, AnotherSectionStartsAfreshAndTheTitleBarHearsFirst)
{
    const QUuid a = addNote(QStringLiteral("Alpha"));
    const QUuid b = addNote(QStringLiteral("Bravo"));
    SectionsRecordingLabel label(*view);
    view->chromeBridge().setTitlebarLabel(&label);
    dirtyTheSection({a, b});
    // Created after the view has been given its state, so the count covers the switch alone.
    QSignalSpy changed(view.get(), &LibraryView::changed);

    view->selectSection(LibrarySection(SectionsKind::favorites));
    const LibraryViewState &state = view->state();
    EXPECT_EQ(state.section, LibrarySection(SectionsKind::favorites));
    EXPECT_EQ(state.search, QString());
    EXPECT_TRUE(selection.state().selection.isEmpty());
    EXPECT_EQ(selection.state().anchor, std::nullopt);
    EXPECT_FALSE(state.selectMode);
    EXPECT_EQ(state.justCreatedNoteID, std::nullopt);
    EXPECT_EQ(state.conflictFocusIDs, std::nullopt);
    EXPECT_TRUE(state.heldOrder.isEmpty());
    // The held order is empty but already belongs to the new section.
    EXPECT_EQ(state.heldSection, LibrarySection(SectionsKind::favorites));
    EXPECT_FALSE(state.lockedSectionAuthenticated) << "leaving Locked locks it again";
    EXPECT_EQ(changed.count(), 1) << "one report for the whole switch";
    // Told while the view still showed All Notes.
    ASSERT_EQ(label.titles, QStringList{QStringLiteral("Favorites")});
    EXPECT_EQ(label.sectionsShown, QList<LibrarySection>{LibrarySection(SectionsKind::all)});
    // The label is a local and goes away at the end of this test, while the view belongs to the
    // fixture. Detaching it keeps the bridge from holding a dangling pointer.
    view->chromeBridge().detachTitlebarLabel();
}

TEST_F(LibraryViewSectionsTest, TheSectionOnShowChosenAgainOnlyEndsTheConflictNarrowing)
{
    const QUuid a = addNote(QStringLiteral("Alpha"));
    const QUuid b = addNote(QStringLiteral("Bravo"));
    // The narrowing is set up first, and the assertion below confirms that it survived the rest of
    // the setup. Otherwise its absence at the end would prove nothing.
    view->performConflictAction({a, b});
    // No search: typing would end the narrowing itself.
    dirtyTheSection({a, b}, QString());
    ASSERT_TRUE(view->state().conflictFocusIDs);
    // A copy of the order, to compare with after the switch.
    const QList<QUuid> held = view->state().heldOrder;
    QSignalSpy changed(view.get(), &LibraryView::changed);

    view->selectSection(LibrarySection(SectionsKind::all));
    EXPECT_EQ(view->state().conflictFocusIDs, std::nullopt);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(selection.state().selection, (QSet<QUuid>{a, b}));
    EXPECT_TRUE(view->state().selectMode);
    EXPECT_TRUE(view->state().lockedSectionAuthenticated);
    EXPECT_EQ(view->state().heldOrder, held);
    EXPECT_EQ(view->chromeBridge().preparedSection(), std::nullopt) << "no new title";

    // With the narrowing gone, choosing the same section a third way round has nothing to change,
    // so no second signal is sent.
    view->selectSection(LibrarySection(SectionsKind::all));
    EXPECT_EQ(changed.count(), 1) << "nothing left to end";
}

// Choosing Locked again does not lock it, but going through another section does, even though the
// view ends on Locked both times.
TEST_F(LibraryViewSectionsTest, LockedStaysUnlockedOnlyWhileItIsShown)
{
    view->selectSection(LibrarySection(SectionsKind::locked));
    view->setLockedSectionAuthenticated(true);
    view->selectSection(LibrarySection(SectionsKind::locked));
    EXPECT_TRUE(view->state().lockedSectionAuthenticated) << "chosen again";
    view->selectSection(LibrarySection(SectionsKind::reminders));
    view->selectSection(LibrarySection(SectionsKind::locked));
    EXPECT_FALSE(view->state().lockedSectionAuthenticated) << "asks again after leaving";
}

TEST_F(LibraryViewSectionsTest, TitleCountsFollowEachSectionsRule)
{
    const NoteFolder folder = addFolder(QStringLiteral("Work"));
    // The twelve filed notes give the folder "(12)". The loose note below makes it "(13)" for all
    // notes.
    for (int i = 0; i < 12; ++i)
        fileNote(QStringLiteral("Note %1").arg(i), folder);
    addNote(QStringLiteral("Loose"));
    services->savedStackCount = 5 + 2; // five stacks and two saved ones

    struct Case
    {
        LibrarySection section;
        std::optional<QString> count;
    };
    // Note counts stand in brackets and the stack count is bare. Archived has no count at all,
    // which is not the same as the "(0)" shown for an empty Recently Deleted.
    const Case cases[] = {
        {LibrarySection::folder(folder.id), u"(12)"_qs},
        {LibrarySection(SectionsKind::all), u"(13)"_qs},
        {LibrarySection(SectionsKind::stacks), u"7"_qs},
        {LibrarySection(SectionsKind::archived), std::nullopt},
        {LibrarySection(SectionsKind::recentlyDeleted), u"(0)"_qs},
    };
    for (const Case &c : cases) {
        view->selectSection(c.section);
        const std::optional<LibraryTitlebarInfo> shown = view->chromeBridge().currentTitlebarInfo();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->count, c.count) << shown->section.toStdString();
        // With nothing selected the title carries no selection text, whatever the count says.
        EXPECT_EQ(shown->selection, std::nullopt);
    }
}

TEST_F(LibraryViewSectionsTest, EachSectionsTitleGlyphIsTheSidebarsSymbol)
{
    // The glyphs are null-terminated UTF-16 literals, so each can be viewed as a string for the
    // comparison without a copy.
    const struct
    {
        LibrarySection section;
        const char16_t *glyph;
    } cases[] = {
        {LibrarySection(SectionsKind::all), u"tray.full"},
        {LibrarySection(SectionsKind::favorites), u"star"},
        {LibrarySection(SectionsKind::stacks), u"square.stack.3d.up"},
        {LibrarySection(SectionsKind::reminders), u"bell"},
        {LibrarySection(SectionsKind::locked), u"lock"},
        {LibrarySection(SectionsKind::recentlyEdited), u"clock"},
        {LibrarySection(SectionsKind::recentlyDeleted), u"trash"},
        {LibrarySection(SectionsKind::archived), u"archivebox"},
        {LibrarySection(SectionsKind::unfiled), u"tray"},
        {LibrarySection::folder(addFolder(QStringLiteral("Work")).id), u"folder.fill"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(view->titlebarInfo(c.section).glyphName, QStringView(c.glyph))
            << int(c.section.kind());
}

TEST_F(LibraryViewSectionsTest, ADesktopDragHoldsTheItemsShownUntilItEnds)
{
    const QUuid a = addNote(QStringLiteral("Alpha"));
    // Sorting by title fixes where Bravo will appear once the list is released: after Alpha.
    sortByTitle();
    services->setDesktopDragActive(true);
    EXPECT_TRUE(view->itemsAreFrozen());
    // Goes into the store while the list is frozen, so neither the list nor the cards may show it
    // yet.
    const QUuid b = addNote(QStringLiteral("Bravo"));
    EXPECT_EQ(listedIDs(), QList<QUuid>{a});
    EXPECT_EQ(view->cardItems().size(), 1);
    // A second start keeps the list of the first.
    view->freezeItemsDuringDrag(true);
    EXPECT_EQ(listedIDs(), QList<QUuid>{a});

    QSignalSpy changed(view.get(), &LibraryView::changed);
    // Ending the drag releases the list and reports once, and Bravo appears. The repeated end
    // below finds nothing frozen and stays silent.
    services->setDesktopDragActive(false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(listedIDs(), (QList<QUuid>{a, b}));
    view->freezeItemsDuringDrag(false);
    EXPECT_EQ(changed.count(), 1) << "an end repeated changes nothing";
}

TEST_F(LibraryViewSectionsTest, SavedStacksChangingRedrawsOnlyTheStacksSection)
{
    QSignalSpy changed(view.get(), &LibraryView::changed);
    services->savedStacksChanged();
    EXPECT_EQ(changed.count(), 0);
    view->selectSection(LibrarySection(SectionsKind::stacks));
    services->savedStackCount = 3;
    services->savedStacksChanged();
    // One signal comes from selecting the section and one from the saved stacks. The report sent
    // while all notes were shown added none.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(view->titlebarInfo(LibrarySection(SectionsKind::stacks)).count, u"3"_qs);
}

TEST_F(LibraryViewSectionsTest, WidthReportsReachTheChromeBridgeAndTheLayoutChangesOnlyAcrossBands)
{
    // The width the bridge holds before any report. It does not count as one for the layout, which
    // is still at its default.
    EXPECT_EQ(view->chromeBridge().windowWidth(), 1260);
    EXPECT_EQ(view->state().toolbarLayout, LibraryToolbarLayout{}) << "compact before any report";
    QSignalSpy changed(view.get(), &LibraryView::changed);
    // The compact band reaches up to 1319 and regular starts at 1320. The width is passed on even
    // when the band, and so the layout, stays the same.
    view->updateToolbarLayout(1319);
    EXPECT_EQ(view->chromeBridge().windowWidth(), 1319);
    EXPECT_EQ(changed.count(), 0) << "still compact";
    view->updateToolbarLayout(1320);
    EXPECT_EQ(view->state().toolbarLayout.density, LibraryToolbarDensity::regular);
    // NaN is unequal to every number and comes before none, so it needs a defined outcome: the
    // tight layout.
    view->updateToolbarLayout(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(view->state().toolbarLayout.density, LibraryToolbarDensity::tight);
    view->updateToolbarLayout(1029);
    // The two changes are compact to regular and regular to tight. Width 1029 is tight as well, so
    // it adds no third.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(LibraryViewSectionsTest, AStoredGraphComesBackWhereTheSectionAllowsItWithTheSettingUntouched)
{
    // Set once, before the loop. The four sections that fall back to cards come first, so the
    // graph returning in the last two shows that the fallback did not overwrite the setting.
    view->setViewModeRaw(QStringLiteral("graph"));
    const struct
    {
        LibrarySection section;
        LibraryViewMode shown;
    } steps[] = {
        {LibrarySection(SectionsKind::reminders), LibraryViewMode::cards},
        {LibrarySection(SectionsKind::recentlyEdited), LibraryViewMode::cards},
        {LibrarySection(SectionsKind::recentlyDeleted), LibraryViewMode::cards},
        {LibrarySection(SectionsKind::stacks), LibraryViewMode::cards},
        {LibrarySection(SectionsKind::all), LibraryViewMode::graph},
        {LibrarySection::folder(addFolder(QStringLiteral("Work")).id), LibraryViewMode::graph},
    };
    for (const auto &step : steps) {
        view->selectSection(step.section);
        EXPECT_EQ(view->state().effectiveViewMode(), step.shown) << int(step.section.kind());
        EXPECT_EQ(view->state().viewModeRaw, QStringLiteral("graph"));
    }
}
