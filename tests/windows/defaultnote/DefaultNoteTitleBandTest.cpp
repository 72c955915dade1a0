/*
 * Runs the sample note's title band inside a live editor and checks the strip, the band's
 * configuration key and the stored preferences. A change of look travels through the fixture's
 * inputs and takes effect with editor->update(), so a test edits the struct first and then calls
 * it. User actions are played by calling the strip's settings callbacks or the button's own
 * onClick, and their effect is read back from the store. The configuration key is the witness for
 * whether the band was set up again: tests keep a copy and compare it after an update.
 */
#include "DefaultContentFixture.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "windows/chrome/NoteSettingsButton.h"
#include "windows/defaultnote/DefaultNoteTitleBand.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace {

class DefaultNoteTitleBandTest : public DefaultContentTest
{
protected:
    void SetUp() override
    {
        DefaultContentTest::SetUp();
        inputs.title.shown = true;
        inputs.title.color = QColor(0x33, 0x22, 0x11);
        inputs.title.closeColor = QColor(0xAA, 0x10, 0x10);
        inputs.title.settingsColor = QColor(0x10, 0x10, 0xAA);
        inputs.onClose = [this] {
            ++closes;
        };
        // Fixed because a test below relies on it: half of 305 is the border for the settings
        // button's side, and the point (150, 300) has to fall in the body.
        editor->widget().resize(305, 455);
        editor->update(inputs);
    }

    DefaultNoteTitleBand &band() const { return editor->titleBand(); }
    // Solid line and gradient can both be read from the palette's Window brush. The divider is
    // dereferenced unchecked, so call this only while the title is shown.
    QBrush dividerBrush() const
    {
        return textView().titleStrip().embeddedTitleDivider()->palette().brush(QPalette::Window);
    }

    int closes = 0;
};

} // namespace

TEST_F(DefaultNoteTitleBandTest, TheSampleShowsTitleAndIsConfiguredOnlyWhenItsLookChanges)
{
    ASSERT_TRUE(textView().titleStrip().hasEmbeddedTitleField());
    EXPECT_EQ(textView().titleStrip().embeddedTitleField()->text(), "Title");
    EXPECT_EQ(textView().textContainerInset().height(),
              13 + EmbeddedTitleMetrics::stripHeight() + 2);
    const QString key = band().lastConfigurationKey();
    EXPECT_TRUE(key.startsWith("v1|")) << key.toStdString();

    // Opacity travels a separate way: it reaches the button's tint in an update without entering
    // the key, so fading the note does not set the band up again.
    inputs.textOpacity = 0.5;
    editor->update(inputs);
    EXPECT_EQ(band().lastConfigurationKey(), key) << "the opacity is no part of the band";
    EXPECT_NEAR(band().settingsButton()->tint().alpha, 0.5, 0.01)
        << "the settings button follows every update";

    inputs.title.alignment = TitleAlignment::Right;
    editor->update(inputs);
    EXPECT_NE(band().lastConfigurationKey(), key);

    inputs.title.shown = false;
    editor->update(inputs);
    EXPECT_EQ(band().lastConfigurationKey(), "uninstalled");
    EXPECT_FALSE(textView().titleStrip().hasEmbeddedTitleField());
    // These inputs equal those from before the hiding. Had the old key survived, it would match
    // and the band would stay away; "uninstalled" makes the comparison fail and forces the setup.
    inputs.title.shown = true;
    editor->update(inputs);
    EXPECT_TRUE(textView().titleStrip().hasEmbeddedTitleField())
        << "showing it again builds the band anew";
}

TEST_F(DefaultNoteTitleBandTest, TheDividerIsAFaintLineOrAGradientOfItsOwnColour)
{
    EXPECT_EQ(dividerBrush().style(), Qt::SolidPattern);
    EXPECT_NEAR(dividerBrush().color().alphaF(), 0.1, 0.01);
    inputs.title.dividerHex = QStringLiteral("3366CC");
    editor->update(inputs);
    // Must be an assertion that stops the test: gradient() returns null for a solid brush and the
    // next line dereferences it.
    ASSERT_EQ(dividerBrush().style(), Qt::LinearGradientPattern);
    const QGradientStops stops = dividerBrush().gradient()->stops();
    ASSERT_EQ(stops.size(), 4);
    EXPECT_EQ(stops.first().second.alpha(), 0);
    EXPECT_NEAR(stops.at(1).second.alphaF(), 0.55, 0.01);
    inputs.title.dividerHex.reset();
    editor->update(inputs);
    EXPECT_EQ(dividerBrush().style(), Qt::SolidPattern);
}

