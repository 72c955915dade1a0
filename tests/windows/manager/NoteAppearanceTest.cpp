/*
 * Checks how a note's record becomes the colours and the view state that its window draws, without
 * a window or a store. NoteEditorResolvedAppearance::resolve turns a record into hex colours,
 * while NoteRootViewState::derive also takes inputs for what the record does not hold, such as a
 * live preview, a collapse or an unlock. Dark mode is state of the whole app and not just an
 * argument, so a test that needs it holds a DarkMode for its length. The last test covers the
 * change signal and counters of NoteViewModel.
 */
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "windows/window/NoteEditorResolvedAppearance.h"
#include "windows/window/NoteRootViewState.h"
#include "windows/manager/NoteViewModel.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Scope guard for the app's dark flag, so a failed assertion cannot leave it on for later tests.
// It ends by setting the flag to false and not to its former value, so nested guards would not
// restore the outer one. It has to be a named variable, as a temporary would end at once.
struct DarkMode
{
    explicit DarkMode(bool on) { setAppIsInDarkMode(on); }
    ~DarkMode() { setAppIsInDarkMode(false); }
};

// Only the id and the colour are set. The other fields keep their defaults, so each test adds just
// what it is about.
NoteRecord noteIn(StickyColor color)
{
    NoteRecord note;
    note.id = QUuid::createUuid();
    note.color = color;
    return note;
}

} // namespace

TEST(NoteAppearanceTest, PaperColoursTakeTheirDarkVariantsAndThemesKeepTheirTables)
{
    const DarkMode dark(true);
    const auto yellow = NoteEditorResolvedAppearance::resolve(noteIn(StickyColor::Yellow), true);
    // Dark yellow paper is flat: top, bottom and header share one value.
    EXPECT_EQ(yellow.topHex, u"121006"_qs);
    EXPECT_EQ(yellow.bottomHex, u"121006"_qs);
    EXPECT_EQ(yellow.headerHex, u"121006"_qs);
    EXPECT_EQ(yellow.textHex, u"DCC968"_qs);
    EXPECT_TRUE(yellow.noteThemeIsDark);

    // Nord is resolved with dark mode on as well, yet its colours are those of its palette tables.
    const auto nord = NoteEditorResolvedAppearance::resolve(noteIn(StickyColor::Nord), true);
    EXPECT_EQ(nord.topHex, StickyPalette::topHex(StickyColor::Nord));
    EXPECT_EQ(nord.headerHex, StickyPalette::headerHex(StickyColor::Nord));
    EXPECT_EQ(nord.textHex, StickyPalette::textHex(StickyColor::Nord));
}

TEST(NoteAppearanceTest, CustomColoursDeriveEverythingAndDropTheTitleDivider)
{
    NoteRecord note = noteIn(StickyColor::Biolume);
    // Surrounding blanks and the leading # are dropped before the colour is read, so this matches
    // the theme built from the bare digits. Biolume has a title divider of its own, as the
    // fallback below shows, so its absence here is due to the custom colour.
    note.customColorHex = u" #3A7BD5 "_qs;
    const NoteTheme theme = NoteTheme::fromCustomHex(u"3A7BD5");
    const auto appearance = NoteEditorResolvedAppearance::resolve(note, false);
    EXPECT_EQ(appearance.topHex, theme.topHex);
    EXPECT_EQ(appearance.bottomHex, theme.bottomHex);
    EXPECT_EQ(appearance.headerHex, theme.headerHex);
    EXPECT_EQ(appearance.textHex, theme.textHex);
    EXPECT_EQ(appearance.titleDividerHex, std::nullopt);

    // Six characters that are not all hex digits are no custom colour at all.
    note.customColorHex = u"12345G"_qs;
    // The record falls back to the tables of its own colour, title divider included, as if no
    // custom colour were set.
    const auto tables = NoteEditorResolvedAppearance::resolve(note, false);
    EXPECT_EQ(tables.topHex, StickyPalette::topHex(StickyColor::Biolume));
    EXPECT_EQ(tables.titleDividerHex, u"29F0D0"_qs);
    EXPECT_EQ(tables.legacyAutomaticTextHex, std::nullopt);
}

