/*
 * Fills the folder menu for a folder in a test host, triggers items by their path of titles and
 * checks where each choice ends up: in the store, in the shared sidebar state, or in the host's
 * list of recorded calls. Titles, ticks and symbols are settled when the menu is filled, so a test
 * builds again after a change it wants to see in them. Choices act on the menu built last. Values
 * that the store's own setters would tidy up are written through the preferences as a whole.
 */
#include "MenuTestSupport.h"
#include "SidebarTestHost.h"
#include "library/sidebar/menu/SidebarFolderMenu.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/arrange/NoteRecolourPlan.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtWidgets/QMenu>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The host is declared before the menu and so outlives it, which keeps everything the menu's
// actions refer to alive until they are gone.
class SidebarFolderMenuTest : public ::testing::Test
{
protected:
    SidebarTestHost host;
    QMenu menu;

    NoteFolder folderNamed(const QString &name) { return host.addFolder(name); }
    // Adds new notes with each call, so the counts add up: two calls with 1 leave two notes in the
    // folder. Titles start again at "Note 0", and only the ids tell such notes apart.
    void fileNotes(const NoteFolder &folder, int count)
    {
        QList<QUuid> ids;
        for (int i = 0; i < count; ++i)
            ids.append(host.addNote(QStringLiteral("Note %1").arg(i)));
        host.store().addNotesToFolder(ids, folder.id);
    }
    QStringList build(const NoteFolder &folder)
    {
        // clear() deletes the actions the menu owns, so pointers taken from an earlier build must
        // not be used after this.
        menu.clear();
        // Only the id is handed over, so the menu shows the folder as the store has it now, not
        // the caller's copy, which may be out of date.
        SidebarFolderMenu::fill(menu, host, folder.id);
        return menuItemTitles(menu);
    }
    // Triggers the item directly, without opening the menu on screen. A path that isn't found
    // fails the test but returns only from this helper, so the caller's next lines still run.
    void choose(const QStringList &path)
    {
        QAction *action = menuActionAt(menu, path);
        ASSERT_NE(action, nullptr) << path.join(u'>').toStdString();
        action->trigger();
    }
    // Reads the folder afresh, since the copies held by the tests don't follow the store. The
    // folder must still exist, as value() throws on an empty optional.
    NoteFolder stored(const NoteFolder &folder) const
    {
        return host.store().folderByID(folder.id).value();
    }
    // Joining the calls lets one comparison check both the text and the number: a second call
    // would add a bar and more text.
    QString calls() const { return host.recording().calls.join(u'|'); }
    // Values as another device may have stored them, past the store's own clean-up.
    void storeAsItStands(const NoteFolder &folder, const std::function<void(NoteFolder &)> &edit)
    {
        AppPreferences preferences = host.store().preferences();
        // The edit works on a copy of the preferences and reaches the store only with the
        // setPreferences() below. An id that is not in the list changes no folder.
        for (NoteFolder &stored : preferences.folders) {
            if (stored.id == folder.id)
                edit(stored);
        }
        host.store().setPreferences(preferences);
    }
};

