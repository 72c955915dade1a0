/*
 * Drives a real toolbar in an active window through its one-way flow of data: a test changes the
 * inputs, renders them, and reads the widgets' geometry, state, tooltips and accessible texts.
 * Clicks, menu rows and Ctrl+F come back only as signals. The widgets keep showing the old value
 * until a later render brings the new one, so tests that follow a choice through need a second
 * render. The inputs live in the fixture and carry over from one render to the next within a test.
 */
#include "TestSupport.h"
#include "library/toolbar/LibrarySearchField.h"
#include "library/toolbar/LibrarySectionActionButton.h"
#include "library/toolbar/LibrarySelectModeToggle.h"
#include "library/toolbar/LibrarySortMenuButton.h"
#include "library/toolbar/LibraryToolbar.h"
#include "library/toolbar/LibraryViewModeSwitch.h"
#include "model/appearance/SystemColors.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QAccessible>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using ToolbarTestKind = LibrarySection::Kind;

// Gives an empty string when the widget has no accessible element, so a comparison with an
// expected text fails instead of crashing. The element belongs to Qt's accessibility cache and
// must not be deleted here.
QString toolbarTestAccessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(widget);
    return element ? element->text(kind) : QString();
}

// The host owns the toolbar and the line edit as child widgets, so the raw pointers stay valid for
// the whole test and need no deletion. The line edit is there to hold the focus outside the
// toolbar.
class LibraryToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        host.resize(1100, 120);
        auto *column = new QVBoxLayout(&host);
        toolbar = new LibraryToolbar(scheduler, &host);
        notes = new QLineEdit(&host);
        column->addWidget(toolbar);
        column->addWidget(notes);
        host.show();
        host.activateWindow();
        // Keyboard focus and shortcuts work only in the active window, so the tests must not start
        // before this holds. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(processEventsUntil([&] { return host.isActiveWindow(); }));
    }

    // Applies the change on top of the inputs of earlier renders, so a test names only what
    // differs. Pending events are processed afterwards because layouts settle through posted
    // events, and geometry read before that could be stale.
    void render(const std::function<void(LibraryToolbarInputs &)> &change)
    {
        change(inputs);
        toolbar->render(inputs);
        QCoreApplication::processEvents();
    }

    // Looks a control up by object name and type together; the result is null when either does not
    // match. Plain tool buttons are the default type, so the view switch and the placeholder are
    // asked for as QWidget.
    template<typename Widget = QToolButton> Widget *control(const char *name)
    {
        return toolbar->findChild<Widget *>(QString::fromLatin1(name));
    }
    LibrarySortMenuButton *sortMenu()
    {
        return control<LibrarySortMenuButton>("library.sort-notes");
    }
    LibrarySectionActionButton *sectionAction()
    {
        return control<LibrarySectionActionButton>("library.section-action");
    }

    // Collects the titles of the checked rows in menu order, so an empty list means that no row is
    // checked and a comparison with one title also rules out a second check.
    QStringList checkedRows()
    {
        QStringList checked;
        for (QAction *row : sortMenu()->sortMenu().actions()) {
            if (row->isChecked())
                checked.append(row->text());
        }
        return checked;
    }
    // Null when no row has exactly this title, which is how a test shows that a sort key is not
    // offered.
    QAction *sortRow(const QString &title)
    {
        for (QAction *row : sortMenu()->sortMenu().actions()) {
            if (row->text() == title)
                return row;
        }
        return nullptr;
    }

    // Declared before the host because members are destroyed in reverse order: the toolbar goes
    // with the host while the scheduler it was given still exists.
    ManualScheduler scheduler;
    QWidget host;
    LibraryToolbar *toolbar = nullptr;
    QLineEdit *notes = nullptr;
    LibraryToolbarInputs inputs;
};

} // namespace

