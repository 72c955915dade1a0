/*
 * Exercises the default-note design page: fonts, text styles, title bar options, the close button
 * and colours. Most tests open the page with noteDesign(), click its controls and compare the
 * stored preferences with what the page shows, or write to the store and expect the page to
 * follow. Where the order or number of writes matters, a test listens to
 * NoteStore::preferencesChanged while the action runs. After a click that opens a popover,
 * settle() is called before anything inside it is looked up.
 */
#include "PrefsFixture.h"
#include "model/appearance/NoteTheme.h"
#include "platform/desktop/fonts/Fonts.h"
#include "settings/cards/NoteDesignCard.h"
#include "settings/cards/NoteDesignRow.h"
#include "settings/cards/NoteDesignToggleRow.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "settings/controls/NoteColorSwatchButton.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/controls/TextStylePill.h"
#include "settings/notedesign/DefaultColorPickerContent.h"
#include "settings/notedesign/DefaultTextColorControl.h"
#include "settings/notedesign/NoteDesignFontControl.h"
#include "settings/notedesign/NoteDesignTab.h"
#include "settings/notedesign/NoteDesignTextRows.h"
#include "settings/notedesign/NoteDesignTitleBarRows.h"
#include "store/NoteStore.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/color/ThemePickerRow.h"
#include "widgets/pickers/CloseButtonStylePicker.h"
#include "widgets/popovers/SafePopover.h"
#include "windows/notes/NoteFormatting.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

class NoteDesignControlsTest : public PrefsFixture
{
protected:
    NoteDesignTab &noteDesign()
    {
        openWindow(PrefsTab::DefaultNote);
        return *tab<NoteDesignTab>();
    }
    static void clickSegment(AdaptiveSegmentedControl &control, int index)
    {
        click(control, control.segmentRect(index).center().toPoint());
    }
    // What each published write changed, in order, as field names.
    QStringList recordWrites(std::function<void()> action)
    {
        QStringList changed;
        // Moves on with each signal, so an entry names what that write changed and not the
        // difference from the start. A style write followed by a choice write gives {"style",
        // "choice"}; a write that touches neither field adds nothing.
        AppPreferences before = preferences();
        const QMetaObject::Connection watch =
            QObject::connect(store.get(), &NoteStore::preferencesChanged, [&] {
                const AppPreferences now = preferences();
                if (now.defaultFontStyle != before.defaultFontStyle)
                    changed << QStringLiteral("style");
                if (now.defaultFontChoice != before.defaultFontChoice)
                    changed << QStringLiteral("choice");
                before = now;
            });
        action();
        // The lambda holds references to the locals above, so the connection must not outlive this
        // call.
        QObject::disconnect(watch);
        return changed;
    }
};

NoteFontChoice installedFont(const QString &name)
{
    NoteFontChoice choice;
    // Ids carry their origin as a prefix: "installed:" here, against "preset:" for the fonts that
    // belong to the style segments.
    choice.id = QStringLiteral("installed:") + name;
    choice.displayName = name;
    choice.familyName = name;
    choice.postScriptName = name;
    choice.source = NoteFontSource::Installed;
    // Picking this font has to store Serif as the style. The test picks it while Monospaced is
    // stored, so the style really changes and shows up in recordWrites().
    choice.fallback = NoteFontStyle::Serif;
    return choice;
}

} // namespace

