/*
 * Drives the control bar, its search field, the More Options menu and the empty-state card of a
 * real FullPictureView, and checks what they change in the view, in the state and among the
 * reported callbacks. A test first settles the fixture's notes, folders, filter and callbacks and
 * then calls make or remake, so that the view is built from them. Clicks, keys, and enter or leave
 * events then go to the real widgets, while the fixture's scheduler is advanced by hand for work
 * that takes time. Cursor checks compare CursorStack's push count with the count read before the
 * pointer came in.
 */
#include "FullPictureViewFixture.h"
#include "library/fullpicture/FullPicturePanel.h"
#include "library/fullpicture/bar/FanCircleActionButton.h"
#include "library/fullpicture/bar/FanCircleActionMenu.h"
#include "library/fullpicture/bar/FanExpandableSearchControl.h"
#include "library/fullpicture/bar/FanMenuAction.h"
#include "library/fullpicture/bar/FanNativeSearchField.h"
#include "library/fullpicture/bar/FanPlainGlyphButton.h"
#include "library/fullpicture/bar/FullPicturePageControls.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "library/fullpicture/view/FanControlBar.h"
#include "library/fullpicture/view/FanEmptyStateCard.h"
#include "library/fullpicture/view/FanFolderPill.h"
#include "platform/desktop/DisplayLayout.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/input/CursorStack.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

// The Full Picture's bar, search, More Options, the cursor over the bar and the empty state,
// on a real view.

namespace {

// Sends the event straight to the widget, so the bar reacts as if the pointer had come in while
// the real pointer stays where it is.
void barTestEnter(QWidget &widget)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&widget, &enter);
}

void barTestLeave(QWidget &widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

} // namespace

// Stands in for the window manager's desktops, which the panel needs to be built: each window
// counts as being on the active desktop, and a request to move one there changes nothing.
class BarTestDesktops final : public VirtualDesktops
{
public:
    bool isOnAllDesktops(const QWindow &) const override { return true; }
    bool isOnActiveDesktop(const QWindow &) const override { return true; }
    void moveToActiveDesktop(QWindow &) override {}
};

class FullPictureBarTest : public FullPictureViewFixture
{
protected:
    FullPictureView &remake(int initialIndex = 0)
    {
        // The old view goes before the list is cleared, so that whatever it reports on its way out
        // is not counted for the new one.
        view.reset();
        events.clear();
        return make(initialIndex);
    }
    // The view inside a shown window that stands for the overview panel.
    void hostInPanel()
    {
        // Qt hides a widget when it gets a new parent, so the view has to be shown again after
        // this call.
        view->setParent(&panel);
        view->show();
        state->hostPanel = &panel;
        panel.resize(view->size());
        panel.show();
    }
    FanControlBar &bar() const { return view->controlBar(); }
    FanExpandableSearchControl &search() const { return bar().searchControl(); }

    // Destroyed after the fixture's teardown has let the view go.
    QWidget panel;
    // Declared before the panel that is built from it: members are constructed in this order and
    // destroyed in reverse, so it is there for the panel's whole life.
    BarTestDesktops desktops;
    FullPicturePanel host{desktops};
};

TEST_F(FullPictureBarTest, TheFirstButtonClosesOrCollapsesAsTheSpringStandsWhenShown)
{
    notes = fanTestNotes(2);
    const struct
    {
        bool springEnabled;
        // False takes the collapse callback away. The button then still looks like Collapse while
        // the spring is on, but its click reports "dismiss".
        bool hasCollapse;
        QString glyph;
        QString label;
        QString reported;
    } cases[] = {
        {false, true, u"xmark"_s, u"Close Fan"_s, u"dismiss"_s},
        {true, true, u"chevron.down"_s, u"Collapse Fan"_s, u"collapse"_s},
        {true, false, u"chevron.down"_s, u"Collapse Fan"_s, u"dismiss"_s},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.reported.toStdString() + (example.hasCollapse ? "" : " bare"));
        // Puts the recording callbacks in place for each case before onCollapse may be taken away;
        // both come before remake, which builds the view with them.
        recordViewReports();
        if (!example.hasCollapse)
            callbacks.onCollapse = nullptr;
        remake();
        // Switched while the overview shows: the bar follows at once.
        state->setSpringEnabled(example.springEnabled);
        EXPECT_EQ(bar().closeButton().glyph(), example.glyph);
        EXPECT_EQ(bar().closeButton().toolTip(), example.label);
        bar().closeButton().click();
        // Comparing the whole list also rules out a second report from the same click.
        EXPECT_EQ(events, QStringList{example.reported});
    }
}

