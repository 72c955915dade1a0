/*
 * Drives the text colour, highlight and font pickers against a live selection and checks both
 * directions: what a picker shows for the selected text, and what a click does to it. A
 * CodeToolbarFixture supplies the text, the selection and the coordinator that the buttons and
 * popups share. Tests change the format through the picker itself or through formatSelection, then
 * read the result back from the coordinator, a button or a newly built popup or menu.
 */
#include "CodeToolbarFixture.h"

#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/codeblocks/TextHighlightPreset.h"
#include "objects/code/CodeColors.h"
#include "objects/code/toolbar/FontPickerPopup.h"
#include "objects/code/toolbar/TextColorPopup.h"
#include "objects/code/toolbar/TextFormatMenus.h"
#include "objects/code/toolbar/TextPickerButtons.h"
#include "widgets/pickers/InstalledFontDropdown.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractButton>
#include <gtest/gtest.h>

namespace {

// Moves only the red channel and caps it at 1, so a test can step a measured distance from a
// swatch colour.
QColor redShifted(const QColor &color, double by)
{
    return QColor::fromRgbF(std::min(1.0, color.redF() + by), color.greenF(), color.blueF());
}

// The checks keep the order of popup.swatches(), one entry per swatch.
QList<bool> swatchChecks(const TextColorPopup &popup)
{
    QList<bool> checks;
    for (const QAbstractButton *swatch : popup.swatches())
        checks.append(swatch->isChecked());
    return checks;
}

} // namespace

TEST(TextPickersTest, PlainCaretChecksDefaultAndOffersNoRemoval)
{
    CodeToolbarFixture f(true, u"plain"_qs);
    // Equal bounds make an empty selection, a bare caret.
    f.select(2, 2);
    TextColorPopup colors(f.coordinator);
    EXPECT_EQ(colors.swatches().size(), 10);
    EXPECT_FALSE(swatchChecks(colors).contains(true));
    EXPECT_TRUE(colors.defaultButton()->isChecked());

    HighlightMenuButton highlight(f.coordinator);
    EXPECT_EQ(highlight.toolTip(), u"Highlight (Ctrl+Shift+H)"_qs);
    const auto menu = highlight.makeMenu();
    // The whole list is compared, so neither a checked preset nor a separator with Remove
    // Highlight may appear.
    EXPECT_EQ(checkedTitles(*menu),
              (QStringList{u"Yellow"_qs, u"Green"_qs, u"Blue"_qs, u"Pink"_qs, u"Purple"_qs}));
}

TEST(TextPickersTest, SwatchIsCheckedWithinTwoHundredthsOnly)
{
    const QColor blue = TextColorPopup::colorFromHex(u"0A84FF"_qs);
    // Red starts at 10/255, about 0.039. A shift of 0.015 still finds swatch 5, while 0.03 finds
    // none.
    EXPECT_EQ(TextColorPopup::checkedSwatch(redShifted(blue, 0.015)), 5);
    EXPECT_EQ(TextColorPopup::checkedSwatch(redShifted(blue, 0.03)), std::nullopt);
    // G is no hex digit, so the whole string falls back to mid grey instead of being read in part.
    EXPECT_EQ(TextColorPopup::colorFromHex(u"#0A84FG"_qs), QColor::fromRgbF(0.5, 0.5, 0.5));
    // Six characters long, yet a sign is not a digit; a plain number conversion could have let it
    // through.
    EXPECT_EQ(TextColorPopup::colorFromHex(u"+A84FF"_qs), QColor::fromRgbF(0.5, 0.5, 0.5));
    // Repeated leading # signs and lower case are both accepted.
    EXPECT_EQ(TextColorPopup::colorFromHex(u"##0a84ff"_qs), blue);

    CodeToolbarFixture f(true, u"colour"_qs);
    f.select(0, 6);
    QTextCharFormat off;
    off.setForeground(redShifted(blue, 0.03));
    f.formatSelection(off);
    TextColorPopup popup(f.coordinator);
    EXPECT_FALSE(swatchChecks(popup).contains(true));
    EXPECT_FALSE(popup.defaultButton()->isChecked()) << "a colour of its own, just no swatch";
    TextColorButton button(f.coordinator);
    EXPECT_TRUE(button.isActive());
    EXPECT_FALSE(button.isChecked()) << "the colour button reads no selection";
}

