/*
 * Tests the searchable list of installed fonts. The dropdown keeps two separate states: the
 * highlight, which the arrow keys and the search move, and the selection, which its owner sets and
 * which carries the check mark. Return or a click reports a pick through a signal but leaves the
 * selection to the owner. The fixture builds the dropdown on a registry and a hand-driven clock,
 * and records the picks with a spy.
 */
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "platform/desktop/fonts/FontRegistry.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/pickers/InstalledFontDropdown.h"
#include "widgets/pickers/InstalledFontDropdownRow.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Runs on the fonts every machine of ours has: DejaVu (fonts-dejavu-core).
namespace {

struct InstalledFontDropdownTest : ::testing::Test
{
    // This and the registry are declared before the dropdown that is given them, so they are
    // destroyed after it.
    ManualScheduler scheduler;
    NoteFontRegistry registry{FontRegistry::shared()};
    std::unique_ptr<InstalledFontDropdown> dropdown;
    std::unique_ptr<QSignalSpy> picks;

    // Loads the fixture's registry as a side effect, so a dropdown made afterwards has fonts even
    // before it is shown. A missing family records a failure and returns an empty choice, because
    // a fatal assertion cannot be used in a function that returns a value.
    NoteFontChoice choiceNamed(const QString &family)
    {
        registry.ensureInstalledFontsLoaded();
        for (const InstalledNoteFont &font : registry.installedFonts())
            if (font.familyName == family)
                return font.choice;
        ADD_FAILURE() << "no font " << family.toStdString();
        return {};
    }

    // Builds the dropdown without showing it, which leaves it without a highlight. The spy is
    // renewed too, so the picks are counted from zero.
    InstalledFontDropdown &make(const NoteFontChoice &selection)
    {
        dropdown = std::make_unique<InstalledFontDropdown>(registry, scheduler, selection);
        picks = std::make_unique<QSignalSpy>(dropdown.get(), &InstalledFontDropdown::picked);
        return *dropdown;
    }

    InstalledFontDropdown &open(const NoteFontChoice &selection)
    {
        make(selection);
        dropdown->show();
        dropdown->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dropdown.get()));
        return *dropdown;
    }

    // Keys go to the search field, where the focus is in real use, so the dropdown has to catch
    // the ones that steer the list.
    void press(Qt::Key key) { QTest::keyClick(dropdown->searchField(), key); }
    void search(const QString &query) { dropdown->searchField()->setText(query); }

    // Empty when nothing is highlighted or when the highlighted font is not among the visible
    // ones.
    QString highlightedFamily() const
    {
        for (const InstalledNoteFont &font : dropdown->visibleFonts())
            if (font.choice.id == dropdown->highlightedID())
                return font.familyName;
        return {};
    }

    QString pickedID(qsizetype at) const
    {
        return picks->at(at).first().value<NoteFontChoice>().id;
    }
};

} // namespace

TEST_F(InstalledFontDropdownTest, OpensOnTheCurrentFontReadyForTyping)
{
    const NoteFontChoice serif = choiceNamed(u"DejaVu Serif"_s);
    // The fixture's registry was already loaded by the lookup above, so a second, unloaded one is
    // needed to show that opening does the loading.
    NoteFontRegistry fresh(FontRegistry::shared());
    InstalledFontDropdown unloaded(fresh, scheduler, serif);
    unloaded.show();
    EXPECT_TRUE(fresh.hasLoadedInstalledFonts()) << "opening loads the fonts";
    EXPECT_EQ(unloaded.visibleFonts(), fresh.installedFonts());
    EXPECT_EQ(unloaded.highlightedID(), serif.id);

    open(serif);
    EXPECT_EQ(dropdown->searchField()->placeholderText(), u"Search fonts"_s);
    EXPECT_TRUE(dropdown->searchField()->hasFocus());
    EXPECT_EQ(dropdown->accessibleName(), u"Installed fonts"_s);
    EXPECT_EQ(highlightedFamily(), u"DejaVu Serif"_s);
    // Rows follow the order of the visible fonts, so the index in that list is also the row in the
    // widget.
    const int row =
        int(std::find_if(dropdown->visibleFonts().cbegin(), dropdown->visibleFonts().cend(),
                         [&](const InstalledNoteFont &f) { return f.choice == serif; }) -
            dropdown->visibleFonts().cbegin());
    EXPECT_TRUE(dropdown->list()->item(row)->data(InstalledFontDropdownRow::checkedRole).toBool());
    EXPECT_EQ(dropdown->rowFont(row).family(), u"DejaVu Serif"_s) << "each name in its own face";

    // Capitals typed against names spelled "Mono" show that the search ignores case.
    QTest::keyClicks(dropdown->searchField(), u"MONO"_s);
    for (const InstalledNoteFont &font : dropdown->visibleFonts())
        EXPECT_TRUE(font.familyName.contains(u"Mono"_s)) << font.familyName.toStdString();
    // Without this check an empty result would pass the loop above unnoticed.
    EXPECT_FALSE(dropdown->visibleFonts().isEmpty());
}

TEST_F(InstalledFontDropdownTest, AHiddenHighlightFallsBackToTheSelectionThenTheFirstFont)
{
    open(choiceNamed(u"DejaVu Serif"_s));
    search(u"mono"_s);
    // The search hides both the highlighted font and the selection, which are the same font here,
    // so the first visible one takes over.
    EXPECT_EQ(highlightedFamily(), dropdown->visibleFonts().first().familyName);
    EXPECT_NE(highlightedFamily(), u"DejaVu Serif"_s);

    search(u"dejavu"_s);
    EXPECT_TRUE(highlightedFamily().contains(u"Mono"_s)) << "a visible highlight stays";
    // Now the Mono font is hidden while the selection is visible, so the highlight returns to the
    // selection and not simply to the first row.
    search(u"serif"_s);
    EXPECT_EQ(highlightedFamily(), u"DejaVu Serif"_s);
}

