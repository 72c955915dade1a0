/*
 * Checks the folder pill's title, the entries of its filter menu, where that menu opens and what a
 * change of filter does to the centred note. SetUp gives each test the same folders and notes, and
 * a test changes them before make when it needs others. Entries are read as data from
 * folderMenuSections and run directly, except where the real menu is built or opened. A filter
 * chosen from an entry ends up in the state, and applyFolderFilter is called directly where the
 * tests look at the selection, the loaded body and an unsaved jot.
 */
#include "FullPictureViewFixture.h"
#include "MenuTestSupport.h"
#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/bar/FanMenu.h"
#include "library/fullpicture/bar/FanMenuAction.h"
#include "library/fullpicture/view/FanControlBar.h"
#include "library/fullpicture/view/FanEmptyStateCard.h"
#include "library/fullpicture/view/FanFolderPill.h"
#include "model/fan/FanMenuPlacement.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/menus/SymbolRowMenu.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

// The folder pill's title, the filter menu's entries and the change of filter, on a real view.

namespace {

// An entry as the tests compare it: its title, whether it is checked, its symbol.
QString folderMenuTestEntry(const FanMenuAction &entry)
{
    // A checked Work entry reads "Work ✓", and an entry with a symbol ends in its name in
    // brackets, so one string comparison covers all three.
    return entry.title + (entry.isChecked ? u" ✓"_s : QString()) +
           (entry.systemImage ? u" [%1]"_s.arg(*entry.systemImage) : QString());
}

// Keeps one list per section, so an entry that lands in the wrong section fails the comparison
// too.
QList<QStringList> folderMenuTestSections(const QList<QList<FanMenuAction>> &sections)
{
    QList<QStringList> described;
    for (const QList<FanMenuAction> &section : sections) {
        QStringList entries;
        for (const FanMenuAction &entry : section)
            entries.append(folderMenuTestEntry(entry));
        described.append(entries);
    }
    return described;
}

} // namespace

class FullPictureFolderMenuTest : public FullPictureViewFixture
{
protected:
    void SetUp() override
    {
        FullPictureViewFixture::SetUp();
        folders = {{work, u"Work"_s}, {home, u"Home"_s}};
        // Work holds notes 1 and 3, Home holds note 2, and note 4 is in no folder; the indexes
        // expected after a change of filter follow from this.
        notes = {fanTestNote(1, {}, {work}), fanTestNote(2, {}, {home}), fanTestNote(3, {}, {work}),
                 fanTestNote(4)};
        recordViewReports();
    }
    FullPictureView &remake(int initialIndex = 0)
    {
        // Destroyed before events is cleared, so that its last reports go with the rest.
        view.reset();
        events.clear();
        return make(initialIndex);
    }

    const QUuid work = fanTestID(100);
    const QUuid home = fanTestID(101);
    // Never put among the folders, so a filter on it stands for a folder that has been deleted.
    const QUuid gone = fanTestID(102);
    // Destroyed after the fixture's teardown has let the view go.
    QWidget panel;
};

TEST_F(FullPictureFolderMenuTest, ThePillNamesTheFilterAndTheMenuOffersTheFolders)
{
    const struct
    {
        const char *name;
        FolderFilter filter;
        QString title;
        QList<QStringList> sections;
    } cases[] = {
        {"all", FolderFilter::all(), u"All Notes"_s, {{u"All Notes ✓"_s, u"Work"_s, u"Home"_s}}},
        // Set from elsewhere: no entry stands for it.
        {"unfiled",
         FolderFilter::unfiled(),
         u"Unfiled"_s,
         {{u"All Notes"_s, u"Work"_s, u"Home"_s}}},
        {"work",
         FolderFilter::folder(work),
         u"Work"_s,
         {{u"All Notes"_s, u"Work ✓"_s, u"Home"_s},
          {u"Open \"Work\" as Stack [rectangle.stack]"_s}}},
        {"deleted folder",
         FolderFilter::folder(gone),
         u"Folder"_s,
         {{u"All Notes"_s, u"Work"_s, u"Home"_s}}},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.name);
        filter = example.filter;
        remake();
        EXPECT_EQ(view->folderPillTitle(), example.title);
        // The pill must show the title that the view works out, so both are compared with the same
        // text.
        EXPECT_EQ(view->controlBar().folderPill().title(), example.title);
        EXPECT_EQ(folderMenuTestSections(view->folderMenuSections()), example.sections);
    }

    folders.clear();
    filter = FolderFilter::all();
    remake();
    // Without folders the menu keeps its one entry, All Notes, and has no second section.
    EXPECT_EQ(folderMenuTestSections(view->folderMenuSections()),
              QList<QStringList>{{u"All Notes ✓"_s}});
}