TEST_F(SidebarFolderMenuTest, ItemsFollowTheNoteCountEmojiAndOtherFolders)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    // Alone and empty: no stack, no colouring of notes, nothing to combine with.
    EXPECT_EQ(build(work), (QStringList{"Rename", "Add Emoji Icon…", "Folder Color", "-",
                                        "Pin to Top", "-", "Delete Folder…"}));

    // One note is enough for colouring but not for a stack, which first shows up with the second
    // note below.
    fileNotes(work, 1);
    EXPECT_EQ(build(work), (QStringList{"Rename", "Add Emoji Icon…", "Folder Color", "Color Notes",
                                        "-", "Pin to Top", "-", "Delete Folder…"}));

    fileNotes(work, 1);
    folderNamed(QStringLiteral("Home"));
    host.store().setFolderGlyphEmoji(work.id, QStringLiteral("🚀"));
    EXPECT_EQ(build(work),
              (QStringList{"Open as Stack", "-", "Rename", "Change Emoji Icon…",
                           "Remove Emoji Icon", "Folder Color", "Color Notes", "-", "Pin to Top",
                           "Combine Into Folder", "-", "Delete Folder…"}));
    // Items that don't apply are left out rather than greyed, so whatever is listed can be chosen.
    for (const QAction *action : menu.actions())
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(SidebarFolderMenuTest, EmojiItemsFollowTheTrimmedStoredEmoji)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    // White space alone counts as no emoji, while two emoji in a row still count as one that is
    // set.
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral(" \n "), {"Rename", "Add Emoji Icon…", "Folder Color"}},
        {QStringLiteral("🚀🦊"),
         {"Rename", "Change Emoji Icon…", "Remove Emoji Icon", "Folder Color"}},
    };
    for (const auto &[glyph, expected] : cases) {
        SCOPED_TRACE(glyph.toStdString());
        storeAsItStands(work, [glyph](NoteFolder &folder) { folder.glyphEmoji = glyph; });
        // Only the leading items depend on the emoji, so the comparison stops at the length of the
        // expected list.
        EXPECT_EQ(build(work).mid(0, expected.size()), expected);
    }
    // Works on the menu left by the last case. The order of the cases matters, because the white
    // space case offers no such item.
    choose({"Remove Emoji Icon"});
    EXPECT_EQ(stored(work).glyphEmoji, std::nullopt);
}

TEST_F(SidebarFolderMenuTest, CountsAreTheFrozenOnesWhileANoteWindowIsDragged)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    SidebarCounts frozen;
    // The store has no notes in this folder, so a stack can only be offered on the strength of the
    // frozen count of 2.
    frozen.folder[work.id] = 2;
    host.sidebarState().frozenSidebarCounts = frozen;
    EXPECT_EQ(build(work).first(), QStringLiteral("Open as Stack"));
    // A folder missing from the frozen counts is taken as empty and gets no stack item.
    EXPECT_TRUE(build(folderNamed(QStringLiteral("Other"))).startsWith(QStringLiteral("Rename")));
}

TEST_F(SidebarFolderMenuTest, RequestsWriteTheSharedStateForThePartsThatShowThem)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    const NoteFolder home = folderNamed(QStringLiteral("Home"));
    SidebarState &state = host.sidebarState();
    // Starting from 4 shows that the token is raised by one rather than set to a fixed value.
    state.emojiPaletteToken = 4;

    build(work);
    choose({"Rename"});
    // The name is copied into the edit text as well, so the field opens with the present name in
    // it.
    EXPECT_EQ(state.renameText, QStringLiteral("Work"));
    EXPECT_EQ(state.renamingFolder, work);

    choose({"Add Emoji Icon…"});
    EXPECT_EQ(state.emojiPickerFolder, work);
    EXPECT_EQ(state.emojiPaletteToken, 5);

    choose({"Combine Into Folder", "Home"});
    ASSERT_TRUE(state.pendingFolderMerge);
    EXPECT_EQ(state.pendingFolderMerge->source, work);
    EXPECT_EQ(state.pendingFolderMerge->destination, home);

    choose({"Delete Folder…"});
    EXPECT_EQ(host.folderToDelete, work);
    // Nothing was done to the store by any of these.
    EXPECT_EQ(stored(work), work);
    // The total matches the four choices made, not the number of fields they wrote: renaming and
    // the emoji picker set two each.
    EXPECT_EQ(host.stateChanges, 4);
}

TEST_F(SidebarFolderMenuTest, OpenAsStackAsksTheWindowManagerForTheFolder)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    // Two notes are needed here, since with fewer the menu has no stack item to choose.
    fileNotes(work, 2);
    build(work);
    choose({"Open as Stack"});
    EXPECT_EQ(calls(), u"openFolderAsStack " + work.id.toString(QUuid::WithoutBraces));
}

