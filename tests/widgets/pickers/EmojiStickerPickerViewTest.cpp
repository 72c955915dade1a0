/*
 * Drives the picker view by itself, with in-memory defaults and a callback that collects the
 * picks. The fixture opens a view for a given text and mode, and the tests then type, click tabs,
 * cells and buttons, and read back the selection, the lit tabs, the grid's items and the scroll
 * position. The search text and the chosen category together decide what the grid shows: a search
 * hides the category's lit tab without forgetting the category. The view reports picks through the
 * callback and asks to be closed through a signal, so no coordinator is needed.
 */
#include "model/emoji/EmojiStickerCatalog.h"
#include "model/emoji/EmojiStickerDefaults.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "widgets/pickers/EmojiStickerGrid.h"
#include "widgets/pickers/EmojiStickerPickerView.h"

#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

const QString emojiViewSmile = QStringLiteral("\U0001F642");
// Two regional indicators that count as one emoji, so finding it takes more than reading a single
// code point.
const QString emojiViewFrance = QStringLiteral("\U0001F1EB\U0001F1F7");

class EmojiStickerPickerViewTest : public ::testing::Test
{
protected:
    // Each call replaces the view of the call before, so one test can open several in turn. It
    // waits for the window to become active because the focus checks depend on that.
    EmojiStickerPickerView &open(const QString &currentText, bool picksSticker = false)
    {
        view = std::make_unique<EmojiStickerPickerView>(
            currentText, picksSticker, [this](const QString &emoji) { picks.append(emoji); },
            defaults);
        view->show();
        QApplication::setActiveWindow(view.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        return *view;
    }

    // Clicks the grid's cell showing `emoji`, scrolling it into view first.
    void clickCell(const QString &emoji)
    {
        EmojiStickerGrid *grid = view->grid();
        const qsizetype index = grid->items().indexOf(
            *std::find_if(grid->items().cbegin(), grid->items().cend(),
                          [&](const EmojiStickerItem &item) { return item.emoji == emoji; }));
        ASSERT_GE(index, 0);
        // The rectangle is in the grid's own coordinates, the same ones used to scroll it into
        // view and to place the click.
        const QRect cell = grid->cellRect(index);
        view->gridScrollArea()->ensureVisible(cell.center().x(), cell.center().y());
        QTest::mouseClick(grid, Qt::LeftButton, {}, cell.center());
    }

    // Collects every checked tab and not just the first, so a test sees both a missing light and
    // two tabs lit at once.
    QList<EmojiStickerCategory> litTabs() const
    {
        QList<EmojiStickerCategory> lit;
        for (const EmojiStickerCategory category : Enums::allCases<EmojiStickerCategory>())
            if (view->categoryTab(category)->isChecked())
                lit.append(category);
        return lit;
    }

    // Declared before the view, so it is destroyed after the view whose switches write to it.
    MemoryUserDefaults defaults;
    std::unique_ptr<EmojiStickerPickerView> view;
    QStringList picks;
};

} // namespace

TEST_F(EmojiStickerPickerViewTest, StartsOnTheFirstEmojiOfTheText)
{
    // Only the start of the text is examined. The flag after the 8 characters of the greeting is
    // found, but the one after 64 letters is not, and the view falls back to the smile, just as it
    // does for an empty text.
    const struct
    {
        QString text;
        QString emoji;
        EmojiStickerCategory category;
    } cases[] = {
        {QString(), emojiViewSmile, EmojiStickerCategory::smileys},
        {QStringLiteral("no emoji here"), emojiViewSmile, EmojiStickerCategory::smileys},
        {QStringLiteral("Bonjour ") + emojiViewFrance, emojiViewFrance, EmojiStickerCategory::flags},
        {QString(64, u'a') + emojiViewFrance, emojiViewSmile, EmojiStickerCategory::smileys},
        {QStringLiteral("\U0001F436"), QStringLiteral("\U0001F436"), EmojiStickerCategory::nature},
        // An emoji of no category keeps Smileys with no cell marked.
        {QStringLiteral("\u2764\uFE0F"), QStringLiteral("\u2764\uFE0F"), EmojiStickerCategory::smileys},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        open(c.text);
        EXPECT_EQ(view->selectedEmoji(), c.emoji);
        EXPECT_EQ(view->selectedCategory(), c.category);
        EXPECT_EQ(litTabs(), QList{c.category});
        // The identity names what the grid is showing, here the category's raw value after a
        // prefix; a search uses a prefix of its own.
        EXPECT_EQ(view->scrollIdentity(), u"category:" + Enums::rawValue(c.category));
    }
}