TEST_F(FullPictureFolderMenuTest, TheEntriesApplyTheirFilterOrOpenTheFolderAsAStack)
{
    make();
    QList<QList<FanMenuAction>> sections = view->folderMenuSections();
    // The first section starts with All Notes and goes on with the folders in their order, so
    // index 1 is Work.
    sections[0][1].run();
    EXPECT_EQ(state->folderFilter(), FolderFilter::folder(work));

    // Asked for again because the section with the stack entry exists only while the filter is a
    // folder.
    sections = view->folderMenuSections();
    ASSERT_EQ(sections.size(), 2);
    sections[1][0].run();
    // Opening the stack goes to the callback and leaves the filter alone.
    EXPECT_EQ(state->folderFilter(), FolderFilter::folder(work));
    EXPECT_TRUE(events.contains(u"stack %1"_s.arg(work.toString(QUuid::WithoutBraces))));

    sections[0][0].run();
    EXPECT_EQ(state->folderFilter(), FolderFilter::all());
}

TEST_F(FullPictureFolderMenuTest, AFolderNameIsShownExactlyAsWritten)
{
    folders = {{work, u"A & <b>B</b>"_s}};
    filter = FolderFilter::folder(work);
    make();
    EXPECT_EQ(view->controlBar().folderPill().title(), u"A & <b>B</b>"_s);

    const QList<QList<FanMenuAction>> sections = view->folderMenuSections();
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0][1].title, u"A & <b>B</b>"_s);
    EXPECT_EQ(sections[1][0].title, u"Open \"A & <b>B</b>\" as Stack"_s);
    // In the menu no "&" turns into a mnemonic.
    const std::unique_ptr<SymbolRowMenu> menu = makeFanMenu(sections);
    const QList<QAction *> items = menu->actions();
    // All Notes, the folder, the separator between the sections and the stack entry, which is
    // therefore at index 3.
    ASSERT_EQ(items.size(), 4);
    // Qt draws "&&" in a menu text as a single "&", so the doubled sign is what keeps the name as
    // written.
    EXPECT_EQ(items[1]->text(), u"A && <b>B</b>"_s);
    const TrailingSymbolMenuItemView *stackRow = TrailingSymbolMenuItemView::of(items[3]);
    ASSERT_NE(stackRow, nullptr);
    // This row shows its title through its own view, where the "&" is not doubled.
    EXPECT_EQ(stackRow->titleText(), u"Open \"A & <b>B</b>\" as Stack"_s);
}

TEST_F(FullPictureFolderMenuTest, TheMenuOpensAboveThePillInsideThePanel)
{
    make();
    view->setParent(&panel);
    view->show();
    state->hostPanel = &panel;
    panel.resize(view->size());
    panel.move(0, 0);
    panel.show();
    const std::optional<Rect> anchor = view->folderPillScreenRect();
    ASSERT_TRUE(anchor);

    QPoint shownAt;
    QSize shownSize;
    QStringList titles;
    // Declared after the variables that the timer's function writes to, so it is destroyed before
    // them and the timer cannot fire once they are gone.
    QObject context;
    // showFolderMenu returns only after the menu has closed, so this function is queued beforehand
    // and runs while the menu is open.
    QTimer::singleShot(0, &context, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Position, size and titles are copied now because the menu is closed before the checks
        // are made.
        shownAt = menu->pos();
        shownSize = menu->size();
        titles = menuItemTitles(*menu);
        menuActionAt(*menu, {u"Home"_s})->trigger();
        menu->close();
    });
    view->showFolderMenu();
    EXPECT_EQ(titles, (QStringList{u"All Notes"_s, u"Work"_s, u"Home"_s}));
    // Worked out from the size the menu really had, which depends on font and style, so no fixed
    // numbers are expected.
    const Point topLeft = FanMenuPlacement::topLeftAbove(
        *anchor, {double(shownSize.width()), double(shownSize.height())});
    EXPECT_EQ(shownAt, ScreenSpace::toQt(topLeft).toPoint());
    EXPECT_EQ(state->folderFilter(), FolderFilter::folder(home));
}