TEST_F(NoteDesignControlsTest, CardRowsShareOneControlEdgeAndCardsFillTheirColumn)
{
    // The column owns its layout and the card once they are added, so what is made with new here
    // goes away together with this local.
    QWidget column;
    column.resize(500, 300);
    auto *layout = new QVBoxLayout(&column);
    auto *card = new NoteDesignCard(QStringLiteral("Text"));
    auto *shortLabel = new NoteDesignRow(QStringLiteral("Font"), 92, new QWidget);
    auto *longLabel = new NoteDesignRow(
        QStringLiteral("A label far too long for its column"), 92, new QWidget);
    card->content().addWidget(shortLabel);
    card->content().addWidget(longLabel);
    layout->addWidget(card);
    column.show();
    // Positions and widths are read only after the pending events have been handled, when the
    // layouts have placed the rows.
    QCoreApplication::processEvents();
    const QMargins margins = layout->contentsMargins();
    EXPECT_EQ(card->width(), column.width() - margins.left() - margins.right());
    // The label column is 92 wide and a gap of 12 follows, so both controls start at 104 whatever
    // the length of their label.
    EXPECT_EQ(shortLabel->control()->x(), 92 + 12);
    EXPECT_EQ(longLabel->control()->x(), 92 + 12);
    EXPECT_EQ(longLabel->label().width(), 92);
    EXPECT_LT(Fonts::points(longLabel->label().font()), 12) << "shrunk before it is cut";
    // The floor is 82 percent of 12 points: 9.84, rounded to 10. The long label therefore ends up
    // at 10 points or more but below 12, while the short one stays at 12.
    EXPECT_GE(Fonts::points(longLabel->label().font()), std::round(12 * 0.82));
    EXPECT_EQ(Fonts::points(shortLabel->label().font()), 12);
}

TEST_F(NoteDesignControlsTest, StylePillsEachWriteOnlyTheirOwnFieldAndFollowTheStore)
{
    NoteDesignTab &page = noteDesign();
    NoteDesignTextRows &rows = page.textRows();
    TextStylePill &bold = *rows.stylePill(0);
    TextStylePill &underline = *rows.stylePill(2);
    EXPECT_EQ(bold.accessibleName(), "Bold");
    EXPECT_EQ(rows.stylePill(1)->accessibleName(), "Italic");
    EXPECT_EQ(underline.accessibleName(), "Underline");

    click(underline, QPoint(0, 0)); // the very corner still counts
    EXPECT_TRUE(preferences().defaultUnderline);
    EXPECT_FALSE(preferences().defaultBold);
    EXPECT_FALSE(preferences().defaultItalic);
    EXPECT_TRUE(underline.isOn());
    click(underline);
    EXPECT_FALSE(preferences().defaultUnderline);

    storePreferences([](AppPreferences &p) { p.defaultBold = true; });
    EXPECT_TRUE(bold.isOn()) << "an outside change shows at once";
}

TEST_F(NoteDesignControlsTest, AStyleSegmentWritesTheStyleThenItsPresetAndAPickTheReverse)
{
    NoteDesignTab &page = noteDesign();
    NoteDesignFontControl &font = *page.textRows().fontControl();
    EXPECT_EQ(font.styles()->selectedIndex(), 0);
    EXPECT_EQ(font.moreFonts()->text(), "More Fonts…");
    // isVisibleTo() asks whether the label would show if the window did, so the answer does not
    // depend on the window really being on screen.
    EXPECT_FALSE(font.warning()->isVisibleTo(window.get()));

    // Segment 3 is the monospaced style, so the click has to leave both the style and the matching
    // "preset:monospaced" choice in the store.
    EXPECT_EQ(recordWrites([&] { clickSegment(*font.styles(), 3); }),
              (QStringList{"style", "choice"}));
    EXPECT_EQ(preferences().defaultFontStyle, NoteFontStyle::Monospaced);
    EXPECT_EQ(preferences().defaultFontChoice.id, "preset:monospaced");

    click(*font.moreFonts());
    settle();
    EXPECT_TRUE(font.isPickerShown());
    // The name is made up so that the font is missing on whatever machine runs the test, which is
    // what brings out the warning.
    const NoteFontChoice gone = installedFont(QStringLiteral("No Such Font Anywhere"));
    EXPECT_EQ(recordWrites([&] { font.pick(gone); }), (QStringList{"choice", "style"}));
    EXPECT_FALSE(font.isPickerShown()) << "a pick closes the popover";
    EXPECT_EQ(preferences().defaultFontStyle, NoteFontStyle::Serif) << "its fallback";
    // No segment is lit although the style is now Serif, because the chosen font is not the preset
    // that the Serif segment stands for.
    EXPECT_FALSE(font.styles()->selectedIndex());
    EXPECT_EQ(font.moreFonts()->toolTip(), gone.displayName);
    EXPECT_TRUE(font.warning()->isVisibleTo(window.get())) << "the font is not installed";
    EXPECT_TRUE(font.warning()->text().startsWith(gone.displayName + " isn't installed"));
    EXPECT_EQ(preferences().defaultFontChoice, gone) << "the choice is kept";

    // Segment 2 is Serif, which the pick has already stored as the style. The click therefore has
    // to replace the font choice even though the style stays the same.
    clickSegment(*font.styles(), 2);
    EXPECT_EQ(preferences().defaultFontChoice.id, "preset:serif");
    EXPECT_EQ(font.moreFonts()->text(), "More Fonts…");
    EXPECT_FALSE(font.warning()->isVisibleTo(window.get()));
}