TEST_F(FullPictureBarTest, TheSearchExpandsFiltersSubmitsClearsAndCloses)
{
    notes = {fanTestNote(1, u"Apple"_s), fanTestNote(2, u"Banana"_s), fanTestNote(3, u"Cherry"_s)};
    recordViewReports();
    make();
    hostInPanel();

    search().magnifierButton()->click();
    EXPECT_TRUE(view->fanSearchExpanded());
    // A running count of focus requests, not a flag: expanding makes it 1, and clearing the text
    // below makes it 2 although the field was already open.
    EXPECT_EQ(view->fanSearchFocusRequest(), 1);
    ASSERT_NE(search().field(), nullptr);
    scheduler.advanceSeconds(0.1);
    // Asks the window for its focus child, which Qt keeps even while the window is not the active
    // one, so the check does not depend on the desktop giving the panel focus.
    EXPECT_EQ(panel.focusWidget(), search().field());

    // Typing filters; Return with nothing found does nothing.
    QTest::keyClicks(search().field(), u"zzz"_s);
    EXPECT_EQ(state->searchText(), u"zzz"_s);
    QTest::keyClick(search().field(), Qt::Key_Return);
    EXPECT_TRUE(events.isEmpty());

    // The clear button empties the text and keeps the field.
    search().clearButton()->click();
    EXPECT_EQ(state->searchText(), QString());
    EXPECT_TRUE(view->fanSearchExpanded());
    EXPECT_EQ(view->fanSearchFocusRequest(), 2);

    // Only "Banana" contains "nan", so note 2 is the one Return opens.
    QTest::keyClicks(search().field(), u"nan"_s);
    QTest::keyClick(search().field(), Qt::Key_Return);
    EXPECT_EQ(events, QStringList{u"select 2"_s});

    // Escape clears a text, then closes the empty field, leaving the panel without focus.
    const quint64 version = state->filteredNotesVersion();
    QTest::keyClick(search().field(), Qt::Key_Escape);
    EXPECT_EQ(state->searchText(), QString());
    EXPECT_TRUE(view->fanSearchExpanded());
    QTest::keyClick(search().field(), Qt::Key_Escape);
    EXPECT_FALSE(view->fanSearchExpanded());
    EXPECT_FALSE(search().isExpanded());
    EXPECT_EQ(search().field(), nullptr);
    EXPECT_EQ(panel.focusWidget(), nullptr);
    EXPECT_GT(state->filteredNotesVersion(), version + 1);
}

// Needs the selection: the centred card is the one the host asked for.
TEST_F(FullPictureBarTest, ReturnInTheSearchOpensTheCentredNote)
{
    notes = fanTestNotes(4);
    recordViewReports();
    // Indexes count from 0 and test notes from 1, so index 2 centres note 3; the page controls
    // below are given the index, not the note's number.
    make(2);
    view->submitSearch();
    EXPECT_EQ(events, QStringList{u"select 3"_s});
    EXPECT_EQ(bar().pageControls().current(), 2);
    EXPECT_EQ(bar().pageControls().total(), 4);
}

TEST_F(FullPictureBarTest, MoreOptionsOffersWhatTheWindowManagerHas)
{
    notes = fanTestNotes(1);
    recordViewReports();
    make();
    const QList<FanMenuAction> entries = bar().moreOptionsMenu().actions();
    ASSERT_EQ(entries.size(), 3);
    const QStringList titles{u"Mirvo Library"_s, u"Open All"_s, u"Fan Settings…"_s};
    const QStringList symbols{u"house"_s, u"rectangle.stack"_s, u"gearshape"_s};
    // Each entry is also run, in menu order, so the recorded events show that every title is tied
    // to its own callback.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        EXPECT_EQ(entries[i].title, titles[i]);
        EXPECT_EQ(entries[i].systemImage, symbols[i]);
        EXPECT_FALSE(entries[i].trailingSystemImage);
        EXPECT_FALSE(entries[i].isChecked);
        EXPECT_TRUE(entries[i].isEnabled);
        entries[i].run();
    }
    EXPECT_EQ(events, (QStringList{u"library"_s, u"open all"_s, u"settings"_s}));

    // No library or preferences window yet: those entries show, disabled.
    callbacks.onOpenLibrary = nullptr;
    callbacks.onOpenFanSettings = nullptr;
    remake();
    // Taking the callbacks away disables the first and last entries but keeps their places, so the
    // size stays 3 and Open All remains at index 1.
    const QList<FanMenuAction> without = bar().moreOptionsMenu().actions();
    ASSERT_EQ(without.size(), 3);
    EXPECT_FALSE(without[0].isEnabled);
    EXPECT_TRUE(without[1].isEnabled);
    EXPECT_FALSE(without[2].isEnabled);
}