TEST_F(SidebarFolderMenuTest, EmojiPinAndColourGoToTheStore)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    host.store().setFolderGlyphEmoji(work.id, QStringLiteral("🚀"));

    build(work);
    choose({"Remove Emoji Icon"});
    EXPECT_EQ(stored(work).glyphEmoji, std::nullopt);
    // Taking an emoji away is done at once and must not ask for the palette, so the token stays
    // where it was.
    EXPECT_EQ(host.sidebarState().emojiPaletteToken, 0);

    // Unset counts as off; switching it stores true, and back.
    ASSERT_EQ(stored(work).isPinned, std::nullopt);
    build(work);
    EXPECT_TRUE(menuActionAt(menu, {"Pin to Top"})->isCheckable());
    EXPECT_FALSE(menuActionAt(menu, {"Pin to Top"})->isChecked());
    choose({"Pin to Top"});
    EXPECT_EQ(stored(work).isPinned, true);
    // The tick is set while the menu is filled, so it takes a new build to see the stored value.
    build(work);
    EXPECT_TRUE(menuActionAt(menu, {"Pin to Top"})->isChecked());
    choose({"Pin to Top"});
    // Switching off stores false and does not go back to unset, so both values have to read as not
    // pinned.
    EXPECT_EQ(stored(work).isPinned, false);

    build(work);
    choose({"Folder Color", "Lavender"});
    EXPECT_EQ(stored(work).colorHex, QStringLiteral("C2B2EB"));
}

TEST_F(SidebarFolderMenuTest, FolderColorMarksExactlyTheFoldersOwnColour)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    // This is the palette's Blue exactly as the palette spells it, which is what the mark depends
    // on.
    host.store().setFolderColor(work.id, QStringLiteral("9FC6E8"));
    build(work);
    const QMenu *colors = menuActionAt(menu, {"Folder Color"})->menu();
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(menuItemTitles(*colors), (QStringList{"Yellow", "Blue", "Pink", "Green", "Gray",
                                                    "Lavender", "Cream", "-", "Default"}));
    QStringList marked;
    for (const QAction *row : colors->actions()) {
        // Rows without a symbol view, such as the separator, give null here and are passed over.
        if (const TrailingSymbolMenuItemView *view = TrailingSymbolMenuItemView::of(row)) {
            if (view->symbolName() == u"circle.inset.filled")
                marked << row->text();
            else
                EXPECT_EQ(view->symbolName(), u"circle.fill");
        }
    }
    // Comparing the whole list also rules out a second marked row.
    EXPECT_EQ(marked, QStringList{"Blue"});
    const TrailingSymbolMenuItemView *blue =
        TrailingSymbolMenuItemView::of(menuActionAt(*colors, {"Blue"}));
    ASSERT_TRUE(blue && blue->tint());
    EXPECT_EQ(blue->tint()->name(QColor::HexRgb).toUpper(), QStringLiteral("#9FC6E8"));

    // The palette's yellow in lower case is not the palette's yellow.
    storeAsItStands(work, [](NoteFolder &folder) { folder.colorHex = QStringLiteral("e8dc7a"); });
    // The match goes by the exact text, so a difference in case alone leaves each row with the
    // plain symbol.
    build(work);
    for (const QAction *row : menuActionAt(menu, {"Folder Color"})->menu()->actions()) {
        if (const TrailingSymbolMenuItemView *view = TrailingSymbolMenuItemView::of(row)) {
            EXPECT_EQ(view->symbolName(), u"circle.fill") << row->text().toStdString();
        }
    }
}

