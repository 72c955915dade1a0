/*
 * Checks what a preferences record means in use, beyond its stored fields: the colours, opacities
 * and button orders a new note gets, and the saved colour list. Most tests set a few fields on a
 * fresh record and ask a method for the effective value, which depends on dark mode, on whether
 * the user chose a value and on which setting outranks another. The saved colour functions are
 * static and return new lists. The default note text is not part of the record at all and goes
 * through a user defaults store.
 */
#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/NoteTheme.h"
#include "model/preferences/AppPreferences.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AppPreferencesTest, DefaultRecord)
{
    const AppPreferences p;
    using S = CapturedShortcut;
    EXPECT_EQ(p.schemaVersion, 4);
    EXPECT_EQ(p.defaultColor, StickyColor::Blue);
    EXPECT_EQ(p.menuBarIcon, MenuBarIcon::MirvoN);
    EXPECT_EQ(p.springAutoHideSeconds, 2);
    EXPECT_EQ(p.preferencesModifiedAt, Date::distantPast());
    EXPECT_EQ(p.defaultFontChoice, NoteFontChoice::systemDefault());
    // displayString() shows macOS glyphs. text(), checked after the loop, names the same keys for
    // other desktops: Command becomes Ctrl and Option becomes Alt, so ⌥⌘S reads Ctrl+Alt+S.
    const QList<std::pair<S, QString>> shortcuts = {
        {p.newNoteLocalShortcut, u"⌘N"_s},   {p.newNoteGlobalShortcut, u"⌥⌘N"_s},
        {p.showAllNotesShortcut, u"⌥⌘A"_s},  {p.peekNoteShortcut, u"⌥`"_s},
        {p.peekAllNotesShortcut, u"⌥⇧⌘`"_s}, {p.fullPictureShortcut, u"⌥F"_s},
        {p.stackNotesShortcut, u"⌥⌘S"_s},    {p.jotShortcut, u"⌘J"_s},
    };
    for (const auto &[shortcut, glyphs] : shortcuts)
        EXPECT_EQ(shortcut.displayString(), glyphs);
    EXPECT_EQ(p.stackNotesShortcut.text(), u"Ctrl+Alt+S"_s);

    AppPreferences nan;
    nan.defaultWidth = std::nan("");
    EXPECT_NE(nan, nan); // a number that is not a number equals nothing
}

TEST(AppPreferencesTest, CustomColourValidation)
{
    // Surrounding white space is removed, one leading # is allowed and kept, and exactly six hex
    // digits must follow. Anything else gives no colour.
    const QList<std::pair<QString, std::optional<QString>>> cases = {
        {u"  #a1b2c3\n"_s, u"#a1b2c3"_s}, {u"a1b2c3"_s, u"a1b2c3"_s},
        {u"#12345"_s, std::nullopt},      {u"1234567"_s, std::nullopt},
        {u"12345G"_s, std::nullopt},      {u"##a1b2c3"_s, std::nullopt},
    };
    for (const auto &[stored, valid] : cases) {
        AppPreferences p;
        p.customDefaultColorHex = stored;
        p.customDefaultTextColorHex = stored;
        EXPECT_EQ(p.validCustomDefaultColorHex(), valid) << stored.toStdString();
        EXPECT_EQ(p.validCustomDefaultTextColorHex(), valid) << stored.toStdString();
    }
    EXPECT_FALSE(AppPreferences().validCustomDefaultColorHex());
}

TEST(AppPreferencesTest, EffectiveOpacities)
{
    struct Case
    {
        double stored;
        bool chosen;
        bool dark;
        double expected;
    };
    // A chosen opacity is used as stored, but not below 0.1. Without a choice, light mode gives
    // 1.0 and dark mode caps the value at 0.9: 0.95 becomes 0.9, while 0.5 stays. NaN counts as
    // 1.0 before these rules, so it gives 0.9 in dark mode and 1.0 when chosen.
    const Case noteCases[] = {
        {0.05, true, false, 0.1},         {0.95, false, true, 0.9},
        {0.95, false, false, 1.0},        {0.95, true, true, 0.95},
        {1.0, false, true, 0.9},          {1.0, true, true, 1.0},
        {std::nan(""), false, true, 0.9}, {std::nan(""), true, false, 1.0},
        {0.5, false, true, 0.5},
    };
    for (const Case &c : noteCases) {
        AppPreferences p;
        p.defaultOpacity = c.stored;
        p.hasCustomDefaultOpacity = c.chosen;
        p.isDarkMode = c.dark;
        EXPECT_EQ(p.effectiveDefaultOpacity(), c.expected) << c.stored << c.chosen << c.dark;
    }

    AppPreferences text;
    // Stays at 0.8 throughout while the rules around it change. Without a choice it is raised to
    // 0.85 in dark mode and to 1.0 in light mode; a choice brings 0.8 back. Linking then takes the
    // note's own opacity, 0.6, even though a text opacity was chosen.
    text.defaultTextOpacity = 0.8;
    text.isDarkMode = true;
    EXPECT_EQ(text.effectiveDefaultTextOpacity(), 0.85);
    text.isDarkMode = false;
    EXPECT_EQ(text.effectiveDefaultTextOpacity(), 1.0);
    text.hasCustomDefaultTextOpacity = true;
    EXPECT_EQ(text.effectiveDefaultTextOpacity(), 0.8);
    text.isDefaultTextOpacityLinked = true;
    text.defaultOpacity = 0.6;
    EXPECT_EQ(text.effectiveDefaultTextOpacity(), 0.6);
}

