/*
 * Tests the popover's font section with a fake host: the selection size field, preset and
 * installed fonts, format buttons, heading menu, size slider and missing fonts notice. Tests
 * change the host's record or a snapshot and refresh the section to see what it shows, then use a
 * control and compare the request logged in host.calls. The heading menu works differently: it
 * takes the heading state from the host when it is made, so a new menu is built for each state.
 */
#include "actions/FakePopoverHost.h"
#include "platform/time/ManualScheduler.h"
#include "popover/format/DoubleSlider.h"
#include "popover/format/FontSection.h"
#include "popover/format/FontSizeSliderRow.h"
#include "popover/format/FormatPanelButton.h"
#include "popover/menus/TintedMenuItemView.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

NoteRecord fontNote()
{
    NoteRecord record;
    record.id = QUuid::createUuid();
    record.text = u"abc"_s;
    return record;
}

// A plain struct and not a gtest fixture, so a test can build a fresh one per case inside a loop.
// The host must be declared before the section, whose initialiser reads host.record.id.
struct FontFixture
{
    FontFixture() : host(fontNote()), section(host, host.record.id, scheduler) { refresh(); }
    void refresh() { section.refresh(host.snapshot()); }

    ManualScheduler scheduler;
    FakePopoverHost host;
    FontSection section;
};

// Each row's title, " ✓" after a checked one.
QStringList menuRows(QMenu &menu)
{
    QStringList rows;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // The unchecked casts hold as long as every action that is not a separator is a widget
        // action with a TintedMenuItemView. A row with an image counts as checked.
        const auto *item = static_cast<TintedMenuItemView *>(
            static_cast<QWidgetAction *>(action)->defaultWidget());
        rows << item->title() + (item->hasImage() ? u" ✓"_s : QString());
    }
    return rows;
}

} // namespace

// Accepted input is brought to a whole size within limits: 7 is raised to 8, 50.5 becomes 50 and
// 13.6 rounds to 14. A leading space, an overflowing number, "nan" and letters cause no request,
// and the field keeps what was typed.
TEST(FontSectionTest, TheSelectionFieldAppliesOnlyPlainFiniteSizes)
{
    const struct
    {
        const char16_t *input;
        const char16_t *shown;
        const char *applied;
    } cases[] = {
        {u"7", u"8", "selection size 8"},
        {u"50.5", u"50", "selection size 50"},
        {u"13.6", u"14", "selection size 14"},
        {u" 12", u" 12", nullptr},
        {u"1e999", u"1e999", nullptr},
        {u"nan", u"nan", nullptr},
        {u"abc", u"abc", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.input).toStdString());
        FontFixture f;
        f.section.selectionSizeField()->setText(QString::fromUtf16(c.input));
        // Return commits the field; setting the text alone does not.
        QTest::keyClick(f.section.selectionSizeField(), Qt::Key_Return);
        EXPECT_EQ(f.section.selectionSizeField()->text(), QString::fromUtf16(c.shown));
        EXPECT_EQ(f.host.calls, c.applied ? QStringList{QString::fromLatin1(c.applied)}
                                          : QStringList{});
    }
}

TEST(FontSectionTest, ThePresetsAndTheInstalledFontButtonShowTheNotesFont)
{
    FontFixture f;
    f.host.record.fontChoice = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    f.refresh();
    EXPECT_TRUE(f.section.presetButton(2)->isSelected());
    EXPECT_FALSE(f.section.presetButton(0)->isSelected());
    EXPECT_EQ(f.section.moreFontsButton()->text(), u"More Fonts…"_s);

    // The choice still carries the Serif style, but its source is Installed, so the serif preset
    // must not light up. The button takes the font's name instead.
    NoteFontChoice installed{u"installed:Avenir-Book"_s, u"Avenir Book"_s, u"Avenir"_s,
                             u"Avenir-Book"_s, NoteFontSource::Installed, std::nullopt,
                             NoteFontStyle::Serif};
    f.host.record.fontChoice = installed;
    f.refresh();
    EXPECT_EQ(f.section.moreFontsButton()->text(), u"Avenir Book"_s);
    EXPECT_TRUE(f.section.moreFontsButton()->isSelected());
    for (int index = 0; index < 4; ++index)
        EXPECT_FALSE(f.section.presetButton(index)->isSelected()) << index;

    // The same font marked as imported no longer belongs to this button, which returns to its
    // generic label.
    installed.source = NoteFontSource::Imported;
    f.host.record.fontChoice = installed;
    f.refresh();
    EXPECT_EQ(f.section.moreFontsButton()->text(), u"More Fonts…"_s);
    EXPECT_FALSE(f.section.moreFontsButton()->isSelected());

    f.section.presetButton(3)->click();
    EXPECT_EQ(f.host.calls, QStringList{u"font preset:monospaced"_s});
}