// The colour new folders get: a light header colour, else a light accent, else the text colour.
TEST_F(SidebarFolderMenuTest, DefaultTakesTheColourOfTheDefaultNoteColour)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    const QList<StickyColor> colors = StickyPalette::everyColor();
    // The colours are looked up by their lightness instead of by name, so the cases still fit
    // their rule if the palette's values change.
    const auto lightHeader = std::ranges::find_if(colors, [](StickyColor color) {
        return ColorMath::hexColorIsLight(StickyPalette::headerHex(color));
    });
    const auto allDark = std::ranges::find_if(colors, [](StickyColor color) {
        return !ColorMath::hexColorIsLight(StickyPalette::headerHex(color)) &&
               !ColorMath::hexColorIsLight(StickyPalette::accentHex(color));
    });
    // Both searches must have found something before the iterators are dereferenced below.
    ASSERT_TRUE(lightHeader != colors.end() && allDark != colors.end());
    const std::pair<StickyColor, QString> cases[] = {
        {*lightHeader, StickyPalette::headerHex(*lightHeader)},
        {*allDark, StickyPalette::textHex(*allDark)},
    };
    for (const auto &[color, expected] : cases) {
        SCOPED_TRACE(StickyPalette::id(color).toStdString());
        AppPreferences preferences = host.store().preferences();
        preferences.defaultColor = color;
        host.store().setPreferences(preferences);
        // Gives the folder a colour that neither case expects, so a choice that did nothing can't
        // pass on a value left from the case before.
        host.store().setFolderColor(work.id, QStringLiteral("010203"));
        build(work);
        choose({"Folder Color", "Default"});
        // Folder colours are stored in upper case, whatever the case of the colour they are taken
        // from.
        EXPECT_EQ(stored(work).colorHex, expected.toUpper());
    }

    // A custom default note colour wins: the border of the theme made from it.
    AppPreferences preferences = host.store().preferences();
    // The spaces and the # are there on purpose: the value has to be read as 336699. The dark
    // default colour from the last case is still stored, so this also shows which of the two is
    // used.
    preferences.customDefaultColorHex = QStringLiteral(" #336699 ");
    host.store().setPreferences(preferences);
    build(work);
    choose({"Folder Color", "Default"});
    EXPECT_EQ(stored(work).colorHex, NoteTheme::fromCustomHex(u"336699").borderHex.toUpper());
}

TEST_F(SidebarFolderMenuTest, CombineListsTheOtherFoldersInSidebarOrder)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    const NoteFolder home = folderNamed(QStringLiteral("Home"));
    const NoteFolder unnamed = folderNamed(QStringLiteral("x"));
    const NoteFolder spaces = folderNamed(QStringLiteral("y"));
    // Names the store holds as another device wrote them.
    storeAsItStands(unnamed, [](NoteFolder &folder) { folder.name.clear(); });
    storeAsItStands(spaces, [](NoteFolder &folder) { folder.name = QStringLiteral("   "); });
    // Pinning goes through the store's own setter, after the odd names are written, so the list is
    // built from both kinds of change.
    host.store().setFolderPinned(home.id, true);

    build(work);
    const QMenu *combine = menuActionAt(menu, {"Combine Into Folder"})->menu();
    ASSERT_NE(combine, nullptr);
    // Only an empty name gets the substitute title; one made of spaces is shown as it is. The
    // folder the menu belongs to is not listed, as it can't be combined with itself.
    EXPECT_EQ(menuItemTitles(*combine), (QStringList{"Home", "Untitled Folder", "   "}));
    choose({"Combine Into Folder", "Untitled Folder"});
    // The substitute title is for display only, and the request still carries the id of the folder
    // behind it.
    EXPECT_EQ(host.sidebarState().pendingFolderMerge->destination.id, unnamed.id);
}

TEST_F(SidebarFolderMenuTest, AFolderThatIsGoneGivesNoMenu)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    // The menu is asked for with the id of a deleted folder, as can happen when the folder goes
    // away before its menu is filled. No items at all are expected, not even a separator.
    host.store().deleteFolder(work.id);
    EXPECT_TRUE(build(work).isEmpty());
}

// Colouring a folder's notes.