// Needs the selection.
TEST_F(FullPictureFolderMenuTest, ChangingTheFilterKeepsTheNoteWhenItStaysElseCentresTheFirst)
{
    // Note 3 is in Work: it stays centred, without animation.
    make(2);
    ASSERT_EQ(view->selectedNoteID(), fanTestID(3));
    view->applyFolderFilter(FolderFilter::folder(work));
    EXPECT_EQ(view->selectedNoteID(), fanTestID(3));
    // Work holds notes 1 and 3, so note 3 moves from index 2 to index 1 although the selection
    // stays the same.
    EXPECT_EQ(view->selectedIndex(), 1);
    EXPECT_EQ(state->centeredFanNoteID, fanTestID(3));

    // Home has not got it: its first note.
    view->applyFolderFilter(FolderFilter::folder(home));
    EXPECT_EQ(view->selectedNoteID(), fanTestID(2));
    EXPECT_EQ(view->selectedIndex(), 0);

    // A folder without notes: nothing centred, and the empty state instead of the cards.
    const QUuid empty = fanTestID(103);
    folders.append({empty, u"Empty"_s});
    // The view is already built, so a change to the fixture's list alone would not reach it; the
    // state is given the new list.
    state->setFolders(folders);
    view->applyFolderFilter(FolderFilter::folder(empty));
    EXPECT_EQ(view->selectedNoteID(), std::nullopt);
    // The state's own record of the centred note is emptied together with the view's selection.
    EXPECT_EQ(state->centeredFanNoteID, std::nullopt);
    EXPECT_EQ(view->selectedIndex(), 0);
    EXPECT_FALSE(view->emptyStateCard().isHidden());
    EXPECT_EQ(view->emptyStateCard().message(), u"No notes to show"_s);
    EXPECT_FALSE(view->emptyStateCard().newNoteButton().isHidden());
}

TEST_F(FullPictureFolderMenuTest, AChosenFolderLoadsTheBodyOfTheCardItCentresOnly)
{
    QList<int> asked;
    callbacks.fanFullPreviewProvider = [&asked](const QUuid &id) -> std::optional<FanFullPreview> {
        asked.append(fanTestNumber(id));
        FanFullPreview preview;
        preview.noteID = id;
        return preview;
    };
    // Note 4 is in no folder; Work holds 1 and 3, and its first card is centred.
    appeared(3);
    // Forgets what was asked while the view appeared with note 4 centred.
    asked.clear();
    view->applyFolderFilter(FolderFilter::folder(work));
    EXPECT_EQ(view->selectedNoteID(), fanTestID(1));
    EXPECT_EQ(asked, QList<int>{1});
    scheduler.advanceSeconds(1);
    // A second later there is still only the one request: note 3, the neighbour in Work, was not
    // asked for, and note 1 was not asked for twice.
    EXPECT_EQ(asked, QList<int>{1});
    ASSERT_TRUE(state->fanFullPreview());
    EXPECT_EQ(state->fanFullPreview()->noteID, fanTestID(1));
}

// Needs the quick jot's flush.
TEST_F(FullPictureFolderMenuTest, AJotThatCannotBeSavedKeepsTheFilterAndTheSelection)
{
    // Makes saving the jot fail, and is set before the view is made.
    jotSaves = false;
    make(2);
    state->setFanQuickJotNoteID(fanTestID(3));
    state->fanQuickJotDraft().setText(u"remember this"_s);
    view->applyFolderFilter(FolderFilter::folder(home));
    // Note 3 is not in Home, so going on would have taken the centre away from the note being
    // written on. The whole change is refused instead: filter, selection and draft stay as they
    // were.
    EXPECT_EQ(state->folderFilter(), FolderFilter::all());
    EXPECT_EQ(view->selectedNoteID(), fanTestID(3));
    EXPECT_EQ(state->fanQuickJotDraft().text(), u"remember this"_s);
}