TEST_F(NoteDesignControlsTest, HidingTitlesGreysTheirOptionsAndKeepsWhatIsStored)
{
    // With a hidden divider and right alignment stored, a switch shown as off while greyed can be
    // told apart from a value that was really lost.
    storePreferences([](AppPreferences &p) {
        p.defaultHideTitleDivider = true;
        p.defaultTitleAlignment = TitleAlignment::Right;
    });
    NoteDesignTab &page = noteDesign();
    NoteDesignTitleBarRows &rows = page.titleBarRows();
    EXPECT_FALSE(rows.hideTitle()->toggle().isOn());
    EXPECT_TRUE(rows.alwaysShowTitle()->toggle().isOn());
    EXPECT_EQ(rows.alignment()->selectedIndex(), 2);

    // The switch is the reverse of its field: turning it on stores defaultShowTitle as false.
    click(rows.hideTitle()->toggle());
    EXPECT_FALSE(preferences().defaultShowTitle);
    EXPECT_TRUE(rows.hideTitle()->toggle().isOn());
    EXPECT_FALSE(rows.hideDivider()->toggle().isOn()) << "shown off while titles are hidden";
    EXPECT_FALSE(rows.alwaysShowTitle()->toggle().isOn());
    EXPECT_DOUBLE_EQ(rows.alignmentOpacity(), 0.5);
    click(rows.hideDivider()->toggle());
    // Left would be a real change from the stored Right, so a click that got through to the store
    // would be noticed.
    clickSegment(*rows.alignment(), 0);
    EXPECT_TRUE(preferences().defaultHideTitleDivider) << "the greyed switch ignores the click";
    EXPECT_EQ(preferences().defaultTitleAlignment, TitleAlignment::Right);

    click(rows.hideTitle()->toggle());
    EXPECT_TRUE(rows.hideDivider()->toggle().isOn()) << "the stored values come back";
    EXPECT_TRUE(rows.alwaysShowTitle()->toggle().isOn());
    EXPECT_DOUBLE_EQ(rows.alignmentOpacity(), 1.0);
    clickSegment(*rows.alignment(), 0);
    EXPECT_EQ(preferences().defaultTitleAlignment, TitleAlignment::Left);

    // A note made now is stamped with the defaults; hidden titles add it to no list.
    const NoteRecord left = store->createNote(Rect{100, 100, 240, 200});
    // Titles are visible at this point, aligned left and with the divider hidden, so the new note
    // belongs in both lists.
    EXPECT_TRUE(preferences().notesWithLeftAlignedTitles.contains(left.id));
    EXPECT_TRUE(preferences().notesWithHiddenTitleDividers.contains(left.id));
    // Titles are hidden again, while left alignment and the hidden divider stay stored as
    // defaults. The next note must still join none of the four lists.
    click(rows.hideTitle()->toggle());
    const NoteRecord hidden = store->createNote(Rect{120, 120, 240, 200});
    // The loop below takes pointers to lists inside this copy, so it has to be a named object that
    // outlives the loop.
    const AppPreferences stamped = preferences();
    for (const QList<QUuid> *list :
         {&stamped.notesWithVisibleTitles, &stamped.notesWithLeftAlignedTitles,
          &stamped.notesWithHiddenTitleDividers, &stamped.notesWithAlwaysShownTitles})
        EXPECT_FALSE(list->contains(hidden.id));
    EXPECT_TRUE(stamped.notesWithLeftAlignedTitles.contains(left.id)) << "earlier notes keep theirs";
}

