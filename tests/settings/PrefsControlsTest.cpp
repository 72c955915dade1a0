/*
 * Checks the small preference controls one at a time, each built directly with no store or
 * preferences window behind it. A test sets a control's state, drives it with a mouse click or a
 * menu action, and counts its signals with a QSignalSpy. Two behaviours differ and are pinned
 * here: a segmented control is silent when its current choice is clicked, while the dropdown and
 * the modifier menu report even the current item. Computed colours are compared in HSV with a
 * small tolerance.
 */
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "settings/controls/ModifierDoubleTapMenuButton.h"
#include "settings/controls/NoteColorSwatchButton.h"
#include "settings/controls/PrefsDropdown.h"
#include "settings/controls/PrefsTabButton.h"
#include "settings/party/PartyModeSource.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

TEST(PrefsControlsTest, ASegmentReportsOnlyAChangeOfChoice)
{
    AdaptiveSegmentedControl control({"Never", "2s", "5s"});
    // The control is never shown, so it needs a size before segmentRect can place the click
    // targets.
    control.resize(250, 32);
    control.setSelectedIndex(1);
    QSignalSpy chosen(&control, &AdaptiveSegmentedControl::chosen);
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.segmentRect(1).center().toPoint());
    EXPECT_EQ(chosen.count(), 0) << "the chosen segment writes nothing";
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.segmentRect(2).center().toPoint());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toInt(), 2);
    // A selection that is none of the values leaves every segment clickable.
    control.setSelectedIndex(std::nullopt);
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.segmentRect(1).center().toPoint());
    EXPECT_EQ(chosen.count(), 2);

    // With no segments there is nothing to measure, and 6 by 6 is what remains of the size hint.
    AdaptiveSegmentedControl empty({});
    EXPECT_EQ(empty.sizeHint(), QSize(6, 6));
}

TEST(PrefsControlsTest, TheDropdownShowsAnUnlistedValueWithoutACheckMark)
{
    PrefsDropdown dropdown({"Peeks at last used note", "Opens Mirvo Library"});
    dropdown.setSelection(std::nullopt, "Something else");
    EXPECT_EQ(dropdown.faceLabel(), "Something else");
    QMenu *menu = dropdown.buildMenu();
    for (QAction *item : menu->actions())
        EXPECT_TRUE(item->icon().isNull());
    dropdown.setSelection(0, "Peeks at last used note");
    // The check mark is the action's icon, so the menu is built and read again after the selection
    // changes.
    menu = dropdown.buildMenu();
    EXPECT_FALSE(menu->actions().at(0)->icon().isNull());
    QSignalSpy chosen(&dropdown, &PrefsDropdown::chosen);
    menu->actions().at(0)->trigger();
    EXPECT_EQ(chosen.count(), 1) << "choosing the current item writes it again";
}

TEST(PrefsControlsTest, ASelectedTabsColourIsLightenedOnlyWhenDimOnDark)
{
    // Value 0.5 counts as dim: on dark, saturation drops from 0.9 to 0.6 and value rises from 0.5
    // to 0.8 while the hue stays at 0.5. Value 0.72 below is already bright enough and comes back
    // unchanged.
    const QColor dim = QColor::fromHsvF(0.5f, 0.9f, 0.5f);
    EXPECT_EQ(PrefsTabButton::activeColor(dim, false), dim);
    const QColor lifted = PrefsTabButton::activeColor(dim, true);
    EXPECT_NEAR(lifted.hsvHueF(), 0.5, 0.01);
    EXPECT_NEAR(lifted.hsvSaturationF(), 0.6, 0.01);
    EXPECT_NEAR(lifted.valueF(), 0.8, 0.01);
    EXPECT_EQ(lifted.alphaF(), 1);
    const QColor bright = QColor::fromHsvF(0.5f, 0.9f, 0.72f);
    EXPECT_EQ(PrefsTabButton::activeColor(bright, true), bright);
    // A lifted colour comes out opaque even when the input was half transparent.
    QColor halfClear = dim;
    halfClear.setAlphaF(0.5f);
    EXPECT_EQ(PrefsTabButton::activeColor(halfClear, true).alphaF(), 1);
}

TEST(PrefsControlsTest, TheModifierMenuFaceNamesTheKeyOrSaysOff)
{
    ModifierDoubleTapMenuButton button(QStringLiteral("Double-tap to open the Fan"));
    EXPECT_EQ(button.faceText(), "Off");
    EXPECT_EQ(button.accessibleDescription(), "Off");
    // Option appears as Alt in the face and in the menu, where it is the action at index 1.
    button.setSelection(JotDoubleTapModifier::Option);
    EXPECT_EQ(button.faceText(), "Press Alt Twice");
    QMenu *menu = button.buildMenu();
    QStringList titles;
    for (QAction *item : menu->actions())
        titles << item->text();
    EXPECT_EQ(titles, (QStringList{"Off", "Alt", "Meta", "Shift"}));
    EXPECT_FALSE(menu->actions().at(1)->icon().isNull()) << "the current one is checked";
    QSignalSpy picked(&button, &ModifierDoubleTapMenuButton::picked);
    menu->actions().at(1)->trigger();
    EXPECT_EQ(picked.count(), 1) << "picking the current item writes it again";
}

TEST(PrefsControlsTest, SwatchesTakeClicksOnlyInsideTheirCircle)
{
    NoteColorSwatchButton swatch(QStringLiteral("E8DC7A"), QStringLiteral("Yellow"));
    QSignalSpy clicked(&swatch, &QAbstractButton::clicked);
    // The centre is (16, 16) and the radius at most 16; (1, 1) lies about 21 away, inside the
    // widget's square but outside the circle.
    QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicked.count(), 0) << "a corner of the square";
    QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(swatch.sizeHint(), QSize(32, 32));
    EXPECT_EQ(swatch.accessibleName(), "Yellow");
}

TEST(PrefsControlsTest, ThePartyColoursFollowThePhaseAndNothingWithoutIt)
{
    // Supplies only the phase; tabHex and swatchHex come from the base class and derive their
    // colours from it.
    class Party final : public PartyModeSource
    {
    public:
        explicit Party(std::optional<double> phase) : m_phase(phase) {}
        std::optional<double> phase() const override { return m_phase; }

    private:
        std::optional<double> m_phase;
    };
    EXPECT_EQ(Party(std::nullopt).tabHex(0), std::nullopt);
    EXPECT_EQ(Party(std::nullopt).swatchHex(3), std::nullopt);
    const Party party(0.25);
    // Hue 0.25 + 6/6 wraps to 0.25, the same as tab 0's.
    EXPECT_EQ(party.tabHex(6), party.tabHex(0));
    // The hex comes without a leading #, which QColor needs to parse it.
    const QColor tab = QColor(QStringLiteral("#") + *party.tabHex(0)).toHsv();
    EXPECT_NEAR(tab.hsvHueF(), 0.25, 0.01);
    EXPECT_NEAR(tab.hsvSaturationF(), 0.65, 0.01);
    EXPECT_NEAR(tab.valueF(), 0.88, 0.01);
    const QColor swatch = QColor(QStringLiteral("#") + *party.swatchHex(2)).toHsv();
    EXPECT_NEAR(swatch.hsvHueF(), 0.5, 0.01);
}
