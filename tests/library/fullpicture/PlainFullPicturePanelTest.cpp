/*
 * Tests the plain overview, a panel holding one list of note titles, from the outside: what it
 * lists, how keys and clicks choose, how it hides, and where it stands. makePanel builds each
 * panel through the maker and wires its callbacks to the fixture's lists, so a test acts on the
 * panel and then reads selected, events, jots or moves. Two members work the other way and feed
 * answers to the panel: jotSaves and storedOrigin. Fades run on the manual scheduler, while window
 * moves need the Qt event loop to be processed. Frames count upwards from the bottom of the
 * screen, window geometry downwards from the top.
 */
#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/PlainFullPictureMaker.h"
#include "library/fullpicture/PlainFullPicturePanel.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

// The plain overview panel under the offscreen platform: one 800 by 800 screen, a manual
// scheduler for its fades.

// Records the wish to be on every desktop.
class PlainPanelDesktops final : public VirtualDesktops
{
public:
    // Answers with the last wish, so the fake is consistent for a caller that asks after setting.
    bool isOnAllDesktops(const QWindow &) const override { return askedForAll; }
    bool isOnActiveDesktop(const QWindow &) const override { return true; }
    void moveToActiveDesktop(QWindow &) override {}
    bool setOnAllDesktops(QWindow &, bool all) override
    {
        askedForAll = all;
        return true;
    }
    bool askedForAll = false;
};

namespace {

QUuid plainPanelTestID(int n)
{
    // Fixed IDs that follow from n, so a test can name a note again without keeping it.
    return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

NotePreview plainPanelTestNote(int n, const QString &title, const QSet<QUuid> &folders = {})
{
    NotePreview note;
    note.id = plainPanelTestID(n);
    note.title = title;
    note.folderIDs = folders;
    return note;
}

} // namespace

class PlainFullPicturePanelTest : public ::testing::Test
{
protected:
    // Previews and screen in the given setup are always replaced; folders, filter and initial
    // index are taken from it. The callbacks hold the fixture's this, so a panel must not outlive
    // the test.
    std::unique_ptr<PlainFullPicturePanel> makePanel(QList<NotePreview> previews,
                                                     FullPictureOverview::Setup setup = {})
    {
        setup.previews = std::move(previews);
        setup.screen = primaryScreenInfo();
        FullPictureOverview::Callbacks callbacks;
        callbacks.onSelect = [this](const QUuid &id) {
            selected.append(id);
        };
        callbacks.onViewDismiss = [this] {
            events.append("view dismiss");
        };
        callbacks.onDismissWillBegin = [this] {
            events.append("will dismiss");
        };
        callbacks.onDismiss = [this] {
            events.append("dismiss");
        };
        callbacks.fanOriginFor = [this](const ScreenInfo &) {
            // Read when the panel asks, so a test sets storedOrigin before it calls makePanel.
            return storedOrigin;
        };
        callbacks.onFanMoved = [this](Point origin, const ScreenInfo &screen) {
            moves.append({origin, screen.name});
        };
        callbacks.quickJotCommit = [this](const QUuid &noteID, const QString &text,
                                          bool allowsNewNote, const std::optional<Date> &,
                                          const std::optional<NoteReminderRecurrence> &) {
            jots.append({noteID, text, allowsNewNote});
            // The answer decides whether a hide may go on: false stands for a jot that could not
            // be saved.
            return jotSaves;
        };
        // The maker is gone when this method returns, so the panel has to live on the scheduler
        // and desktops of the fixture alone.
        PlainFullPictureMaker maker(scheduler, desktops);
        std::unique_ptr<FullPictureOverview> made =
            maker.makeFullPictureOverview(std::move(setup), std::move(callbacks));
        // Ownership passes through release() to the new pointer. The cast is not checked at run
        // time and relies on this maker building a PlainFullPicturePanel.
        return std::unique_ptr<PlainFullPicturePanel>(
            static_cast<PlainFullPicturePanel *>(made.release()));
    }

    static ScreenInfo primaryScreenInfo()
    {
        const QScreen &screen = *QGuiApplication::primaryScreen();
        return {ScreenSpace::frameOf(screen), ScreenSpace::visibleFrameOf(screen), screen.name()};
    }