TEST_F(EmojiStickerPickerViewTest, LayoutAndModes)
{
    open(QString());
    EXPECT_EQ(view->size(), QSize(356, 466));
    EXPECT_EQ(view->accessibleName(), u"Choose an Emoji");
    EXPECT_EQ(view->title()->text(), u"Emoji");
    // The button is not merely hidden in plain emoji mode, it does not exist, so callers must
    // expect null here.
    EXPECT_EQ(view->preferencesButton(), nullptr);
    // Eight columns fill this width: margins of 8 on both sides, eight cells of 38 and seven gaps
    // of 5 make 16 + 304 + 35 = 355.
    EXPECT_EQ(EmojiStickerGrid::gridWidth, 355);
    EXPECT_EQ(view->grid()->width(), 355);
    EXPECT_EQ(view->categoryTab(EmojiStickerCategory::food)->toolTip(), u"Food and Drink");
    // The search field takes the focus once the view is up.
    QTRY_VERIFY(view->searchField()->hasFocus());

    open(QString(), true);
    EXPECT_EQ(view->title()->text(), u"Emoji Sticker");
    ASSERT_NE(view->preferencesButton(), nullptr);
    EXPECT_EQ(view->preferencesButton()->accessibleName(), u"Preferences");
}

TEST_F(EmojiStickerPickerViewTest, SearchingAndTabs)
{
    open(QString());
    QTest::keyClicks(view->searchField(), QStringLiteral("   "));
    // Spaces show the clear button but keep the category and its lit tab.
    EXPECT_TRUE(view->clearButton()->isVisible());
    // The query counts as empty once its spaces are set aside, although the field itself still
    // holds text that can be cleared.
    EXPECT_FALSE(view->isSearching());
    EXPECT_EQ(litTabs(), QList{EmojiStickerCategory::smileys});

    view->searchField()->setText(QStringLiteral("cat face"));
    EXPECT_TRUE(view->isSearching());
    EXPECT_TRUE(litTabs().isEmpty());
    EXPECT_EQ(view->scrollIdentity(), u"search:cat face");
    // The grid shows the catalog's result as it is, with the same items in the same order.
    EXPECT_EQ(view->grid()->items(), EmojiStickerCatalog::shared().search(u"cat face"));

    // A query that matches nothing swaps the grid for the empty state; the two are not shown
    // together.
    view->searchField()->setText(QStringLiteral("qqxqq"));
    EXPECT_TRUE(view->emptyState()->isVisible());
    EXPECT_FALSE(view->gridScrollArea()->isVisible());

    // A tab ends the search and shows its category from the top.
    QTest::mouseClick(view->categoryTab(EmojiStickerCategory::travel), Qt::LeftButton);
    EXPECT_TRUE(view->searchField()->text().isEmpty());
    EXPECT_FALSE(view->clearButton()->isVisible());
    EXPECT_EQ(litTabs(), QList{EmojiStickerCategory::travel});
    EXPECT_EQ(view->grid()->items(),
              EmojiStickerCatalog::shared().items(EmojiStickerCategory::travel));
    EXPECT_EQ(view->gridScrollArea()->verticalScrollBar()->value(), 0);

    // Scrolls away from the top first, as otherwise the zero checked after the tab click would
    // prove nothing.
    view->gridScrollArea()->verticalScrollBar()->setValue(200);
    QTest::mouseClick(view->categoryTab(EmojiStickerCategory::objects), Qt::LeftButton);
    EXPECT_EQ(view->gridScrollArea()->verticalScrollBar()->value(), 0);

    view->searchField()->setText(QStringLiteral("dog"));
    QTest::mouseClick(view->clearButton(), Qt::LeftButton);
    EXPECT_FALSE(view->isSearching());
    // Clearing the search brings back the category chosen last, not the one the view started on.
    EXPECT_EQ(litTabs(), QList{EmojiStickerCategory::objects});
}

TEST_F(EmojiStickerPickerViewTest, PickingMarksTheEmojiAndKeepsTheView)
{
    open(QString());
    QSignalSpy closes(view.get(), &EmojiStickerPickerView::closeRequested);
    view->searchField()->setText(QStringLiteral("grinning"));
    // The field must hold the focus before the click, so that its absence afterwards shows that
    // the pick took it away.
    view->searchField()->setFocus();
    const QString grinning = QStringLiteral("\U0001F600");
    clickCell(grinning);
    EXPECT_EQ(picks, QStringList{grinning});
    EXPECT_EQ(view->selectedEmoji(), grinning);
    EXPECT_FALSE(view->searchField()->hasFocus());
    // The search and the category stay as they were, and the view stays open.
    EXPECT_EQ(view->searchField()->text(), u"grinning");
    EXPECT_EQ(closes.count(), 0);
    EXPECT_TRUE(view->isVisible());
}