TEST(NoteAppearanceTest, CustomTextColourWinsEvenInDarkMode)
{
    const DarkMode dark(true);
    NoteRecord note = noteIn(StickyColor::Yellow);
    note.customTextColorHex = u"#1E90FF"_qs;
    note.customColorHex = u"FFAA00"_qs;
    const auto appearance = NoteEditorResolvedAppearance::resolve(note, true);
    EXPECT_EQ(appearance.textHex, u"1E90FF"_qs);
    // With a text colour chosen by the user there is no automatic one to report. Once that choice
    // is reset below, the value appears, derived from the custom paper colour.
    EXPECT_EQ(appearance.legacyAutomaticTextHex, std::nullopt);

    note.customTextColorHex.reset();
    EXPECT_EQ(NoteEditorResolvedAppearance::resolve(note, true).legacyAutomaticTextHex,
              NoteTheme::fromCustomHex(u"FFAA00").legacyTextHex);
}

TEST(NoteAppearanceTest, RootViewOpacitiesFollowTheRecordPreviewAndStackColumn)
{
    NoteRecord note = noteIn(StickyColor::Blue);
    note.opacity = 0.6;
    // Unlinked, so the text reads its own opacity and the paper's 0.6 has no part in it.
    note.isTextOpacityLinked = false;
    // The shown opacity is held between 0.1 and 1: 0.05 is raised to 0.1 and 3 is cut to 1. NaN
    // needs a case of its own, since comparisons with it are false and a plain clamp would let it
    // through; it shows as 1.
    const struct
    {
        double stored;
        double shown;
    } textCases[] = {
        {0.05, 0.1}, {3, 1}, {std::numeric_limits<double>::quiet_NaN(), 1}, {0.5, 0.5}};
    for (const auto &c : textCases) {
        note.textOpacity = c.stored;
        const auto state = NoteRootViewState::derive(note, {});
        EXPECT_EQ(state.textOpacity, c.shown) << c.stored;
        EXPECT_EQ(state.opacity, 0.6);
    }

    note.textOpacity = 0.05;
    NoteRootViewInputs preview;
    preview.hasLivePreview = true;
    // The preview carries a paper opacity alone. Its 0.3 wins over the record's 0.6, while the
    // text still goes by the record.
    preview.previewOpacity = 0.3;
    const auto previewed = NoteRootViewState::derive(note, preview);
    EXPECT_EQ(previewed.opacity, 0.3);
    EXPECT_EQ(previewed.textOpacity, 0.1) << "no text preview: the stored value, clamped";

    NoteRootViewInputs column;
    column.stackColumnMember = true;
    // A member of a stack column is drawn opaque, with no shadow and no outline effect. Biolume is
    // used because it has an outline effect outside a column, which the last check confirms.
    const auto member = NoteRootViewState::derive(noteIn(StickyColor::Biolume), column);
    EXPECT_EQ(member.opacity, 1);
    EXPECT_EQ(member.textOpacity, 1);
    EXPECT_FALSE(member.shadow.enabled);
    EXPECT_EQ(member.chrome.outlineEffect, std::nullopt);
    EXPECT_TRUE(NoteRootViewState::derive(noteIn(StickyColor::Biolume), {}).chrome.outlineEffect);
}