TEST_F(NoteDesignControlsTest, TheCloseButtonRowsWriteThePositionOfEveryNoteAndTheStyle)
{
    NoteDesignTab &page = noteDesign();
    NoteDesignTitleBarRows &rows = page.titleBarRows();
    EXPECT_EQ(rows.closePosition()->selectedIndex(), 0);
    EXPECT_EQ(rows.closeStyle()->selection(), CloseButtonXStyle::Classic);
    clickSegment(*rows.closePosition(), 1);
    EXPECT_TRUE(preferences().chromeBadgesOnLeft) << "\"Right\" puts the badges on the left";
    // Emits the picker's signal directly, as its own choice would, so the test does not depend on
    // where the heart is drawn.
    Q_EMIT rows.closeStyle()->styleChosen(CloseButtonXStyle::Heart);
    EXPECT_EQ(preferences().closeButtonXStyle, CloseButtonXStyle::Heart);
    EXPECT_EQ(rows.closeStyle()->selection(), CloseButtonXStyle::Heart);

    EXPECT_EQ(rows.closePositionInfo()->toolTip(), "Applies to all notes, not just new ones.");
    click(*rows.closePositionInfo());
    settle();
    ASSERT_TRUE(rows.closeInfoPopover().popover());
    EXPECT_TRUE(rows.closeInfoPopover().popover()->isVisible());
    rows.closeInfoPopover().popover()->close(); // as a click elsewhere does
    // The popover was closed without its button, so the row has to learn of it from the popover.
    // If it still believed the note was open, the next click would not bring it back.
    settle();
    EXPECT_FALSE(rows.isCloseInfoShown()) << "so the next click opens it again";
    click(*rows.closePositionInfo());
    EXPECT_TRUE(rows.isCloseInfoShown());
}

TEST_F(NoteDesignControlsTest, TheTextColourSwatchWordAndResetFollowWhatIsStored)
{
    const StickyColor paper = AppPreferences().defaultColor;
    const QString paperText = StickyPalette::textHex(paper);
    const QString custom = QStringLiteral("#12AB34");
    // Each case changes a fresh set of preferences and names what the control has to show for it.
    // The swatch is a list because a theme can give a gradient of several colours. The reset
    // button goes with the word "Custom": it is offered where a custom text colour is stored, and
    // a dark mode or custom paper colour alone does not bring it out.
    const struct
    {
        const char *name;
        std::function<void(AppPreferences &)> set;
        QStringList swatch;
        const char *word;
        bool reset;
        QString pickerHex;
    } cases[] = {
        {"a paper colour", [](AppPreferences &) {}, {paperText}, "Default", false, paperText},
        {"in dark mode", [](AppPreferences &p) { p.isDarkMode = true; },
         {*StickyPalette::darkAccentHex(paper)}, "Default", false,
         *StickyPalette::darkAccentHex(paper)},
        {"a custom paper", [](AppPreferences &p) { p.customDefaultColorHex = u"#203040"_qs; },
         {NoteTheme::fromCustomHex(u"203040"_qs).textHex}, "Default", false,
         NoteTheme::fromCustomHex(u"203040"_qs).textHex},
        {"a valid custom text colour", [&](AppPreferences &p) { p.customDefaultTextColorHex = custom; },
         {custom}, "Custom", true, custom},
        {"an empty custom text colour", [](AppPreferences &p) { p.customDefaultTextColorHex = QString(); },
         {paperText}, "Custom", true, QString()},
    };
    NoteDesignTab &page = noteDesign();
    DefaultTextColorControl &control = page.textColor();
    // Taken once and copied in every pass, so nothing carries over: the dark mode of the second
    // case is gone again in the third. setPreferences() is then given the complete record and not
    // just the changed field.
    const AppPreferences fresh = preferences();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AppPreferences set = fresh;
        c.set(set);
        store->setPreferences(set);
        EXPECT_EQ(control.swatchHexes(), c.swatch);
        EXPECT_EQ(control.word(), c.word);
        EXPECT_EQ(control.resetButton()->isVisibleTo(window.get()), c.reset);
        EXPECT_EQ(control.pickerHex(), c.pickerHex);
    }

    // A theme with an outline palette: the gradient closes on its first colour.
    storePreferences([](AppPreferences &p) {
        // The last case left a custom text colour in the store, which would hide the theme's own
        // palette, so it is removed first.
        p.customDefaultTextColorHex.reset();
        p.defaultColor = StickyColor::Nord;
    });
    if (const std::optional<QStringList> palette = preferences().defaultRainbowTextHexes()) {
        const QStringList swatch = control.swatchHexes();
        // A palette of three colours gives a swatch of four, with the fourth equal to the first,
        // so the gradient ends where it began.
        EXPECT_EQ(swatch.size(), palette->size() + 1);
        EXPECT_EQ(swatch.constLast(), palette->constFirst());
    }
}