TEST(AppPreferencesTest, NewNoteColoursFromThePalette)
{
    AppPreferences theme;
    theme.defaultColor = StickyColor::Nord;
    theme.customDefaultTextColorHex = u"112233"_s;
    // The theme's own title controls win over a custom text colour; its rainbow does not.
    EXPECT_EQ(theme.defaultChromeAccentPalette(),
              StickyPalette::chromeAccentPalette(StickyColor::Nord));
    EXPECT_FALSE(theme.defaultRainbowTextHexes());

    // Settings pile up on one record, each outranking the last: the paper colour's text, its dark
    // variant, the text colour derived from a custom background, and finally the custom text
    // colour.
    AppPreferences paper;
    EXPECT_EQ(paper.defaultChromeAccentPalette().closeHex,
              StickyPalette::textHex(StickyColor::Blue));
    paper.isDarkMode = true;
    EXPECT_EQ(paper.defaultChromeAccentPalette().radioHex, u"9ACBFA"_s);
    paper.customDefaultColorHex = u"#3366CC"_s;
    EXPECT_EQ(paper.defaultChromeAccentPalette().resizeHex,
              NoteTheme::fromCustomHex(u"3366CC").textHex);
    paper.customDefaultTextColorHex = u"abcdef"_s;
    EXPECT_EQ(paper.defaultChromeAccentPalette().settingsHex, u"abcdef"_s);

    AppPreferences nord;
    nord.defaultColor = StickyColor::Nord;
    const QStringList paperHexes = {StickyPalette::topHex(StickyColor::Nord),
                                    StickyPalette::bottomHex(StickyColor::Nord)};
    // The required contrast drops from 4.5 to 3 at a font size of exactly 18; 17.5 still needs the
    // stricter one. NaN ends up with 3 as well.
    for (const auto &[size, ratio] : {std::pair(17.5, 4.5), std::pair(18.0, 3.0),
                                      std::pair(60.0, 3.0), std::pair(std::nan(""), 3.0)}) {
        nord.defaultFontSize = size;
        EXPECT_EQ(nord.defaultRainbowTextHexes(),
                  StickyPalette::contrastingRainbowTextHexes(StickyColor::Nord, paperHexes, ratio))
            << size;
    }
    // The default blue paper has no rainbow, even with no custom text colour in the way.
    EXPECT_FALSE(AppPreferences().defaultRainbowTextHexes());

    AppPreferences divider;
    divider.defaultColor = StickyColor::Sunset;
    EXPECT_EQ(divider.defaultTitleDividerHex(), u"8E2457"_s);
    divider.defaultColor = StickyColor::Moonstone;
    EXPECT_FALSE(divider.defaultTitleDividerHex());
}

TEST(AppPreferencesTest, RandomColourPool)
{
    AppPreferences p;
    p.randomIncludesThemes = false;
    for (int i = 0; i < 200; ++i)
        EXPECT_FALSE(StickyPalette::isTheme(p.randomDefaultColor()));
    p.randomIncludesThemes = true;
    // Hiding a theme doesn't take it out of the random pool: Nord must still be drawn.
    p.hiddenThemes = {u"nord"_s};
    QSet<StickyColor> drawn;
    // Enough draws to see the whole pool. If all 36 colours are equally likely, the chance of
    // missing a given one is (35/36)^3000, less than 1 in 10^36.
    for (int i = 0; i < 3000; ++i)
        drawn.insert(p.randomDefaultColor());
    EXPECT_EQ(drawn.size(), 36);
    EXPECT_TRUE(drawn.contains(StickyColor::Nord));
}