TEST_F(DefaultNoteTitleBandTest, WhatIsTypedInTheTitleIsDroppedWhenTheEditEnds)
{
    ASSERT_TRUE(textView().titleStrip().beginEmbeddedTitleEditing());
    textView().titleStrip().embeddedTitleField()->setText(QStringLiteral("Groceries"));
    // Ending the edit is called by hand, with no focus change involved. The typed text is thrown
    // away and the fixed sample title returns.
    textView().titleStrip().embeddedTitleSettings().onEndEditing();
    EXPECT_EQ(textView().titleStrip().embeddedTitleField()->text(), "Title");
    EXPECT_FALSE(textView().titleStrip().embeddedTitleField()->isEditable());
    EXPECT_EQ(store->preferences().defaultShowTitle, AppPreferences{}.defaultShowTitle);
}

TEST_F(DefaultNoteTitleBandTest, TheBandsMenuAndButtonsActOnTheDesignOfNewNotes)
{
    const EmbeddedTitleSettings &settings = textView().titleStrip().embeddedTitleSettings();
    EXPECT_FALSE(settings.onLock || settings.onTogglePin || settings.onDelete)
        << "a sample is no note to lock, pin or delete";
    settings.onSetAlignment(TitleAlignment::Left);
    EXPECT_EQ(store->preferences().defaultTitleAlignment, TitleAlignment::Left);
    const bool dividerHidden = store->preferences().defaultHideTitleDivider;
    settings.onToggleDivider();
    EXPECT_EQ(store->preferences().defaultHideTitleDivider, !dividerHidden);
    settings.onHideTitle();
    EXPECT_FALSE(store->preferences().defaultShowTitle);
    textView().titleStrip().topStripSettings().showTitleFromHidden();
    EXPECT_TRUE(store->preferences().defaultShowTitle);

    settings.onClose();
    EXPECT_EQ(closes, 1);
}

TEST_F(DefaultNoteTitleBandTest, TheSettingsButtonOpensTheDefaultContentMenuBelowItself)
{
    editor->widget().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor->widget()));
    NoteSettingsButton *gear = band().settingsButton();
    ASSERT_TRUE(gear);
    // The button's own origin mapped into the editor's coordinates, which are also those
    // titleControlAt() is asked with below.
    const QRect place(gear->mapTo(&editor->widget(), QPoint(0, 0)), gear->size());
    EXPECT_TRUE(editor->widget().rect().contains(place)) << "the button sits inside the sample";
    EXPECT_GT(place.x(), editor->widget().width() / 2) << "at the side away from the close button";
    const QPointF centre = gear->mapTo(&editor->widget(), QPointF(gear->rect().center()));
    EXPECT_EQ(editor->titleControlAt(centre), gear);
    MirvoTitleCloseButton *close = textView().titleStrip().embeddedTitleCloseButton();
    EXPECT_EQ(
        editor->titleControlAt(close->mapTo(&editor->widget(), QPointF(close->rect().center()))),
        close);
    EXPECT_EQ(editor->titleControlAt({150, 300}), nullptr) << "the body is no title control";

    gear->onClick(gear);
    QMenu *menu = nullptr;
    // The menu need not be up when onClick returns, so the popup is polled for, and the pointer is
    // set as a side effect of the check.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    EXPECT_EQ(menu->actions().first()->text(), "Checklist");
    EXPECT_TRUE(gear->isMenuOpen());
    // The menu's top edge lies 6 below the button's bottom: a button 20 high puts it 26 under the
    // button's top. One unit of rounding is allowed.
    EXPECT_NEAR(menu->y(), gear->mapToGlobal(QPoint(0, gear->height() + 6)).y(), 1);
    menu->close();
    EXPECT_FALSE(gear->isMenuOpen());
}

TEST_F(DefaultNoteTitleBandTest, TheTitleTakesTheRegistrysTitleFontOfTheChoice)
{
    const QString key = band().lastConfigurationKey();
    for (const NoteFontStyle style : {NoteFontStyle::Serif, NoteFontStyle::Monospaced}) {
        inputs.title.fontChoice = NoteFontChoice::forPreset(style);
        editor->update(inputs);
        EXPECT_EQ(textView().titleStrip().embeddedTitleField()->font(),
                  NoteFontRegistry::shared().titleFont(inputs.title.fontChoice));
    }
    EXPECT_NE(band().lastConfigurationKey(), key) << "a new choice sets the band up again";
    // A body of 31 points must leave the title alone, as the registry is asked with the font
    // choice and nothing else.
    inputs.font.setPointSizeF(31);
    editor->update(inputs);
    EXPECT_EQ(textView().titleStrip().embeddedTitleField()->font(),
              NoteFontRegistry::shared().titleFont(inputs.title.fontChoice))
        << "the body's size is no part of the title";
}

TEST_F(DefaultNoteTitleBandTest, TheSettingsButtonIsToldWhileTheHeaderIsHovered)
{
    const QString key = band().lastConfigurationKey();
    inputs.title.hovered = true;
    editor->update(inputs);
    EXPECT_TRUE(band().settingsButton()->titleHovered());
    EXPECT_EQ(band().lastConfigurationKey(), key) << "hovering sets nothing up again";
    inputs.title.hovered = false;
    editor->update(inputs);
    EXPECT_FALSE(band().settingsButton()->titleHovered());
}