TEST_F(NoteDesignControlsTest, ThePickerWritesAtOnceAndTheResetLetsTheColourPanelGo)
{
    NoteDesignTab &page = noteDesign();
    DefaultTextColorControl &control = page.textColor();
    click(*control.eyedropper());
    settle();
    ASSERT_TRUE(control.isPickerShown());
    ASSERT_TRUE(control.popover().popover());
    auto *picker = control.popover().popover()->findChild<MirvoColorPicker *>();
    ASSERT_TRUE(picker);
    // The store has to change on this signal while the popover is still open, with no step to
    // confirm the colour.
    Q_EMIT picker->hexChanged(QStringLiteral("#ABCDEF"));
    EXPECT_EQ(preferences().customDefaultTextColorHex, "#ABCDEF");
    EXPECT_EQ(control.word(), "Custom");

    using Target = NoteFormatting::ColorPanelTarget;
    // One colour panel serves several targets, so a reset may release it only when it is editing
    // the default text colour. Here it is on the background and has to be left alone; further down
    // it is on DefaultText and has to be let go.
    desktop->room<NoteFormatting>().colorPanelTarget = Target{Target::Kind::DefaultBackground, {}};
    click(*control.resetButton());
    EXPECT_FALSE(preferences().customDefaultTextColorHex);
    EXPECT_EQ(desktop->room<NoteFormatting>().colorPanelTarget,
              (Target{Target::Kind::DefaultBackground, {}}))
        << "the panel edits something else and stays";
    EXPECT_TRUE(control.isPickerShown()) << "the reset leaves the picker open";
    // The picker is still open after the reset, so it has to follow the store instead of keeping
    // "#ABCDEF".
    EXPECT_EQ(picker->hex(), StickyPalette::textHex(AppPreferences().defaultColor))
        << "and the picker shows the automatic colour";

    // The first reset removed the custom colour, and the button is shown only while one is stored.
    // Another is written so that it can be clicked again.
    storePreferences([](AppPreferences &p) { p.customDefaultTextColorHex = u"010203"_qs; });
    desktop->room<NoteFormatting>().colorPanelTarget = Target{Target::Kind::DefaultText, {}};
    click(*control.resetButton());
    EXPECT_FALSE(preferences().customDefaultTextColorHex);
    EXPECT_EQ(desktop->room<NoteFormatting>().colorPanelTarget, std::nullopt);
}

