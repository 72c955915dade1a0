/*
 * Tests the pill colour control inside the real preferences window. A click on a swatch, the reset
 * button or a theme row changes one optional hex in the preferences, and the chip, the swatches
 * and the open theme list follow the stored value. The chip tells three states apart: no usable
 * colour, a colour that matches a visible paper swatch, and another valid colour.
 */
#include "PrefsFixture.h"
#include "settings/controls/RevealPillThemeRow.h"
#include "settings/tabs/FanSpringTab.h"
#include "settings/tabs/RevealPillColorControl.h"
#include "settings/tabs/RevealPillColors.h"

class RevealPillColorTest : public PrefsFixture
{
protected:
    RevealPillColorControl &control()
    {
        // Opening the window starts the desktop and makes the tab; before that there is no control
        // to return.
        openWindow(PrefsTab::FullPicture);
        return *tab<FanSpringTab>()->pillColorControl();
    }
    static int selectedSwatch(const RevealPillColorControl &pill)
    {
        const QList<QAbstractButton *> swatches = pill.swatches();
        for (qsizetype index = 0; index < swatches.size(); ++index) {
            if (swatches.at(index)->isChecked())
                return int(index);
        }
        // -1 means no swatch is checked, the state for both the default and a custom colour.
        return -1;
    }
};

TEST_F(RevealPillColorTest, ClickingThePaperSwatchStoresItsPillColourAndNamesIt)
{
    RevealPillColorControl &pill = control();
    EXPECT_EQ(pill.chip()->text(), "Default");
    EXPECT_FALSE(pill.resetButton()->isVisible());
    ASSERT_EQ(pill.swatches().size(), 7);
    click(*pill.swatches().first());
    EXPECT_EQ(preferences().revealPillColorHex, "E8DC7A");
    EXPECT_EQ(pill.chip()->text(), "Yellow");
    EXPECT_EQ(pill.chip()->accessibleDescription(), "Custom");
    EXPECT_EQ(selectedSwatch(pill), 0);
    EXPECT_TRUE(pill.resetButton()->isVisible());

    click(*pill.resetButton());
    EXPECT_FALSE(preferences().revealPillColorHex.has_value()) << "absent, not empty";
    EXPECT_EQ(pill.chip()->text(), "Default");
    EXPECT_EQ(selectedSwatch(pill), -1);
}

TEST_F(RevealPillColorTest, AStoredColourIsMatchedWhateverItsFormAndMalformedCountsAsNone)
{
    RevealPillColorControl &pill = control();
    struct Case
    {
        const char *stored;
        const char *chip;
        int swatch;
    };
    // A leading hash, letter case and outer spaces do not matter for a match. 123456 is valid but
    // matches no paper, so it is custom; five digits or letters beyond F are treated as no colour.
    for (const Case &c : {Case{"#e8dc7a", "Yellow", 0}, Case{"  E8DC7A ", "Yellow", 0},
                          Case{"123456", "Custom", -1}, Case{"E8DC7", "Default", -1},
                          Case{"#GGGGGG", "Default", -1}}) {
        storePreferences([&c](AppPreferences &p) { p.revealPillColorHex = QString::fromUtf8(c.stored); });
        EXPECT_EQ(pill.chip()->text(), c.chip) << c.stored;
        EXPECT_EQ(selectedSwatch(pill), c.swatch) << c.stored;
    }
    // A hidden paper colour has no swatch, and its colour is merely custom.
    storePreferences([](AppPreferences &p) {
        p.hiddenThemes = {QStringLiteral("yellow")};
        p.revealPillColorHex = QStringLiteral("E8DC7A");
    });
    // Hiding yellow leaves 6 of the 7 swatches.
    EXPECT_EQ(pill.swatches().size(), 6);
    EXPECT_EQ(pill.chip()->text(), "Custom");
    EXPECT_EQ(selectedSwatch(pill), -1);
}

TEST_F(RevealPillColorTest, AThemeChosenInThePopoverIsCustomAndSelectedThere)
{
    RevealPillColorControl &pill = control();
    // The test owns the content and clicks its rows directly, with no popover opened.
    std::unique_ptr<QWidget> content(pill.makePopoverContent());
    RevealPillThemeRow *dracula = nullptr;
    for (RevealPillThemeRow *row : content->findChildren<RevealPillThemeRow *>()) {
        if (row->theme() == StickyColor::Dracula)
            dracula = row;
    }
    ASSERT_TRUE(dracula);
    // The row pointer is used again after the click, so the list must update its rows in place and
    // not rebuild them.
    dracula->click();
    EXPECT_EQ(preferences().revealPillColorHex, RevealPillColors::pillHex(StickyColor::Dracula));
    EXPECT_EQ(pill.chip()->text(), "Custom");
    EXPECT_EQ(selectedSwatch(pill), -1);
    // The open list follows at once: the one row selected is Dracula's.
    int selected = 0;
    for (RevealPillThemeRow *row : content->findChildren<RevealPillThemeRow *>())
        selected += row->isSelected();
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(dracula->isSelected());
}

TEST_F(RevealPillColorTest, ThePillColourOfAPaperColourIsItsHeader)
{
    for (StickyColor paper : StickyPalette::paperColors())
        EXPECT_EQ(RevealPillColors::pillHex(paper), StickyPalette::headerHex(paper));
}