TEST_F(SidebarFolderMenuTest, ColorNotesOffersUniqueASpectrumAndOneColour)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    // An empty folder has no item for colouring notes, so one note is filed first.
    fileNotes(work, 1);
    build(work);
    const QMenu *colorNotes = menuActionAt(menu, {"Color Notes"})->menu();
    ASSERT_NE(colorNotes, nullptr);
    EXPECT_EQ(menuItemTitles(*colorNotes),
              (QStringList{"Unique Colors", "Spectrum", "Same Color"}));
    const QStringList papers{"Yellow", "Blue", "Pink", "Green", "Gray", "Lavender", "Cream"};
    const QMenu *spectrum = menuActionAt(*colorNotes, {"Spectrum"})->menu();
    const QMenu *same = menuActionAt(*colorNotes, {"Same Color"})->menu();
    ASSERT_TRUE(spectrum && same);
    // Spectrum ends with a random choice after a separator; Same Color has the papers only.
    EXPECT_EQ(menuItemTitles(*spectrum), (papers + QStringList{"-", "Random"}));
    EXPECT_EQ(menuItemTitles(*same), papers);
    for (const StickyColor color : StickyPalette::paperColors()) {
        const TrailingSymbolMenuItemView *row = TrailingSymbolMenuItemView::of(
            menuActionAt(*same, {StickyPalette::displayName(color)}));
        ASSERT_TRUE(row && row->tint());
        EXPECT_EQ(row->symbolName(), u"circle.fill");
        // The dot shows the paper's own colour. The palette's values have no #, so it is put in
        // front for the comparison.
        EXPECT_EQ(row->tint()->name(QColor::HexRgb).toUpper(), u'#' + StickyPalette::topHex(color));
    }
}

TEST_F(SidebarFolderMenuTest, ColorNotesHandsTheFoldersNotesAsTheyAreWhenChosen)
{
    const NoteFolder work = folderNamed(QStringLiteral("Work"));
    const QUuid first = host.addNote(QStringLiteral("First"));
    const QUuid second = host.addNote(QStringLiteral("Second"));
    host.addNote(QStringLiteral("Elsewhere"));
    host.store().addNotesToFolder({first}, work.id);
    // The menu is built once, with only the first note filed, and serves all the choices below.
    // Each of them therefore has to ask the store for the notes when it is triggered.
    build(work);
    // Filed after the menu opened: taken all the same.
    host.store().addNotesToFolder({second}, work.id);
    const QString ids =
        first.toString(QUuid::WithoutBraces) + u',' + second.toString(QUuid::WithoutBraces);

    choose({"Color Notes", "Unique Colors"});
    choose({"Color Notes", "Spectrum", "Yellow"});
    choose({"Color Notes", "Spectrum", "Random"});
    choose({"Color Notes", "Same Color", "Pink"});
    // Yellow's shades take the hue of its header, not of its paper.
    const double yellowHue =
        NoteRecolourPlan::hueOfHexColor(StickyPalette::headerHex(StickyColor::Yellow));
    // Makes sure the two hues differ in the four decimals that are recorded. If they were equal,
    // the check below could not tell which of them was used.
    ASSERT_NE(
        QString::number(yellowHue, 'f', 4),
        QString::number(NoteRecolourPlan::hueOfHexColor(StickyPalette::topHex(StickyColor::Yellow)),
                        'f', 4));
    // The note that was never filed must not appear, and the ids keep the order in which the notes
    // were filed.
    EXPECT_EQ(host.recording().calls,
              (QStringList{u"uniqueColors " + ids,
                           u"spectrum " + ids + u' ' + QString::number(yellowHue, 'f', 4),
                           u"spectrum " + ids + u" random", u"paperColor " + ids + u" pink"}));

    // Emptied meanwhile: one colour schedules nothing at all.
    host.recording().calls.clear();
    // The menu still offers the colours from when the folder had notes, so the choice itself has
    // to cope with an empty folder.
    host.store().removeNotesFromFolder({first, second}, work.id);
    choose({"Color Notes", "Same Color", "Green"});
    EXPECT_TRUE(host.recording().calls.isEmpty());
}

} // namespace
