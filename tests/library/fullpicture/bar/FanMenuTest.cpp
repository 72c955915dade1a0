/*
 * Checks how groups of entries become menu rows, and how such a menu opens, runs the chosen entry
 * and closes. Menus that are only inspected are built directly and have their actions triggered
 * without being shown. Popping one up blocks until it closes, so those tests first queue a look at
 * the menu, which then runs inside the menu's own event loop, notes its place and content, chooses
 * an entry and closes it. Entries record their titles as they run, so one list shows what ran, how
 * often and in which order.
 */
#include "MenuTestSupport.h"
#include "library/fullpicture/bar/FanCircleActionMenu.h"
#include "library/fullpicture/bar/FanMenu.h"
#include "model/fan/FanMenuPlacement.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/menus/SymbolRowMenu.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FanMenuTest : public ::testing::Test
{
protected:
    // Makes an enabled, unchecked entry without a symbol, whose action appends its own copy of the
    // title to the list of entries run.
    FanMenuAction entry(const QString &title)
    {
        return {title, std::nullopt, std::nullopt, false, [this, title] {
                    ran << title;
                }};
    }

    // On the menu's first turn on screen: notes where it stands, then chooses `title` (or
    // closes it when that is empty).
    void whenTheMenuShows(const QString &title)
    {
        // Must be queued before the menu is opened, because the opening call does not return until
        // the menu has closed.
        QTimer::singleShot(0, &timerContext, [this, title] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            shownAt = menu->pos();
            shownSize = menu->size();
            shownTitles = menuItemTitles(*menu);
            // An empty title matches no entry, so the menu is then closed without a choice.
            if (QAction *chosen = menuActionAt(*menu, {title}))
                chosen->trigger();
            // Triggering an action from code does not dismiss a QMenu, so without this the opening
            // call would not return. The menu is used after the action has run, so an entry's
            // action must not destroy the menu itself.
            menu->close();
        });
    }

    // Takes the pending look with it when the test ends.
    QObject timerContext;
    QStringList ran;
    // These keep the findings of the queued look, since the menu has closed by the time a test can
    // check them.
    QPoint shownAt;
    QSize shownSize;
    QStringList shownTitles;
};

} // namespace

TEST_F(FanMenuTest, OnlyNonEmptyGroupsAreSeparated)
{
    // Covers an empty group in the middle, at the front and at the end, and no groups at all. In
    // the first case the empty middle group must not produce a second separator, so the result is
    // "a b - c".
    const struct
    {
        FanMenuSections sections;
        QStringList titles;
    } cases[] = {
        {{{entry(u"a"_s), entry(u"b"_s)}, {}, {entry(u"c"_s)}}, {u"a"_s, u"b"_s, u"-"_s, u"c"_s}},
        {{{}, {entry(u"a"_s)}}, {u"a"_s}},
        {{{entry(u"a"_s)}, {}, {}}, {u"a"_s}},
        {{}, {}},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.titles.join(u' ').toStdString());
        EXPECT_EQ(menuItemTitles(*makeFanMenu(example.sections)), example.titles);
    }
}

TEST_F(FanMenuTest, APlainEntryShowsItsCheckAndASymbolRowDrawsNone)
{
    FanMenuAction checked = entry(u"Checked"_s);
    checked.isChecked = true;
    FanMenuAction leading = entry(u"All Notes"_s);
    leading.systemImage = u"folder"_s;
    leading.isChecked = true;
    FanMenuAction trailing = entry(u"Sort & Filter"_s);
    trailing.trailingSystemImage = u"square.grid.2x2"_s;
    const std::unique_ptr<SymbolRowMenu> menu =
        makeFanMenu({{checked, entry(u"Plain"_s)}, {leading, trailing}});
    // Two groups of two entries and one separator make five items. The separator is at index 2, so
    // the symbol rows are at 3 and 4.
    const QList<QAction *> items = menu->actions();
    ASSERT_EQ(items.size(), 5);

    // An entry without a symbol uses the menu's ordinary check mark and has no custom row view.
    EXPECT_TRUE(items[0]->isCheckable() && items[0]->isChecked());
    EXPECT_EQ(TrailingSymbolMenuItemView::of(items[0]), nullptr);
    EXPECT_FALSE(items[1]->isCheckable());

    const TrailingSymbolMenuItemView *leadingRow = TrailingSymbolMenuItemView::of(items[3]);
    ASSERT_NE(leadingRow, nullptr);
    EXPECT_EQ(leadingRow->placement(), TrailingSymbolMenuItemView::SymbolPlacement::Leading);
    EXPECT_EQ(leadingRow->symbolName(), u"folder"_s);
    // The entry was marked as checked, yet a row with a symbol does not draw that state.
    EXPECT_FALSE(leadingRow->showsState());
    const TrailingSymbolMenuItemView *trailingRow = TrailingSymbolMenuItemView::of(items[4]);
    ASSERT_NE(trailingRow, nullptr);
    EXPECT_EQ(trailingRow->placement(), TrailingSymbolMenuItemView::SymbolPlacement::Trailing);
    // The title as written: "&" is no mnemonic.
    EXPECT_EQ(trailingRow->titleText(), u"Sort & Filter"_s);

    // Every symbol row as wide as the widest, which is at least its natural width.
    EXPECT_EQ(leadingRow->width(), trailingRow->width());
    EXPECT_GE(leadingRow->width(),
              std::max(leadingRow->naturalWidth(), trailingRow->naturalWidth()));
    EXPECT_EQ(menu->actionGeometry(items[3]).height(), TrailingSymbolMenuItemView::rowHeight);
}