TEST(FontSectionTest, FormatButtonsAskForTheirStyleAndAreOffOnAChecklist)
{
    FontFixture f;
    f.section.formatButton(3)->click();
    EXPECT_EQ(f.host.calls, QStringList{u"style 3"_s}) << "strikethrough";

    // A checklist turns off the text styles but keeps the fonts and the size available.
    f.host.record.isChecklist = true;
    f.refresh();
    EXPECT_FALSE(f.section.formatButton(0)->isEnabled());
    EXPECT_TRUE(f.section.presetButton(0)->isEnabled());
    EXPECT_TRUE(f.section.sizeRow()->isEnabled());
}

TEST(FontSectionTest, TheHeadingMenuChecksTheSharedLevelOnly)
{
    FontFixture f;
    // An empty level has two meanings, told apart by the last value. With true the selection
    // shares body text and that row is checked; with false the levels are mixed and nothing is
    // checked.
    f.host.headingState = HeadingState{{{0, 3}}, 2, true};
    std::unique_ptr<QMenu> menu(f.section.makeHeadingMenu());
    EXPECT_EQ(menuRows(*menu),
              (QStringList{u"Heading 1"_s, u"Heading 2 ✓"_s, u"Heading 3"_s, u"Body Text"_s}));

    f.host.headingState = HeadingState{{{0, 3}, {4, 3}}, std::nullopt, false};
    // reset() deletes the previous menu, which the test owns.
    menu.reset(f.section.makeHeadingMenu());
    EXPECT_EQ(menuRows(*menu),
              (QStringList{u"Heading 1"_s, u"Heading 2"_s, u"Heading 3"_s, u"Body Text"_s}))
        << "mixed levels";

    f.host.headingState = HeadingState{{{0, 3}}, std::nullopt, true};
    menu.reset(f.section.makeHeadingMenu());
    EXPECT_EQ(menuRows(*menu).last(), u"Body Text ✓"_s);

    f.host.headingState.reset();
    menu.reset(f.section.makeHeadingMenu());
    EXPECT_FALSE(menuRows(*menu).join(u' ').contains(u"✓"_s)) << "no text view";

    f.section.applyHeading(0);
    EXPECT_EQ(f.host.calls, QStringList{u"heading 0"_s});
}

TEST(FontSectionTest, TheSizeSliderCommitsOnlyAMovedKnobOnce)
{
    FontFixture f;
    DoubleSlider &slider = *f.section.sizeRow()->slider();
    // Setting the slider down and up stands in for a press and a release of the knob.
    slider.setSliderDown(true);
    slider.setSliderDown(false);
    EXPECT_TRUE(f.host.calls.isEmpty()) << "a click without movement commits nothing";

    slider.setSliderDown(true);
    slider.setSliderPosition(slider.maximum() / 2); // 29 points
    EXPECT_EQ(f.section.sizeRow()->sizeLabel()->text(), u"29pt"_s);
    slider.setSliderDown(false);
    // Moving the held knob sends a preview, and the release commits the same size once.
    EXPECT_EQ(f.host.calls, (QStringList{u"preview size 29"_s, u"size 29"_s}));
}

TEST(FontSectionTest, TheSelectionRowAndTheMissingFontsNoticeFollowTheSnapshot)
{
    FontFixture f;
    // The section must be on screen, or isVisible() would be false for its rows whatever the
    // snapshot says.
    f.section.show();
    EXPECT_FALSE(f.section.selectionRow()->isVisible());
    EXPECT_FALSE(f.section.missingFontsNotice()->isVisible());
    PopoverSnapshot shown = f.host.snapshot();
    shown.hasTextSelection = true;
    shown.missingFontsNotice = u"Avenir isn't installed on this Mac. Showing a similar font."_s;
    // The edited snapshot is passed in directly. The fixture's refresh() would take a new one from
    // the host and lose both changes.
    f.section.refresh(shown);
    EXPECT_TRUE(f.section.selectionRow()->isVisible());
    EXPECT_EQ(f.section.missingFontsNotice()->text(), *shown.missingFontsNotice);
    EXPECT_TRUE(f.section.missingFontsNotice()->isVisible());
}