TEST_F(LibraryToolbarTest, StandsRightAlignedInItsOrder)
{
    render([](LibraryToolbarInputs &in) {
        // A folder is used because it has a section action, so all six controls are shown and can
        // be compared.
        in.section = LibrarySection::folder(QUuid::createUuid());
        in.layout = LibraryToolbarLayout::forWidth(1100);
    });
    const QList<QWidget *> order{sectionAction(),
                                 control("library.new-note"),
                                 sortMenu(),
                                 control("library.select-notes"),
                                 control<QWidget>("library.view-mode"),
                                 &toolbar->searchField()};
    // Starts at 1 to compare neighbours. Both pointers are asserted first, since the lookups may
    // give null. The positions are relative to the parent widget, so the comparison means
    // something only while the controls share one parent.
    for (qsizetype i = 1; i < order.size(); ++i) {
        ASSERT_TRUE(order[i - 1] && order[i]);
        EXPECT_LT(order[i - 1]->geometry().right(), order[i]->geometry().left())
            << order[i]->objectName().toStdString();
    }
    EXPECT_EQ(toolbar->searchField().size(), QSize(230, 28));
    for (QWidget *widget : order)
        EXPECT_EQ(widget->height(), 28) << widget->objectName().toStdString();
    // The section carries over from the first render; only the width class changes, from compact
    // with a search field of 230 to regular with one of 320.
    render([](LibraryToolbarInputs &in) { in.layout = LibraryToolbarLayout::forWidth(1400); });
    EXPECT_EQ(toolbar->searchField().width(), 320);
}

TEST_F(LibraryToolbarTest, SpacerGroupsFollowTheLayoutsSpacerCount)
{
    // The gaps after the section action, before and after the view switch, and after the
    // search, as spacers of 16 points over the tight layout's, which has none.
    const auto gaps = [&](double windowWidth) {
        render([&](LibraryToolbarInputs &in) {
            in.section = LibrarySection::folder(QUuid::createUuid()); // one with an action
            in.layout = LibraryToolbarLayout::forWidth(windowWidth);
        });
        const auto left = [&](QWidget *widget) {
            return widget->geometry().left();
        };
        const auto right = [&](QWidget *widget) {
            return widget->geometry().right();
        };
        QWidget *viewMode = control<QWidget>("library.view-mode");
        QWidget *search = &toolbar->searchField();
        // QRect::right() is the last pixel inside, so touching widgets already differ by 1, and
        // the toolbar's own last pixel is its width minus 1. The first three gaps may also hold
        // fixed spacing between the controls.
        return QList<int>{left(control("library.new-note")) - right(sectionAction()),
                          left(viewMode) - right(control("library.select-notes")),
                          left(search) - right(viewMode), toolbar->width() - 1 - right(search)};
    };
    // Serves as the baseline: subtracting it removes the fixed spacing and the 1 from right(),
    // leaving only the points that spacers add.
    const QList<int> tight = gaps(1029);
    EXPECT_EQ(tight.back(), 0) << "the search ends at the edge";
    const auto spacerPoints = [&](const QList<int> &measured) {
        QList<int> points;
        for (qsizetype i = 0; i < measured.size(); ++i)
            points.append(measured[i] - tight[i]);
        return points;
    };
    EXPECT_EQ(spacerPoints(gaps(1319)), (QList<int>{16, 16, 16, 16}));
    // One point of width moves from compact to regular: the gaps after the action, after the view
    // switch and after the search double to 32, while the one before the view switch stays at 16.
    EXPECT_EQ(spacerPoints(gaps(1320)), (QList<int>{32, 16, 32, 32}));
    // Measured again after the wider layouts to show that spacers are taken away as well as added.
    EXPECT_EQ(spacerPoints(gaps(1029)), (QList<int>{0, 0, 0, 0}));

    // In Stacks the view switch goes and the spacers around it stay.
    render([](LibraryToolbarInputs &in) {
        in.section = LibrarySection(ToolbarTestKind::stacks);
        in.layout = LibraryToolbarLayout::forWidth(1320);
    });
    // With the view switch gone, the gap between sort menu and search holds the 16 points from
    // before it and the 32 from after it. Fixed spacing may add to that, hence at least.
    EXPECT_GE(toolbar->searchField().geometry().left() - sortMenu()->geometry().right(), 16 + 32);
}

