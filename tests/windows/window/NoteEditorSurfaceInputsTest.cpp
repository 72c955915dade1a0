/*
 * Checks what an editor surface works out from plain values, without showing a window: which
 * changes make two sets of inputs unequal, which title text and colours come from the inputs and a
 * record, and which note colour the automatic code theme gets. The tests start from one common set
 * of inputs and change single fields, so a failure points at the field that caused it.
 */
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/note/NoteTitles.h"
#include "windows/window/NoteEditorSurface.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The text colour is well formed, while the close colour is one digit short on purpose. The
// opacity of 0.6 comes back as the alpha of the title's colours.
NoteEditorSurface::Inputs surfaceInputsBase()
{
    NoteEditorSurface::Inputs inputs;
    inputs.titleShown = true;
    inputs.effectiveTextOpacity = 0.6;
    inputs.appearance.textHex = QStringLiteral("#1E90FF");
    inputs.appearance.chromeAccents.closeHex = QStringLiteral("1E90F");
    return inputs;
}

} // namespace

TEST(NoteEditorSurfaceInputsTest, WhatTheComparisonSeesAndWhatItLeavesOut)
{
    using Inputs = NoteEditorSurface::Inputs;
    const struct
    {
        const char *change;
        std::function<void(Inputs &)> apply;
        // Whether the changed inputs still count as equal to the base. The sliding peek is the one
        // case that does: it is a callback, and the comparison leaves it out.
        bool equal;
    } cases[] = {
        {"state revision", [](Inputs &i) { ++i.nwmStateRevision; }, false},
        {"cross-note revision", [](Inputs &i) { ++i.crossNoteRevision; }, false},
        {"title hover", [](Inputs &i) { i.nativeTitleAreaHovered = true; }, false},
        {"title hover of a column member",
         [](Inputs &i) {
             i.isStackColumnMember = true;
             i.nativeTitleAreaHovered = true;
         },
         false},
        {"sliding peek",
         [](Inputs &i) {
             i.isSlidingPeek = [] {
                 return true;
             };
         },
         true},
        {"text opacity NaN",
         [](Inputs &i) { i.effectiveTextOpacity = std::numeric_limits<double>::quiet_NaN(); },
         false},
        {"smart calc", [](Inputs &i) { i.smartCalcEnabled = false; }, false},
    };
    for (const auto &c : cases) {
        // Built anew for each case, so that changes do not add up.
        Inputs changed = surfaceInputsBase();
        c.apply(changed);
        EXPECT_EQ(changed == surfaceInputsBase(), c.equal) << c.change;
    }
    // Among column members the hover alone makes no difference.
    Inputs member = surfaceInputsBase();
    member.isStackColumnMember = true;
    Inputs hovered = member;
    hovered.nativeTitleAreaHovered = true;
    EXPECT_EQ(member, hovered);
    // Comparing an object with itself takes no shortcut, so inputs with such an opacity count as
    // changed every time.
    Inputs unset = surfaceInputsBase();
    unset.effectiveTextOpacity = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(unset == unset) << "NaN equals nothing";
}

TEST(NoteEditorSurfaceInputsTest, TheEmbeddedTitleTextAndColours)
{
    NoteEditorSurface surface;
    surface.setInputs(surfaceInputsBase());
    NoteRecord record;
    record.title = QStringLiteral("Untitled 3");
    const auto title = surface.embeddedTitle(record);
    ASSERT_TRUE(title);
    // The expected text comes from the same translation call, so the check holds in any language.
    EXPECT_EQ(title->text, NoteTitles::localizedUntitled(u"Untitled 3").value());
    // In 1E90FF the pairs are 30, 144 and 255, each divided by 255.
    EXPECT_EQ(title->color, (Rgb{30 / 255.0, 144 / 255.0, 255 / 255.0, 0.6}));
    EXPECT_EQ(title->closeColor, (Rgb{0.5, 0.5, 0.5, 0.6})) << "five digits are no colour";
    EXPECT_FALSE(title->rainbowPalette);
    EXPECT_TRUE(title->showsClose);

    NoteEditorSurface::Inputs sorting = surfaceInputsBase();
    sorting.customSortActive = true;
    // Digits without a leading # are read as well. GG0000 is no colour, so it turns into the same
    // grey as above and keeps its place in the palette.
    sorting.appearance.rainbowTextHexes =
        QStringList{QStringLiteral("FF0000"), QStringLiteral("GG0000")};
    surface.setInputs(sorting);
    record.title = QStringLiteral("Plans");
    const auto sorted = surface.embeddedTitle(record);
    ASSERT_TRUE(sorted);
    EXPECT_EQ(sorted->text, QStringLiteral("Plans"));
    EXPECT_FALSE(sorted->showsClose) << "no close during a custom sort";
    EXPECT_EQ(sorted->rainbowPalette, (QList<Rgb>{{1, 0, 0, 0.6}, {0.5, 0.5, 0.5, 0.6}}));

    // The record still has its title here; the inputs alone decide that none is handed over.
    NoteEditorSurface::Inputs hidden = surfaceInputsBase();
    hidden.titleShown = false;
    surface.setInputs(hidden);
    EXPECT_FALSE(surface.embeddedTitle(record)) << "a hidden title hands over no text at all";
}

TEST(NoteEditorSurfaceInputsTest, ACustomColourGivesTheCodeThemeNoNoteColour)
{
    NoteRecord record;
    record.color = StickyColor::Blue;
    EXPECT_EQ(NoteEditorSurface::noteColorForAutomaticCodeTheme(record), StickyColor::Blue);
    // The leading blank does not keep the custom colour from counting, and the blue set above is
    // then no longer offered.
    record.customColorHex = QStringLiteral(" #12AB9F");
    EXPECT_EQ(NoteEditorSurface::noteColorForAutomaticCodeTheme(record), std::nullopt);
}