TEST_F(EmojiStickerPickerViewTest, CloseButtonAndEscapeAskToClose)
{
    open(QString());
    QSignalSpy closes(view.get(), &EmojiStickerPickerView::closeRequested);
    QTest::mouseClick(view->closeButton(), Qt::LeftButton);
    EXPECT_EQ(closes.count(), 1);
    // Escape is sent to the search field to show that the field does not swallow it. The spy keeps
    // counting, so the button and the key add up to two.
    view->searchField()->setFocus();
    QTest::keyClick(view->searchField(), Qt::Key_Escape);
    EXPECT_EQ(closes.count(), 2);
    EXPECT_EQ(view->closeButton()->toolTip(), u"Close");
}

TEST_F(EmojiStickerPickerViewTest, StickerSwitchesWriteTheDefaults)
{
    // Never written: bordered stickers that the text wraps around.
    EXPECT_TRUE(EmojiStickerDefaults::borderEnabled(defaults));
    EXPECT_FALSE(EmojiStickerDefaults::removesTextWrapping(defaults));
    open(QString(), true);
    EXPECT_TRUE(view->borderSwitch()->isChecked());
    EXPECT_FALSE(view->textWrappingSwitch()->isChecked());
    EXPECT_EQ(view->borderSwitch()->text(), u"White Sticker Border");
    // Triggering the action flips its checked state and runs its handlers as a user's click would,
    // so the new value must reach the defaults without any further step.
    view->textWrappingSwitch()->trigger();
    view->borderSwitch()->trigger();
    EXPECT_TRUE(EmojiStickerDefaults::removesTextWrapping(defaults));
    EXPECT_FALSE(EmojiStickerDefaults::borderEnabled(defaults));
    EXPECT_EQ(defaults.value<QString>(EmojiStickerDefaults::removesTextWrappingKey), u"true");

    // A value of another kind reads as the default.
    defaults.setValue(EmojiStickerDefaults::borderEnabledKey, QStringLiteral("yes"));
    // The defaults held the opposite values until now, so falling back is visible: the border goes
    // from off to on, and the number 1 does not pass for true although the stored text "true" did.
    defaults.setValue(EmojiStickerDefaults::removesTextWrappingKey, 1);
    EXPECT_TRUE(EmojiStickerDefaults::borderEnabled(defaults));
    EXPECT_FALSE(EmojiStickerDefaults::removesTextWrapping(defaults));
}

TEST_F(EmojiStickerPickerViewTest, GridHoverAndCells)
{
    open(QString());
    EmojiStickerGrid *grid = view->grid();
    EXPECT_EQ(grid->cellRect(0), QRect(8, 8, 38, 38));
    // Cells repeat every 43 points, 38 for the cell and 5 for the gap. Index 9 is the second cell
    // of the second row, since a row holds 8.
    EXPECT_EQ(grid->cellRect(9), QRect(8 + 43, 8 + 43, 38, 38));
    EXPECT_EQ(grid->cellAt(QPoint(8, 8)), 0);
    // Cell 0 covers x from 8 to 45 and cell 1 starts at 51, so 47 belongs to neither.
    EXPECT_EQ(grid->cellAt(QPoint(47, 20)), std::nullopt); // the gap between two cells
    // Still within the left margin, which is 8 wide.
    EXPECT_EQ(grid->cellAt(QPoint(3, 20)), std::nullopt);
    QTest::mouseMove(grid, grid->cellRect(1).center());
    EXPECT_EQ(grid->hoveredCell(), 1);
    // A leave event sent directly clears the hover without needing another widget for the pointer
    // to move to.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    EXPECT_EQ(grid->hoveredCell(), std::nullopt);
}

// A press on a cell is the grid's; one between cells goes on to the panel that drags the window.
TEST_F(EmojiStickerPickerViewTest, GridKeepsPressesOnCellsOnly)
{
    open(QString());
    EmojiStickerGrid *grid = view->grid();
    const auto pressAt = [grid](QPoint point, Qt::MouseButton button) {
        QMouseEvent press(QEvent::MouseButtonPress, point, grid->mapToGlobal(point), button,
                          button, Qt::NoModifier);
        // A new event starts out accepted. Ignoring it first means that an accepted result must
        // come from a handler that kept the press. Qt offers an ignored press to the parents in
        // turn, so false means that none of them kept it either.
        press.ignore();
        QApplication::sendEvent(grid, &press);
        return press.isAccepted();
    };
    EXPECT_TRUE(pressAt(grid->cellRect(1).center(), Qt::LeftButton));
    EXPECT_FALSE(pressAt(QPoint(47, 20), Qt::LeftButton));
    // The position alone does not decide: a right press on the same cell is let through as well.
    EXPECT_FALSE(pressAt(grid->cellRect(1).center(), Qt::RightButton));
}