TEST_F(LibraryToolbarTest, StacksHasOnlyItsSortMenuBesideTheActionAndTheSearch)
{
    render([](LibraryToolbarInputs &in) {
        in.section = ToolbarTestKind::stacks;
        in.stackSort = u"unknown"_qs;
    });
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents, so
    // it shows the toolbar's own decision.
    EXPECT_TRUE(control("library.new-note")->isHidden());
    EXPECT_TRUE(control("library.select-notes")->isHidden());
    EXPECT_TRUE(control<QWidget>("library.view-mode")->isHidden());
    EXPECT_FALSE(sortMenu()->isHidden());
    EXPECT_FALSE(toolbar->searchField().isHidden());

    EXPECT_EQ(sortMenu()->accessibleName(), u"Sort Stacks"_qs);
    EXPECT_EQ(sortMenu()->toolTip(), u"Sort Stacks"_qs);
    // An unknown stacks sort reads as Recently Used, with no row checked.
    EXPECT_EQ(toolbarTestAccessibleText(sortMenu(), QAccessible::Value), u"Recently Used"_qs);
    EXPECT_TRUE(checkedRows().isEmpty());
    EXPECT_EQ(sectionAction()->accessibleName(), u"Create Stack\u2026"_qs);

    // Both sort signals are watched because one menu serves two kinds of lists: in Stacks a choice
    // must come out as a stack sort and never as a note sort key.
    QSignalSpy stackSorts(toolbar, &LibraryToolbar::stackSortChosen);
    QSignalSpy noteSorts(toolbar, &LibraryToolbar::sortKeyChosen);
    // Triggering the action stands in for picking the row, so the menu need not be opened. The
    // signal carries the stored key, here count, and not the row's title.
    sortRow(u"Note Count"_qs)->trigger();
    EXPECT_EQ(stackSorts.size(), 1);
    EXPECT_EQ(stackSorts.at(0).at(0).toString(), u"count"_qs);
    EXPECT_TRUE(noteSorts.isEmpty());
    // The check waits for the view to store the choice.
    EXPECT_TRUE(checkedRows().isEmpty());
    render([](LibraryToolbarInputs &in) { in.stackSort = u"count"_qs; });
    EXPECT_EQ(checkedRows(), QStringList{u"Note Count"_qs});
}

TEST_F(LibraryToolbarTest, SortMenuChecksTheStoredKeyOnlyWhereItIsOffered)
{
    // The stored key and the one in force differ on purpose: folder is not offered inside a
    // folder, so sorting falls back to recent. The check follows the stored key and finds no row,
    // while the tooltip and the accessible value follow the effective key.
    render([](LibraryToolbarInputs &in) {
        in.section = LibrarySection::folder(QUuid::createUuid());
        in.hasManualOrder = true;
        in.sortKeyRaw = u"folder"_qs;
        in.effectiveSortKey = LibrarySortKey::recent;
    });
    EXPECT_TRUE(checkedRows().isEmpty());
    EXPECT_EQ(sortMenu()->toolTip(), u"Sort notes: Recent"_qs);
    EXPECT_EQ(toolbarTestAccessibleText(sortMenu(), QAccessible::Name), u"Sort"_qs);
    EXPECT_EQ(toolbarTestAccessibleText(sortMenu(), QAccessible::Value), u"Recent"_qs);
    EXPECT_EQ(sortRow(u"Folder"_qs), nullptr);

    QSignalSpy chosen(toolbar, &LibraryToolbar::sortKeyChosen);
    sortRow(u"Custom"_qs)->trigger();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), u"manual"_qs);

    // Plays the part of the view storing the choice. Now the stored and effective keys agree, so
    // the row is checked and the tooltip names it.
    render([](LibraryToolbarInputs &in) {
        in.sortKeyRaw = u"manual"_qs;
        in.effectiveSortKey = LibrarySortKey::manual;
    });
    EXPECT_EQ(checkedRows(), QStringList{u"Custom"_qs});
    EXPECT_EQ(sortMenu()->toolTip(), u"Sort notes: Custom"_qs);
    // Choosing the row already in force changes nothing.
    sortRow(u"Custom"_qs)->trigger();
    // The spy still holds the one signal from the first choice. The checks are read again as well,
    // because a plain checkable action flips its own mark when triggered.
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(checkedRows(), QStringList{u"Custom"_qs});

    // This section has a fixed order, so the menu is disabled and its tooltip gives the reason in
    // place of the current sort.
    render([](LibraryToolbarInputs &in) { in.section = ToolbarTestKind::recentlyEdited; });
    EXPECT_FALSE(sortMenu()->isEnabled());
    EXPECT_EQ(sortMenu()->toolTip(), u"Recently Edited is sorted by latest edit"_qs);
}