TEST_F(InstalledFontDropdownTest, TheHighlightStopsAtBothEnds)
{
    make(choiceNamed(u"DejaVu Serif"_s)); // not shown: nothing highlighted yet
    const QList<InstalledNoteFont> fonts = dropdown->visibleFonts();
    // With at least three fonts, the second to last row is neither the first nor the last.
    ASSERT_GE(fonts.size(), 3);
    // Without a highlight, a step down lands on the first font; a step up, tried further on, lands
    // on the last. The ends do not wrap around.
    dropdown->moveHighlight(1);
    EXPECT_EQ(dropdown->highlightedID(), fonts.first().choice.id);
    dropdown->moveHighlight(-1);
    EXPECT_EQ(dropdown->highlightedID(), fonts.first().choice.id);

    // A new dropdown is the way back to having no highlight.
    make(choiceNamed(u"DejaVu Serif"_s));
    dropdown->moveHighlight(-1);
    EXPECT_EQ(dropdown->highlightedID(), fonts.last().choice.id);
    dropdown->moveHighlight(1);
    EXPECT_EQ(dropdown->highlightedID(), fonts.last().choice.id);
    dropdown->moveHighlight(-1);
    EXPECT_EQ(dropdown->highlightedID(), fonts[fonts.size() - 2].choice.id);
}

TEST_F(InstalledFontDropdownTest, ArrowsAndReturnSteerFromTheSearchField)
{
    open(choiceNamed(u"DejaVu Serif"_s));
    const QList<InstalledNoteFont> fonts = dropdown->visibleFonts();
    const qsizetype serifRow =
        std::find_if(fonts.cbegin(), fonts.cend(),
                     [](const InstalledNoteFont &f) { return f.familyName == u"DejaVu Serif"_s; }) -
        fonts.cbegin();
    press(Qt::Key_Up);
    // Guards the index below: were the font in the first row, there would be no row above it to
    // move to.
    ASSERT_GT(serifRow, 0);
    EXPECT_EQ(dropdown->highlightedID(), fonts[serifRow - 1].choice.id);
    EXPECT_EQ(dropdown->searchField()->text(), QString()) << "the field never sees the arrows";
    press(Qt::Key_Return);
    ASSERT_EQ(picks->size(), 1);
    EXPECT_EQ(pickedID(0), fonts[serifRow - 1].choice.id);
    // The keypad's Enter works like Return, and picking the same font again is still reported.
    press(Qt::Key_Enter);
    EXPECT_EQ(picks->size(), 2);

    // Nothing to steer in an empty list.
    search(u"zzzz"_s);
    EXPECT_TRUE(dropdown->emptyState()->isVisible());
    EXPECT_EQ(dropdown->emptyState()->text(), u"No fonts found"_s);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return})
        press(key);
    // The highlight is cleared, not left on a hidden font, so Return has nothing to pick and the
    // count stays at two.
    EXPECT_FALSE(dropdown->highlightedID().has_value());
    EXPECT_EQ(picks->size(), 2);
}

TEST_F(InstalledFontDropdownTest, KeysOfAnotherWindowAreNotTaken)
{
    open(choiceNamed(u"DejaVu Serif"_s));
    const std::optional<QString> highlighted = dropdown->highlightedID();
    QLineEdit other;
    other.show();
    other.activateWindow();
    // The dropdown is still open but no longer active, so a key handler that reached beyond its
    // own window would show up here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_Down);
    QTest::keyClick(&other, Qt::Key_Return);
    EXPECT_EQ(dropdown->highlightedID(), highlighted);
    EXPECT_TRUE(picks->isEmpty());
}

TEST_F(InstalledFontDropdownTest, AClickReportsTheRowAndTheCheckMarkWaitsForTheOwner)
{
    const NoteFontChoice serif = choiceNamed(u"DejaVu Serif"_s);
    open(serif);
    QListWidget *list = dropdown->list();
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list widget.
    const QRect firstRow = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, firstRow.center());
    ASSERT_EQ(picks->size(), 1);
    const NoteFontChoice first = dropdown->visibleFonts().first().choice;
    EXPECT_EQ(pickedID(0), first.id);
    EXPECT_EQ(dropdown->highlightedID(), first.id);
    const auto checked = [list](int row) {
        return list->item(row)->data(InstalledFontDropdownRow::checkedRole).toBool();
    };
    // The highlight has moved to the clicked row, but the check mark appears only when the owner
    // calls setSelection.
    EXPECT_FALSE(checked(0));
    dropdown->setSelection(first);
    EXPECT_TRUE(checked(0));
}

TEST_F(InstalledFontDropdownTest, ScrollingSuppressesTheActiveLookUntilItRests)
{
    open(choiceNamed(u"DejaVu Serif"_s));
    // The fonts on a machine may not fill the list. Without a range the value would be held at its
    // limit and no scrolling would be noticed.
    dropdown->list()->verticalScrollBar()->setRange(0, 100);
    dropdown->list()->verticalScrollBar()->setValue(20);
    EXPECT_TRUE(dropdown->isScrolling());
    EXPECT_FALSE(InstalledFontDropdownRow::isActive(true, true, dropdown->isScrolling()));
    // Moves the manual clock forward, so the end of scrolling is reached without a real wait.
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(dropdown->isScrolling());
    // At rest the second flag is enough by itself, while during scrolling even both flags together
    // were not.
    EXPECT_TRUE(InstalledFontDropdownRow::isActive(false, true, dropdown->isScrolling()));
    EXPECT_FALSE(InstalledFontDropdownRow::isActive(false, false, false));
}