TEST_F(NoteDesignControlsTest, TheCustomColourButtonStandsForThemesAndCustomColours)
{
    // Dracula is a theme and not one of the paper colours, so no paper swatch can stand for it and
    // the custom button has to be the selected one.
    storePreferences([](AppPreferences &p) { p.defaultColor = StickyColor::Dracula; });
    NoteDesignTab &page = noteDesign();
    EXPECT_TRUE(page.customButton()->isSelected());
    for (StickyColor color : StickyPalette::paperColors())
        EXPECT_FALSE(page.swatch(color)->isSelected());

    click(*page.customButton());
    settle();
    ASSERT_TRUE(page.isColorPickerShown());
    ASSERT_TRUE(page.colorPopover().popover());
    auto *content = page.colorPopover().popover()->findChild<DefaultColorPickerContent *>();
    ASSERT_TRUE(content);
    const QList<ThemePickerRow *> rows = content->themeRows();
    EXPECT_EQ(rows.size(), StickyPalette::listedThemes().size());
    for (ThemePickerRow *row : rows)
        EXPECT_EQ(row->isSelected(), row->theme() == StickyColor::Dracula);
    EXPECT_FALSE(content->resetThemesButton()->isVisibleTo(content));

    // Hiding every theme leaves the list empty with the reset below; it brings all back.
    for (StickyColor theme : StickyPalette::listedThemes())
        Q_EMIT content->themeRows().constFirst()->hideRequested(theme);
    // The loop above asks for the rows again on each pass, because hiding a theme changes the
    // list. The theme to hide travels in the signal and need not be that of the row which emits
    // it.
    EXPECT_TRUE(content->themeRows().isEmpty());
    EXPECT_EQ(preferences().defaultColor, StickyColor::Dracula) << "hiding keeps the default";
    EXPECT_TRUE(content->resetThemesButton()->isVisibleTo(content));
    click(*content->resetThemesButton());
    EXPECT_TRUE(preferences().hiddenThemes.isEmpty());
    EXPECT_EQ(content->themeRows().size(), StickyPalette::listedThemes().size());

    // The picker's colour: random off, the colour, the last colour; then a paper colour keeps
    // the last one for the next opening.
    storePreferences([](AppPreferences &p) { p.defaultColorRandom = true; });
    // Counting starts after the random flag has been stored, so that write is not one of the three
    // expected below.
    int writes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(store.get(), &NoteStore::preferencesChanged, [&] { ++writes; });
    Q_EMIT content->picker()->hexChanged(QStringLiteral("#445566"));
    // Ends the counting here, as the clicks that follow write to the store too, and the lambda
    // refers to a local variable.
    QObject::disconnect(counting);
    EXPECT_EQ(writes, 3);
    EXPECT_FALSE(preferences().defaultColorRandom);
    EXPECT_EQ(preferences().customDefaultColorHex, "#445566");
    EXPECT_EQ(preferences().lastCustomDefaultColorHex, "#445566");
    EXPECT_TRUE(page.customButton()->isSelected());
    // A paper colour clears the active custom colour but not the last one used. customColorHex()
    // falls back to that one, so the picker would open on "#445566" again.
    click(*page.swatch(StickyColor::Blue));
    EXPECT_FALSE(preferences().customDefaultColorHex);
    EXPECT_EQ(DefaultColorPickerContent::customColorHex(preferences()), "#445566");
    EXPECT_FALSE(page.customButton()->isSelected());
}

TEST_F(NoteDesignControlsTest, ScrollingTheThemesKeepsHoverOffUntilItSettles)
{
    NoteDesignTab &page = noteDesign();
    click(*page.customButton());
    settle();
    ASSERT_TRUE(page.colorPopover().popover());
    auto *content = page.colorPopover().popover()->findChild<DefaultColorPickerContent *>();
    ASSERT_TRUE(content);
    // Scrolling is reported at 0 and again at 0.15 seconds. At 0.30 the page still counts as
    // scrolling, since just 0.15 seconds have passed since the newer report; at 0.40, which is
    // 0.25 after it, scrolling is over. The quiet time needed thus lies between those two values
    // and is measured from the last report, not the first.
    content->reportScroll();
    scheduler.advanceSeconds(0.15);
    content->reportScroll();
    scheduler.advanceSeconds(0.15);
    // If the check belonging to the first report could end the scrolling, this would already be
    // false.
    EXPECT_TRUE(content->isScrolling()) << "the first check finds a newer token";
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(content->isScrolling());
}