TEST_F(FullPictureBarTest, TheBarHoldsTheOpenHandOnceWhileThePointerIsOverIt)
{
    notes = fanTestNotes(2);
    make();
    // Counts are compared with this one, so pushes made elsewhere before the test do not matter.
    const int before = CursorStack::pushCount();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        barTestEnter(bar());
        // A second enter without a leave between them must not push again, since the single leave
        // below gives back only one push.
        barTestEnter(bar());
        EXPECT_EQ(CursorStack::pushCount(), before + 1);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::OpenHandCursor);
        EXPECT_TRUE(view->fanControlsCursorPushed());
        barTestLeave(bar());
        EXPECT_EQ(CursorStack::pushCount(), before);
        EXPECT_FALSE(view->fanControlsCursorPushed());
    }
    // Hidden while the pointer is over it: the push goes with it.
    view->show();
    // The view was shown first because Qt sends a hide event only to a widget that was visible.
    barTestEnter(bar());
    bar().hide();
    EXPECT_EQ(CursorStack::pushCount(), before);
    EXPECT_FALSE(view->fanControlsCursorPushed());
}

TEST_F(FullPictureBarTest, TakingTheViewDownUnderThePointerGivesTheCursorBackOnce)
{
    notes = fanTestNotes(2);
    make();
    view->show();
    const int before = CursorStack::pushCount();
    barTestEnter(bar());
    // Closing the shown view hides the bar while the view's members are already gone: the
    // view gives the open hand back, and the bar's report reaches nobody.
    view.reset();
    // Equality rules out both a push left behind and a second pop that would take away somebody
    // else's cursor.
    EXPECT_EQ(CursorStack::pushCount(), before);
}

// Needs the fan background's press handling, which drives the panel drag.
TEST_F(FullPictureBarTest, LeavingTheBarWhileADragHoldsTheCursorPopsNothing)
{
    notes = fanTestNotes(2);
    make();
    view->setParent(&host);
    view->show();
    state->hostPanel = &host;
    host.setFrame({{100, 100}, {1058, 661}});
    host.show();
    // The mouse events below go through the native window handle, so the window has to be on
    // screen before they are sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    view->appear();
    scheduler.advanceSeconds(1);
    const int before = CursorStack::pushCount();
    barTestEnter(bar());

    // A press on the background, beside the cards and away from the bar, drags the panel.
    const Point start = DisplayLayout::current(pointer).screens.front().frame.origin;
    const QPoint press(view->width() - 10, 10);
    // The move is told twice: the fixture's pointer gets it in desktop coordinates and the window
    // gets it as Qt events. Both travel 40 to the right (500 to 540, and press to press + 40), so
    // the two accounts agree.
    pointer.moveTo({start.x + 500, start.y + 500}, true);
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, {}, press);
    pointer.moveTo({start.x + 540, start.y + 500}, true);
    QTest::mouseMove(host.windowHandle(), press + QPoint(40, 0));
    // One push is the bar's open hand, the other belongs to the drag.
    ASSERT_EQ(CursorStack::pushCount(), before + 2);

    // The drag's cursor now lies on top of the bar's. Popping here would remove the wrong one, so
    // the count has to stay at before + 2.
    barTestLeave(bar());
    EXPECT_EQ(CursorStack::pushCount(), before + 2);
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, {}, press + QPoint(40, 0));
    view->disappear();
    // Read after both the release and disappear, by which time the two pushes must have been given
    // back.
    EXPECT_EQ(CursorStack::pushCount(), before);
}