TEST(TextPickersTest, ChoosingAColourAppliesItAndCloses)
{
    CodeToolbarFixture f(true, u"colour"_qs);
    f.select(0, 6);
    TextColorButton button(f.coordinator);
    EXPECT_FALSE(button.isActive());
    button.click();
    ASSERT_NE(button.colorPopup(), nullptr);
    EXPECT_TRUE(button.isActive()) << "active while its picker is open";
    // Index 5 is the same blue that checkedSwatch reports in the test above.
    button.colorPopup()->swatches()[5]->click();
    EXPECT_FALSE(button.isPopupShown()) << "the picker closed";
    EXPECT_TRUE(codeColorsEqual(f.coordinator.activeTextColor(),
                                TextColorPopup::colorFromHex(u"0A84FF"_qs)));
    EXPECT_TRUE(button.isActive());
    EXPECT_EQ(button.barColor(), f.coordinator.activeTextColor());

    button.click();
    button.colorPopup()->defaultButton()->click();
    // An invalid QColor stands for text without a colour of its own.
    EXPECT_FALSE(f.coordinator.activeTextColor().isValid());
    EXPECT_FALSE(button.isActive());
}

TEST(TextPickersTest, HighlightChecksFollowTheMatchingPreset)
{
    CodeToolbarFixture f(true, u"marked text"_qs);
    f.select(0, 6);
    HighlightMenuButton button(f.coordinator);
    // The menu is a temporary that lasts until the end of this statement, long enough for its row
    // to be triggered.
    menuRow(*button.makeMenu(), u"Blue"_qs)->trigger();
    auto menu = button.makeMenu();
    // checkedTitles marks a checked row with a trailing asterisk. filter looks for that character
    // as plain text, not as a wildcard.
    EXPECT_EQ(checkedTitles(*menu).filter(u"*"_qs), QStringList{u"Blue*"_qs});
    // Skips the five presets; a separator is listed as "-".
    EXPECT_EQ(checkedTitles(*menu).mid(5), (QStringList{u"-"_qs, u"Remove Highlight"_qs}));

    const QColor bluish = QColor::fromRgbF(0.1, 0.45, 0.95, 0.6);
    // Guards the premise: the fill is not the preset's exact colour but must still match blue, or
    // the checks below would prove nothing.
    ASSERT_EQ(TextHighlightPresets::matching(Rgb::fromQColor(bluish)), TextHighlightPreset::blue);
    QTextCharFormat fill;
    fill.setBackground(bluish);
    f.formatSelection(fill);
    EXPECT_EQ(checkedTitles(*button.makeMenu()).filter(u"*"_qs), QStringList{u"Blue*"_qs});
    EXPECT_EQ(TextFormatMenus::highlightBarColor(bluish),
              TextHighlightPresets::swatchColor(TextHighlightPreset::blue).toQColor());

    const QColor grey = QColor::fromRgbF(0.5, 0.5, 0.5, 0.4);
    EXPECT_EQ(TextFormatMenus::highlightBarColor(grey), grey) << "no preset: its own colour";
    fill.setBackground(grey);
    f.formatSelection(fill);
    EXPECT_TRUE(checkedTitles(*button.makeMenu()).filter(u"*"_qs).isEmpty());

    // The row is still offered for a fill that matches no preset.
    menuRow(*button.makeMenu(), u"Remove Highlight"_qs)->trigger();
    EXPECT_FALSE(f.coordinator.activeHighlight());
}

TEST(TextPickersTest, FontPickerAppliesPresetsAndFallsBackToTheSystemChoice)
{
    CodeToolbarFixture f(true, u"typed"_qs);
    f.select(0, 5);
    FontPickerButton button(f.coordinator);
    EXPECT_EQ(button.toolTip(), u"Font"_qs);
    EXPECT_FALSE(button.isActive());
    button.click();
    FontPickerPopup *popup = button.fontPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(button.isActive());
    EXPECT_EQ(popup->dropdown()->selection(), NoteFontChoice::systemDefault());
    ASSERT_EQ(popup->presetButtons().size(), 4);
    EXPECT_EQ(popup->presetButtons()[3]->text(), u"Mono"_qs);

    // Created after the popup has opened, so the count covers the preset click alone.
    QSignalSpy family(&f.coordinator, &CodeTextBridgeCoordinator::activeFontFamilyChanged);
    popup->presetButtons()[3]->click();
    EXPECT_FALSE(button.isPopupShown());
    EXPECT_EQ(family.count(), 1) << "the monospaced preset is a family of its own";
    EXPECT_TRUE(button.isActive());

    // A family that is not installed and an empty name both resolve to the system default.
    EXPECT_EQ(FontPickerPopup::selectionFor(u"No Such Family Anywhere"_qs),
              NoteFontChoice::systemDefault());
    EXPECT_EQ(FontPickerPopup::selectionFor(QString()), NoteFontChoice::systemDefault());
    EXPECT_EQ(NoteFontChoice::forPreset(NoteFontStyle::Monospaced).id, u"preset:monospaced"_qs);
}