TEST_F(LibraryToolbarTest, CtrlFAsksForTheSearchFocusEachTime)
{
    QSignalSpy requests(toolbar, &LibraryToolbar::searchFocusRequested);
    // The focus starts outside the toolbar to show that the shortcut works from elsewhere in the
    // window.
    notes->setFocus();
    ASSERT_TRUE(processEventsUntil([&] { return notes->hasFocus(); }));
    // Pressed twice with no render in between: the second press must be reported too, even though
    // the first has not been answered yet. The empty line edit checked below shows that neither
    // press typed a letter.
    QTest::keyClick(notes, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(notes, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(requests.size(), 2);
    EXPECT_TRUE(notes->text().isEmpty());

    // The view counts the request; its next render moves the focus.
    render([](LibraryToolbarInputs &in) { in.searchFocusRequest = 1; });
    // The scheduler is run by hand, so whatever the render put on it has run before the wait for
    // the focus begins.
    scheduler.runDue();
    EXPECT_TRUE(processEventsUntil([&] { return toolbar->searchField().hasFocus(); }));
    EXPECT_EQ(toolbar->searchField().toolTip(), u"Search notes (Ctrl+F)"_qs);
}

TEST_F(LibraryToolbarTest, SelectToggleReportsTheValueAskedFor)
{
    auto *toggle = control<LibrarySelectModeToggle>("library.select-notes");
    // The accessible name tells what a click will do, Done Selecting, while the value tells the
    // present state, On.
    render([](LibraryToolbarInputs &in) { in.selectMode = true; });
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toolbarTestAccessibleText(toggle, QAccessible::Name), u"Done Selecting"_qs);
    EXPECT_EQ(toolbarTestAccessibleText(toggle, QAccessible::Value), u"On"_qs);
    EXPECT_NE(toolbarTestAccessibleText(toggle, QAccessible::Description), u"On"_qs)
        << "the state is the value, not repeated as a description";
    // The helper returns an empty text for a missing element, which would satisfy the two checks
    // that the description differs. Asserting the element here closes that gap, and the same
    // element is read again after the next render.
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->state().checkable);
    EXPECT_TRUE(element->state().checked);
    EXPECT_EQ(toggle->toolTip(), u"Finish selecting notes"_qs);

    QSignalSpy toggled(toolbar, &LibraryToolbar::selectModeToggled);
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_EQ(toggled.size(), 1);
    // The signal carries the value wanted next: the mode is on, so the click asks for false.
    EXPECT_FALSE(toggled.at(0).at(0).toBool());
    EXPECT_TRUE(toggle->isChecked()); // until the view renders the new value

    render([](LibraryToolbarInputs &in) { in.selectMode = false; });
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toolbarTestAccessibleText(toggle, QAccessible::Name), u"Select Notes"_qs);
    EXPECT_EQ(toolbarTestAccessibleText(toggle, QAccessible::Value), u"Off"_qs);
    // The element was fetched before this render, so it must report the toggle's current state and
    // not the one it was created with.
    EXPECT_FALSE(element->state().checked);
    EXPECT_NE(toolbarTestAccessibleText(toggle, QAccessible::Description), u"Off"_qs);
    EXPECT_EQ(toggle->toolTip(), u"Select multiple notes"_qs);
}