    static QListWidget &listOf(const PlainFullPicturePanel &panel)
    {
        // Finds the list by its type, which works as long as the panel window holds one
        // QListWidget.
        return *panel.panelWindow()->findChild<QListWidget *>();
    }

    static QStringList titlesOf(const PlainFullPicturePanel &panel)
    {
        QStringList titles;
        const QListWidget &list = listOf(panel);
        for (int row = 0; row < list.count(); ++row)
            titles.append(list.item(row)->text());
        return titles;
    }

    std::function<void()> recording(const QString &name)
    {
        return [this, name] {
            events.append(name);
        };
    }

    // One save that was asked for. The reminder date and its recurrence are passed to the callback
    // too but are not kept.
    struct Jot
    {
        QUuid noteID;
        QString text;
        bool allowsNewNote;
    };
    struct Move
    {
        Point origin;
        QString screenName;
    };

    // Fixture members outlast the panels, which are locals of the tests, so both services are
    // still there when a panel is destroyed.
    ManualScheduler scheduler;
    PlainPanelDesktops desktops;
    QList<QUuid> selected;
    QStringList events;
    QList<Jot> jots;
    QList<Move> moves;
    bool jotSaves = true;
    std::optional<Point> storedOrigin;
};

TEST_F(PlainFullPicturePanelTest, ListsTheFilteredTitlesAndCentresTheClampedInitialCard)
{
    const QUuid folder = QUuid::createUuid();
    FullPictureOverview::Setup setup;
    setup.folders = {NoteFolder{.id = folder, .name = QStringLiteral("Work")}};
    setup.folderFilter = FolderFilter::folder(folder);
    // Clamped against the filtered list, not against all three notes: two cards pass the filter,
    // so 7 becomes row 1, which is note 3.
    setup.initialIndex = 7;
    auto panel =
        makePanel({plainPanelTestNote(1, "Plan", {folder}), plainPanelTestNote(2, "Elsewhere"),
                   plainPanelTestNote(3, "  ", {folder})},
                  setup);

    // A title of spaces alone is listed as "Untitled".
    EXPECT_EQ(titlesOf(*panel), (QStringList{"Plan", "Untitled"}));
    EXPECT_EQ(panel->filteredNoteIDs(), (QList<QUuid>{plainPanelTestID(1), plainPanelTestID(3)}));
    EXPECT_EQ(panel->folderFilter(), FolderFilter::folder(folder));
    EXPECT_EQ(listOf(*panel).currentRow(), 1);
    EXPECT_EQ(panel->state().centeredFanNoteID, plainPanelTestID(3));

    const Qt::WindowFlags flags = panel->panelWindow()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // The panel has not been shown yet, so the wish must be made while it is being built.
    EXPECT_TRUE(desktops.askedForAll);
}

TEST_F(PlainFullPicturePanelTest, AFilterThatShowsNothingLeavesAnEmptyListAndReturnChoosesNothing)
{
    const QUuid folder = QUuid::createUuid();
    FullPictureOverview::Setup setup;
    setup.folders = {NoteFolder{.id = folder, .name = QStringLiteral("Work")}};
    // The one note is in a folder, so a filter for unfiled notes leaves no card.
    setup.folderFilter = FolderFilter::unfiled();
    auto panel = makePanel({plainPanelTestNote(1, "Filed", {folder})}, setup);
    panel->show();

    EXPECT_TRUE(titlesOf(*panel).isEmpty());
    EXPECT_EQ(panel->state().centeredFanNoteID, std::nullopt);
    // There is no current row to choose, and the key must pass without a selection.
    QTest::keyClick(&listOf(*panel), Qt::Key_Return);
    EXPECT_TRUE(selected.isEmpty());
}

TEST_F(PlainFullPicturePanelTest, ReturnAndAClickChooseTheirCardAndEscapeAsksForTheViewsDismissal)
{
    auto panel = makePanel({plainPanelTestNote(1, "One"), plainPanelTestNote(2, "Two"),
                            plainPanelTestNote(3, "Three")});
    panel->show();
    QListWidget &list = listOf(*panel);

    // The first card is current at the start, so one step down leads to note 2.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(selected, QList<QUuid>{plainPanelTestID(2)});
    EXPECT_EQ(panel->state().centeredFanNoteID, plainPanelTestID(2));

    // visualItemRect is in viewport coordinates, so the click has to go to the viewport and not to
    // the list itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(2)).center());
    EXPECT_EQ(selected, (QList<QUuid>{plainPanelTestID(2), plainPanelTestID(3)}));

    QTest::keyClick(&list, Qt::Key_Escape);
    // Escape passes on a wish and nothing more: without "will dismiss" no hide has begun.
    EXPECT_EQ(events, QStringList{"view dismiss"});
    EXPECT_EQ(selected.size(), 2);
    // The manager decides how the view's dismissal hides; the panel stays until asked.
    EXPECT_TRUE(panel->panelWindow()->isVisible());
}

TEST_F(PlainFullPicturePanelTest,
       AHideFadesThenDismissesBeforeItsCompletionsAndASecondHideOnlyQueues)
{
    auto panel = makePanel({plainPanelTestNote(1, "One")});
    panel->show();
    // Lets the fade-in finish, so the drop in opacity below can only come from the hide.
    scheduler.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(panel->panelWindow()->windowOpacity(), 1.0);

    panel->hide(0.3, recording("first"));
    EXPECT_TRUE(panel->isHiding());
    EXPECT_TRUE(panel->isDismissing());
    // Queues its completion without shortening the fade: 0.2 seconds later the panel is still up,
    // though 0.05 was asked for.
    panel->hide(0.05, recording("second"));
    panel->hide(0.05, {});
    EXPECT_EQ(events, QStringList{"will dismiss"});

    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(panel->panelWindow()->isVisible());
    EXPECT_LT(panel->panelWindow()->windowOpacity(), 1.0);
    EXPECT_EQ(events, QStringList{"will dismiss"});

    // Makes 0.4 seconds in all, past the 0.3 of the first hide.
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(panel->panelWindow()->isVisible());
    EXPECT_FALSE(panel->isHiding());
    // The dismissal is reported first, then the completions in the order they came. The empty one
    // leaves no entry.
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss", "first", "second"}));
}

TEST_F(PlainFullPicturePanelTest,
       APendingQuickJotIsSavedBeforeTheHideAndOneThatCannotBeKeepsThePanelUp)
{
    auto panel = makePanel({plainPanelTestNote(1, "One")});
    panel->show();
    FullPictureState &state = panel->state();
    // Names the note the jot belongs to; the same ID has to arrive at the save callback.
    state.setFanQuickJotNoteID(plainPanelTestID(1));
    state.fanQuickJotDraft().setText(QStringLiteral("buy milk"));

    jotSaves = false;
    panel->hide(0.3, recording("dropped"));
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(panel->panelWindow()->isVisible());
    EXPECT_FALSE(panel->isHiding());
    // The save is tried before anything is announced, so a refused hide is not reported to the
    // owner at all.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(state.fanQuickJotErrorPulse(), 1);
    EXPECT_EQ(state.fanQuickJotDraft().text(), QStringLiteral("buy milk"));
    ASSERT_EQ(jots.size(), 1);
    EXPECT_EQ(jots.at(0).noteID, plainPanelTestID(1));
    EXPECT_EQ(jots.at(0).text, QStringLiteral("buy milk"));
    EXPECT_TRUE(jots.at(0).allowsNewNote);

    jotSaves = true;
    panel->hide(0.3, recording("kept"));
    scheduler.advanceSeconds(1);
    // The draft survived the refusal and is offered again, which makes two attempts for one text.
    EXPECT_EQ(jots.size(), 2);
    EXPECT_TRUE(state.fanQuickJotDraft().text().isEmpty());
    // The completion of the refused hide was dropped for good, so "dropped" does not turn up here.
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss", "kept"}));
}

TEST_F(PlainFullPicturePanelTest, ABlankDraftIsClearedWithoutAskingToSaveIt)
{
    auto panel = makePanel({plainPanelTestNote(1, "One")});
    panel->show();
    // Spaces and line breaks alone do not count as a jot, so the hide goes on and the save
    // callback is not asked.
    panel->state().fanQuickJotDraft().setText(QStringLiteral(" \n"));

    panel->hide(0, recording("done"));
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(jots.isEmpty());
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss", "done"}));
}

TEST_F(PlainFullPicturePanelTest, NewNotesAndChangedCardsRefreshTheList)
{
    auto panel = makePanel({plainPanelTestNote(1, "One"), plainPanelTestNote(2, "Two")});

    // One call covers a note that goes, one that stays and two that are new. The focus asked for
    // then makes the last row current.
    panel->setNotes({plainPanelTestNote(3, "Three"), plainPanelTestNote(1, "One"),
                     plainPanelTestNote(4, "Four")},
                    plainPanelTestID(4));
    EXPECT_EQ(titlesOf(*panel), (QStringList{"Three", "One", "Four"}));
    EXPECT_EQ(listOf(*panel).currentRow(), 2);
    EXPECT_EQ(panel->state().focusRequest(), plainPanelTestID(4));

    panel->updateNotePreview(plainPanelTestNote(1, "Renamed"));
    EXPECT_EQ(titlesOf(*panel), (QStringList{"Three", "Renamed", "Four"}));
    // Renaming another card must not move the current row, although the list shows new text.
    EXPECT_EQ(listOf(*panel).currentRow(), 2);

    panel->updateNotePreview(plainPanelTestNote(9, "Stranger"));
    // A preview for a note that is not listed is ignored, not added.
    EXPECT_EQ(titlesOf(*panel), (QStringList{"Three", "Renamed", "Four"}));
}

TEST_F(PlainFullPicturePanelTest, ThePanelSitsAlongTheBottomOrAtTheStoredOriginAndReportsAUserMove)
{
    const ScreenInfo screen = primaryScreenInfo();
    auto centred = makePanel({plainPanelTestNote(1, "One")});
    // On the 800 by 800 screen the panel is centred at (800 - 744) / 2 = 28. Its bottom edge is 24
    // above the screen's, so its top is at 800 - 24 - 240 = 536.
    EXPECT_EQ(centred->panelGeometry(), QRect(28, 536, 744, 240));
    EXPECT_EQ(centred->panelFrame(), Rect(28, 24, 744, 240));

    storedOrigin = Point{30, 50};
    auto panel = makePanel({plainPanelTestNote(1, "One")});
    // The stored origin is the lower left corner: 50 from the bottom gives a top of 800 - 50 - 240
    // = 510.
    EXPECT_EQ(panel->panelGeometry(), QRect(30, 510, 744, 240));
    panel->show();
    QCoreApplication::processEvents();
    // The panel's own placing and showing must not be reported as a move by the user.
    EXPECT_TRUE(moves.isEmpty());
    ASSERT_TRUE(panel->panelScreen());
    EXPECT_EQ(panel->panelScreen()->name, screen.name);

    panel->panelWindow()->move(40, 300);
    // The move is seen once events have been processed.
    QCoreApplication::processEvents();
    ASSERT_EQ(moves.size(), 1);
    // The reverse conversion: a top of 300 gives an origin of 800 - 300 - 240 = 260.
    EXPECT_EQ(moves.at(0).origin, (Point{40, 260}));
    EXPECT_EQ(moves.at(0).screenName, screen.name);
}

TEST_F(PlainFullPicturePanelTest, AStoredOriginOffTheScreenIsKeptInsideItsVisibleFrame)
{
    storedOrigin = Point{5000, -400};
    auto panel = makePanel({plainPanelTestNote(1, "One")});
    // The panel is pushed back until it fits: x ends at 800 - 744 = 56 and y at the lower edge, 0.
    EXPECT_EQ(panel->panelFrame(), Rect(56, 0, 744, 240));

    // A NaN cannot be brought into range, since every ordered comparison with it is false. The
    // whole origin is given up for the default place, the usable y of 10 included.
    storedOrigin = Point{qQNaN(), 10};
    auto fallback = makePanel({plainPanelTestNote(1, "One")});
    EXPECT_EQ(fallback->panelFrame(), Rect(28, 24, 744, 240));
}