TEST_F(FullPictureBarTest, TheEmptyStateSaysWhyAndOffersWhatFits)
{
    const QUuid work = fanTestID(100);
    const QUuid home = fanTestID(101);
    folders = {{work, u"Work"_s}, {home, u"Home"_s}};
    // The last two cases show which reason wins: an empty folder offers New Note, but a search
    // that finds nothing in a folder gets the search message and Clear Search only.
    const struct
    {
        const char *name;
        QList<NotePreview> notes;
        FolderFilter filter;
        QString search;
        QString symbol;
        QString message;
        bool clearSearch;
        bool newNote;
    } cases[] = {
        {"all notes", {}, FolderFilter::all(), {}, u"tray"_s, u"No notes to show"_s, false, false},
        {"unfiled",
         {fanTestNote(1, {}, {work})},
         FolderFilter::unfiled(),
         {},
         u"tray"_s,
         u"No notes to show"_s,
         false,
         false},
        {"empty folder",
         {fanTestNote(1, {}, {work})},
         FolderFilter::folder(home),
         {},
         u"tray"_s,
         u"No notes to show"_s,
         false,
         true},
        {"failed search",
         {fanTestNote(1, u"Apple"_s, {work})},
         FolderFilter::folder(work),
         u"zzz"_s,
         u"magnifyingglass"_s,
         u"No notes found"_s,
         true,
         false},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.name);
        notes = example.notes;
        filter = example.filter;
        recordViewReports();
        remake();
        // The search text is set after remake because the view is made from the fixture's notes
        // and filter, not from a search.
        state->setSearchText(example.search);
        // As the state's reactions do.
        view->updateEmptyState();
        const FanEmptyStateCard &card = view->emptyStateCard();
        // The view is not shown in this test, so isVisible would be false for all its parts;
        // isHidden tells which of them were hidden on purpose.
        EXPECT_FALSE(card.isHidden());
        EXPECT_TRUE(view->cardStage().isHidden());
        EXPECT_EQ(card.symbolName(), example.symbol);
        EXPECT_EQ(card.message(), example.message);
        EXPECT_EQ(!card.clearSearchButton().isHidden(), example.clearSearch);
        EXPECT_EQ(!card.newNoteButton().isHidden(), example.newNote);
        // Without a button the caption alone stands in the middle of the face.
        if (!example.clearSearch && !example.newNote) {
            // A widget that has not been shown may not be laid out yet, so the layout is made to
            // place the caption before its geometry is read.
            card.face().layout()->activate();
            const QList<QWidget *> shown =
                card.face().findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            const auto caption =
                std::ranges::find(shown, example.message, &QWidget::accessibleName);
            ASSERT_NE(caption, shown.end());
            // One pixel is allowed because QRect rounds its centre down: a caption 20 high at y 40
            // ends at 59 and has its centre at 49, while half of a face 100 high is 50.
            EXPECT_NEAR((*caption)->geometry().center().y(), card.face().height() / 2, 1);
        }
    }

    // Its buttons: Clear Search empties the search and asks for the field's focus; New Note.
    const int requests = view->fanSearchFocusRequest();
    // The view of the last case is still there, with "zzz" as its search text.
    view->emptyStateCard().clearSearchButton().click();
    EXPECT_EQ(state->searchText(), QString());
    EXPECT_EQ(view->fanSearchFocusRequest(), requests + 1);
    view->emptyStateCard().newNoteButton().click();
    // The list holds this one entry, so Clear Search reported nothing to the callbacks. New Note
    // was hidden in this case, and its click is reported all the same.
    EXPECT_EQ(events, QStringList{u"new note"_s});

    // With notes to show, the cards stand where the card was.
    notes = fanTestNotes(2);
    filter = FolderFilter::all();
    remake();
    EXPECT_TRUE(view->emptyStateCard().isHidden());
    EXPECT_FALSE(view->cardStage().isHidden());
}

TEST_F(FullPictureBarTest, TheViewKnowsWhereTheSearchAndThePillStand)
{
    notes = fanTestNotes(3);
    make();
    view->show();
    const auto inView = [this](const QWidget &control) {
        // Maps the control's own rectangle into the view's coordinates, however many parents lie
        // between them.
        return QRectF(QRectF(control.rect()).translated(control.mapTo(view.get(), QPoint())));
    };
    // Moving the bar by hand shows that the frame is worked out from where the control stands now,
    // not from where the layout first put it.
    bar().move(120, 500);
    EXPECT_EQ(view->fanSearchControlFrame(), inView(search()));
    EXPECT_FALSE(view->fanSearchControlFrame().isEmpty());

    const double narrow = view->fanSearchControlFrame().width();
    view->expandSearch();
    scheduler.advanceSeconds(1);
    // The width is compared after a second of scheduler time, which lets the expansion run; it
    // must have gained more than 150.
    EXPECT_GT(view->fanSearchControlFrame().width(), narrow + 150);
    EXPECT_EQ(view->fanSearchControlFrame(), inView(search()));

    // On screen, in the design's space: only inside the panel.
    EXPECT_FALSE(view->folderPillScreenRect());
    hostInPanel();
    const FanFolderPill &pill = bar().folderPill();
    const std::optional<Rect> onScreen = view->folderPillScreenRect();
    ASSERT_TRUE(onScreen);
    // The expected value starts from Qt's global position and goes through ScreenSpace, so both
    // sides are in the same space.
    EXPECT_EQ(*onScreen, ScreenSpace::fromQt(
                             QRectF(QPointF(pill.mapToGlobal(QPoint())), QSizeF(pill.size()))));
}