TEST_F(LibraryToolbarTest, ViewSwitchOffersTheSectionsModes)
{
    auto *viewSwitch = control<LibraryViewModeSwitch>("library.view-mode");
    render([](LibraryToolbarInputs &in) { in.effectiveViewMode = LibraryViewMode::list; });
    // segment() gives null for a mode the section does not offer, so this is asserted before the
    // result is used.
    ASSERT_TRUE(viewSwitch->segment(LibraryViewMode::graph));
    EXPECT_TRUE(viewSwitch->segment(LibraryViewMode::graph)->isEnabled());
    EXPECT_TRUE(viewSwitch->segment(LibraryViewMode::list)->isChecked());
    EXPECT_FALSE(viewSwitch->segment(LibraryViewMode::cards)->isChecked());
    EXPECT_EQ(viewSwitch->segment(LibraryViewMode::cards)->accessibleName(), u"Cards"_qs);
    EXPECT_EQ(viewSwitch->accessibleName(), u"View"_qs);

    QSignalSpy chosen(toolbar, &LibraryToolbar::viewModeChosen);
    QTest::mouseClick(viewSwitch->segment(LibraryViewMode::cards), Qt::LeftButton);
    QTest::mouseClick(viewSwitch->segment(LibraryViewMode::list), Qt::LeftButton);
    QTest::mouseClick(viewSwitch->segment(LibraryViewMode::graph), Qt::LeftButton);
    // Three clicks make two signals: the one on list is dropped because list is already the mode
    // in force. That holds even right after the click on cards, since nothing was rendered in
    // between.
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen.at(0).at(0).value<LibraryViewMode>(), LibraryViewMode::cards);
    EXPECT_EQ(chosen.at(1).at(0).value<LibraryViewMode>(), LibraryViewMode::graph);
    EXPECT_TRUE(viewSwitch->segment(LibraryViewMode::list)->isChecked());

    render([](LibraryToolbarInputs &in) {
        in.section = ToolbarTestKind::recentlyEdited;
        in.effectiveViewMode = LibraryViewMode::cards;
    });
    // Recently Edited has no graph mode, so the segment is gone altogether and not merely
    // disabled, and the tooltip names just the two modes left.
    EXPECT_EQ(viewSwitch->segment(LibraryViewMode::graph), nullptr);
    EXPECT_TRUE(viewSwitch->segment(LibraryViewMode::cards)->isChecked());
    EXPECT_EQ(viewSwitch->toolTip(), u"Switch between cards and list"_qs);
}

TEST_F(LibraryToolbarTest, NewNoteIsDisabledFromTwoHundredNotes)
{
    auto *newNote = control("library.new-note");
    QSignalSpy requested(toolbar, &LibraryToolbar::newNoteRequested);
    // 199 is the last count that still allows a new note; 200 is the first that does not.
    render([](LibraryToolbarInputs &in) { in.noteCount = 199; });
    EXPECT_TRUE(newNote->isEnabled());
    EXPECT_EQ(newNote->accessibleName(), u"New Note"_qs);
    EXPECT_EQ(newNote->toolTip(), u"New Note"_qs);
    QTest::mouseClick(newNote, Qt::LeftButton);
    EXPECT_EQ(requested.size(), 1);

    render([](LibraryToolbarInputs &in) { in.noteCount = 200; });
    EXPECT_FALSE(newNote->isEnabled());
    // Qt gives no clicks to a disabled button, so the spy must stay at the one request made
    // before.
    QTest::mouseClick(newNote, Qt::LeftButton);
    EXPECT_EQ(requested.size(), 1);
}