TEST_F(FanMenuTest, ChoosingAnEntryRunsExactlyItsActionOnce)
{
    const std::unique_ptr<SymbolRowMenu> menu =
        makeFanMenu({{entry(u"a"_s), entry(u"b"_s)}, {entry(u"c"_s)}});
    menuActionAt(*menu, {u"b"_s})->trigger();
    // Comparing the whole list rules out both a second run of "b" and a run of any other entry.
    EXPECT_EQ(ran, QStringList{u"b"_s});
}

TEST_F(FanMenuTest, ADisabledEntryShowsGreyedAndNeverRuns)
{
    FanMenuAction plain = entry(u"Plain"_s);
    plain.isEnabled = false;
    FanMenuAction symbol = entry(u"Library"_s);
    symbol.systemImage = u"house"_s;
    symbol.isEnabled = false;
    const std::unique_ptr<SymbolRowMenu> menu =
        makeFanMenu({{plain, symbol, entry(u"Open All"_s)}});
    const QList<QAction *> items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_TRUE(items[2]->isEnabled());
    // All three are triggered, the disabled ones too. QAction ignores a trigger while disabled, so
    // only the last title is recorded.
    for (QAction *item : items)
        item->trigger();
    EXPECT_EQ(ran, QStringList{u"Open All"_s});
}

TEST_F(FanMenuTest, AnAnchoredMenuOpensAboveTheAnchorAndRunsTheChosenEntry)
{
    const Rect anchor(300, 200, 40, 20);
    whenTheMenuShows(u"b"_s);
    popUpFanMenu({{entry(u"a"_s), entry(u"b"_s)}, {entry(u"c"_s)}}, anchor);
    EXPECT_EQ(ran, QStringList{u"b"_s});
    EXPECT_EQ(shownTitles, (QStringList{u"a"_s, u"b"_s, u"-"_s, u"c"_s}));
    // The menu's size depends on font and style, so the expected corner is worked out from the
    // size it really had on screen.
    const Point topLeft = FanMenuPlacement::topLeftAbove(
        anchor, {double(shownSize.width()), double(shownSize.height())});
    EXPECT_EQ(shownAt, ScreenSpace::toQt(topLeft).toPoint());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(FanMenuTest, AnUnanchoredMenuOpensAtThePointerAndAnEmptyOneNotAtAll)
{
    QCursor::setPos(120, 140);
    whenTheMenuShows({});
    popUpFanMenu({{entry(u"a"_s)}}, std::nullopt);
    EXPECT_EQ(shownAt, QCursor::pos());
    EXPECT_TRUE(ran.isEmpty());

    // Forgets the titles of the first menu, so that an empty list afterwards means the second call
    // put nothing on screen.
    shownTitles.clear();
    whenTheMenuShows({});
    popUpFanMenu({{}, {}}, std::nullopt);
    EXPECT_TRUE(shownTitles.isEmpty());
}

TEST_F(FanMenuTest, TheRoundMenuButtonPopsItsActionsAsOneGroupEvenIfOneDeletesIt)
{
    ManualScheduler scheduler;
    // Held by a plain pointer because the last entry below deletes the button; the test does not
    // delete it itself.
    auto *button = new FanCircleActionMenu(u"ellipsis"_s, u"More Options"_s, 13, 28.665,
                                           {entry(u"a"_s), entry(u"b"_s)}, scheduler);
    const QPointer<FanCircleActionMenu> watched(button);
    EXPECT_EQ(button->accessibleName(), u"More Options"_s);
    // Replaces the actions given to the constructor, and the menu must show the new list. They
    // form a single group, so no separator appears among the titles.
    button->setActions({entry(u"a"_s), entry(u"b"_s), entry(u"Close"_s)});
    button->show();

    whenTheMenuShows(u"a"_s);
    button->click();
    EXPECT_EQ(shownTitles, (QStringList{u"a"_s, u"b"_s, u"Close"_s}));
    EXPECT_EQ(ran, QStringList{u"a"_s});

    FanMenuAction closing = entry(u"Close"_s);
    // The button is destroyed while its own click() is still running, so the code that pops up the
    // menu must not touch the button once the chosen action has run.
    closing.run = [button] {
        delete button;
    };
    button->setActions({closing});
    whenTheMenuShows(u"Close"_s);
    button->click();
    // QPointer turns null when its object is destroyed, which proves that the action ran without
    // reading the deleted button.
    EXPECT_TRUE(watched.isNull());
}