TEST(AppPreferencesTest, ToolbarAndInsertButtonOrders)
{
    AppPreferences p;
    // Names that are not toolbar icons here are dropped, "settings" among them. The missing icons
    // are filled in, and not merely at the end: Folder lands before the stored Mic.
    p.noteToolbarIconOrder = {u"settings"_s, u"bogus"_s, u"mic"_s};
    using T = NoteToolbarIcon;
    EXPECT_EQ(p.effectiveNoteToolbarIconOrder(),
              (QList<T>{T::Folder, T::Mic, T::Favorite, T::Reminders, T::Lock, T::NewNote}));

    using B = InsertButtonID;
    const QList<B> english = {B::Bullets,   B::Checklist, B::Clicker,    B::CodeBlock, B::Countdown,
                              B::Divider,   B::Emoji,     B::File,       B::Footnote,  B::Image,
                              B::Link,      B::Numbered,  B::MindMap,    B::NoteEmbed, B::Path,
                              B::Progress,  B::Shape,     B::Shortcut,   B::Table,     B::Tally,
                              B::TextBlock, B::TextBox,   B::FocusTimer, B::Video};
    EXPECT_EQ(AppPreferences::defaultInsertButtonOrder(), english);
    EXPECT_EQ(p.effectiveInsertButtonOrder(), english);
    // The repeated Table counts once. Rating is kept although the default order lacks it, and the
    // other 23 defaults follow in their usual order, 25 buttons in all.
    p.insertButtonOrder = {B::Table, B::Table, B::Rating};
    QList<B> expected = {B::Table, B::Rating};
    for (B button : english)
        if (button != B::Table)
            expected.append(button);
    EXPECT_EQ(p.effectiveInsertButtonOrder(), expected);
}

TEST(AppPreferencesTest, SavedColours)
{
    // 300 distinct colours, 44 more than the limit of 256. The oldest are at the front and are
    // dropped, so the list runs from 44 (2C in hex) to 299 (12B).
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many.append(QStringLiteral("%1").arg(i, 6, 16, QLatin1Char('0')));
    const QStringList newest = AppPreferences::sanitizedSavedNoteColorHexes(many);
    ASSERT_EQ(newest.size(), 256);
    EXPECT_EQ(newest.first(), u"00002C"_s);
    EXPECT_EQ(newest.last(), u"00012B"_s);

    // The first two are the same colour once # and case are ignored, so only one survives.
    const QStringList list = {u"aabbcc"_s, u"#AABBCC"_s, u"ddeeff"_s};
    const QStringList clean = {u"AABBCC"_s, u"DDEEFF"_s};
    EXPECT_EQ(AppPreferences::sanitizedSavedNoteColorHexes(list), clean);
    EXPECT_EQ(AppPreferences::addingSavedNoteColor(u"#aabbcc"_s, clean), clean);
    // An invalid colour isn't added, but the list still comes back cleaned. Removing one behaves
    // the same way below.
    EXPECT_EQ(AppPreferences::addingSavedNoteColor(u"nope"_s, list), clean);
    EXPECT_EQ(AppPreferences::addingSavedNoteColor(u" 010203 "_s, clean),
              (QStringList{u"AABBCC"_s, u"DDEEFF"_s, u"010203"_s}));
    // The list is already full, so the new colour goes last and pushes out the oldest, 00002C.
    const QStringList full = AppPreferences::addingSavedNoteColor(u"FFFFFF"_s, newest);
    EXPECT_EQ(full.size(), 256);
    EXPECT_EQ(full.first(), u"00002D"_s);
    EXPECT_EQ(full.last(), u"FFFFFF"_s);
    EXPECT_EQ(AppPreferences::removingSavedNoteColor(u"aabbcc"_s, clean),
              (QStringList{u"DDEEFF"_s}));
    EXPECT_EQ(AppPreferences::removingSavedNoteColor(u"bad"_s, list), clean);
}

TEST(AppPreferencesTest, DefaultNewNoteTextLivesInUserDefaults)
{
    MemoryUserDefaults defaults;
    EXPECT_FALSE(AppPreferences::defaultNewNoteText(defaults));
    AppPreferences::setDefaultNewNoteText(defaults, u" Hello "_s);
    // Text is kept with its surrounding spaces; only text that is entirely blank, as below, clears
    // the setting.
    EXPECT_EQ(AppPreferences::defaultNewNoteText(defaults), u" Hello "_s);
    EXPECT_EQ(defaults.value<QString>(u"mirvo.defaultNewNoteText"), u" Hello "_s);
    AppPreferences::setDefaultNewNoteText(defaults, u"   "_s);
    EXPECT_FALSE(AppPreferences::defaultNewNoteText(defaults));
    // A stored value of another type counts as present but empty. The comparison needs an optional
    // that holds a string, so this differs from the cleared setting above.
    defaults.setValue<QByteArray>(u"mirvo.defaultNewNoteText", QByteArray("\x01\x02"));
    EXPECT_EQ(AppPreferences::defaultNewNoteText(defaults), QString());
    EXPECT_EQ(AppPreferences::defaultRainbowPalette().size(), 7);
}