// Runs the same steps for three sections whose action depends on one condition: disabled without
// it, enabled with it, and a click gives exactly one signal. The table pairs a section with the
// input that counts for it.
TEST_F(LibraryToolbarTest, DestructiveSectionActionsFollowTheirConditionAndOnlyReportTheClick)
{
    struct Case
    {
        ToolbarTestKind section;
        std::function<void(LibraryToolbarInputs &, bool)> setCondition;
    };
    const Case cases[] = {
        {ToolbarTestKind::favorites,
         [](LibraryToolbarInputs &in, bool on) {
             in.hasFavoriteNotes = on;
         }},
        {ToolbarTestKind::reminders,
         [](LibraryToolbarInputs &in, bool on) {
             in.hasEnabledReminders = on;
         }},
        {ToolbarTestKind::recentlyDeleted,
         [](LibraryToolbarInputs &in, bool on) {
             in.hasDeletedEntries = on;
         }},
    };
    const QColor red = SystemColors::systemRed.toQColor();
    QSignalSpy triggered(toolbar, &LibraryToolbar::sectionActionTriggered);
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.section));
        // The inputs are reset first so that nothing is left from the previous case. The section's
        // own condition must be cleared last, since the line before sets all three.
        render([&](LibraryToolbarInputs &in) {
            in = {};
            in.section = c.section;
            // Every other condition holds: only the section's own one counts.
            in.hasFavoriteNotes = in.hasEnabledReminders = in.hasDeletedEntries = true;
            c.setCondition(in, false);
        });
        EXPECT_FALSE(sectionAction()->isHidden());
        EXPECT_FALSE(sectionAction()->isEnabled());
        // Read while the button is disabled, so the red must be set for that state of the palette
        // as well.
        EXPECT_EQ(sectionAction()->palette().color(QPalette::ButtonText), red);

        // Enabled as soon as there is something to act on, in the same section.
        render([&](LibraryToolbarInputs &in) { c.setCondition(in, true); });
        EXPECT_TRUE(sectionAction()->isEnabled());
        // The spy gathers clicks over all cases, so the count is compared with the one just before
        // this click.
        const qsizetype before = triggered.size();
        QTest::mouseClick(sectionAction(), Qt::LeftButton);
        EXPECT_EQ(triggered.size(), before + 1);
    }
}

TEST_F(LibraryToolbarTest, SectionActionShowsItsTitleOnlyInTheWidestLayout)
{
    render([](LibraryToolbarInputs &in) {
        in.section = LibrarySection::folder(QUuid::createUuid());
        in.layout = LibraryToolbarLayout::forWidth(1100);
    });
    EXPECT_EQ(sectionAction()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The icon alone shows no text, so the title must still reach assistive tools as the
    // accessible name.
    EXPECT_EQ(toolbarTestAccessibleText(sectionAction(), QAccessible::Name), u"Open on Desktop"_qs);
    EXPECT_EQ(sectionAction()->toolTip(), u"Open all notes in this folder on the desktop"_qs);
    EXPECT_TRUE(sectionAction()->isEnabled());
    EXPECT_NE(sectionAction()->palette().color(QPalette::ButtonText),
              SystemColors::systemRed.toQColor());
    // Kept as a number because the next render resizes this same button. Comparing the two widths
    // shows that the title really gets room, more than 12 points of it, and is not just set.
    const int iconOnlyWidth = sectionAction()->width();

    render([](LibraryToolbarInputs &in) { in.layout = LibraryToolbarLayout::forWidth(1320); });
    EXPECT_EQ(sectionAction()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(sectionAction()->text(), u"Open on Desktop"_qs);
    EXPECT_GT(sectionAction()->width(), iconOnlyWidth + 12);
}

TEST_F(LibraryToolbarTest, SectionsWithoutAnActionKeepAnEmptySlot)
{
    // The placeholder and the action take turns in one slot: exactly one of them is not hidden. It
    // has no width but the same height of 28 as the controls, and it is reported as invisible so
    // that assistive tools can pass over it.
    auto *placeholder = control<QWidget>("library.section-action-placeholder");
    for (const ToolbarTestKind kind :
         {ToolbarTestKind::all, ToolbarTestKind::locked, ToolbarTestKind::recentlyEdited,
          ToolbarTestKind::archived, ToolbarTestKind::unfiled}) {
        SCOPED_TRACE(int(kind));
        render([&](LibraryToolbarInputs &in) { in.section = kind; });
        EXPECT_TRUE(sectionAction()->isHidden());
        EXPECT_FALSE(placeholder->isHidden());
        EXPECT_EQ(placeholder->size(), QSize(0, 28));
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(placeholder)->state().invisible);
    }
    // Back to a section with an action, to show that the swap works in both directions.
    render([](LibraryToolbarInputs &in) { in.section = ToolbarTestKind::favorites; });
    EXPECT_FALSE(sectionAction()->isHidden());
    EXPECT_TRUE(placeholder->isHidden());
}