TEST(NoteAppearanceTest, RootViewBordersAndLockedContent)
{
    EXPECT_TRUE(NoteRootViewState::derive(noteIn(StickyColor::Catppuccin), {}).chrome.flatBorder);
    const auto glass = NoteRootViewState::derive(noteIn(StickyColor::Glassworks), {});
    EXPECT_TRUE(glass.chrome.glassBorder);
    EXPECT_TRUE(glass.surface.isGlass);

    NoteRecord custom = noteIn(StickyColor::Glassworks);
    // A custom colour takes away the border that comes with the theme, be it the glass one or the
    // flat one, although the record still names that theme.
    custom.customColorHex = u"336699"_qs;
    const auto plain = NoteRootViewState::derive(custom, {});
    EXPECT_FALSE(plain.chrome.glassBorder);
    EXPECT_FALSE(plain.chrome.flatBorder);
    custom.color = StickyColor::Catppuccin;
    EXPECT_FALSE(NoteRootViewState::derive(custom, {}).chrome.flatBorder);

    NoteRecord locked = noteIn(StickyColor::Yellow);
    locked.isLocked = true;
    EXPECT_TRUE(NoteRootViewState::derive(locked, {}).showLocked);
    NoteRootViewInputs unlocked;
    // Being unlocked is an input and not part of the record, so isLocked stays true while the
    // content is shown.
    unlocked.unlocked = true;
    EXPECT_FALSE(NoteRootViewState::derive(locked, unlocked).showLocked);
}

TEST(NoteAppearanceTest, RootViewOverlaysFollowTitleCollapseAndSort)
{
    const NoteRecord note = noteIn(StickyColor::Yellow);
    // With no title shown, no collapse and no custom sort, both overlays are there. A shown title
    // removes the close overlay; collapsing or sorting removes the resize corner as well.
    EXPECT_TRUE(NoteRootViewState::derive(note, {}).showsHiddenTitleClose);
    EXPECT_TRUE(NoteRootViewState::derive(note, {}).showsResizeCorner);
    NoteRootViewInputs titled;
    titled.titleShown = true;
    EXPECT_FALSE(NoteRootViewState::derive(note, titled).showsHiddenTitleClose);
    NoteRootViewInputs collapsed;
    collapsed.collapsed = true;
    EXPECT_FALSE(NoteRootViewState::derive(note, collapsed).showsHiddenTitleClose);
    EXPECT_FALSE(NoteRootViewState::derive(note, collapsed).showsResizeCorner);
    NoteRootViewInputs sorting;
    sorting.customSortActive = true;
    EXPECT_FALSE(NoteRootViewState::derive(note, sorting).showsHiddenTitleClose);
    EXPECT_FALSE(NoteRootViewState::derive(note, sorting).showsResizeCorner);
}

TEST(NoteAppearanceTest, DarkPaperBlendsItsEdgeTowardTheAccent)
{
    const DarkMode dark(true);
    const auto state = NoteRootViewState::derive(noteIn(StickyColor::Yellow), {});
    // Dark yellow: the base is the dark header, blended 0.32 toward the light accent.
    const Rgb base = Rgb::fromHex(u"302916").value();
    const Rgb accent = Rgb::fromHex(StickyPalette::accentHex(StickyColor::Yellow)).value();
    // A linear blend: a factor of 0 would leave the base and 1 would give the accent, so at 0.32
    // the red keeps 68 percent of the base's 0x30 and takes the rest from the accent.
    EXPECT_DOUBLE_EQ(state.chrome.edgeTint.red, base.red + (accent.red - base.red) * 0.32);
    // The cover uses the same dark header as the resolved appearance, not the 302916 that the edge
    // starts from.
    EXPECT_EQ(state.cover.headerHex, u"121006"_qs);
    EXPECT_TRUE(state.cover.isRenderingDark);
}

TEST(NoteAppearanceTest, ViewModelPublishesEveryChange)
{
    NoteViewModel model(QUuid::createUuid(), std::nullopt);
    QSignalSpy changed(&model, &NoteViewModel::changed);
    model.bumpStateRevision();
    model.bumpCrossNoteRevision();
    model.setNote(noteIn(StickyColor::Pink));
    // Three calls, three signals: none are merged, and setting a note announces itself just as a
    // bump does.
    EXPECT_EQ(changed.count(), 3);
    // Each counter reads 1 after its own bump, so neither the other bump nor setNote() has added
    // to it.
    EXPECT_EQ(model.nwmStateRevision(), 1);
    EXPECT_EQ(model.crossNoteRevision(), 1);
    ASSERT_TRUE(model.note());
    EXPECT_EQ(model.note()->color, StickyColor::Pink);
}
