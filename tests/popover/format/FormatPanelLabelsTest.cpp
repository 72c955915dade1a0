/*
 * Measures label texts of the opacity and font sections against the frames they get at popover
 * width. A fake host holds the note, and its snapshot goes through refresh before the section is
 * sized and shown, so the labels have their text when they are measured. Fit is judged with the
 * metrics of the label's own font, so the outcome depends on the fonts installed.
 */
#include "TestSupport.h"
#include "actions/FakePopoverHost.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/ManualScheduler.h"
#include "popover/format/FontSection.h"
#include "popover/format/FontSizeSliderRow.h"
#include "popover/format/FormatPanelButton.h"
#include "popover/format/OpacitySection.h"
#include "popover/format/OpacitySliderRow.h"
#include "widgets/FittedText.h"
#include "widgets/ShrinkingLabel.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Whether the label's text, in the font it draws with, lies within its frame.
testing::AssertionResult fitsItsFrame(const QLabel &label)
{
    // The advance is compared with contentsRect, the room left inside frame and margins, so a
    // label with margins must fit in less than its full width.
    const double needed = QFontMetricsF(label.font()).horizontalAdvance(label.text());
    if (needed <= label.contentsRect().width())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << label.text().toStdString() << "\" takes " << needed
                                       << " px of " << label.contentsRect().width();
}

NoteRecord panelNote()
{
    NoteRecord record;
    record.id = QUuid::createUuid();
    record.text = u"abc"_s;
    record.opacity = 1;
    record.isTextOpacityLinked = true;
    return record;
}

template<typename Section> void showAtPopoverWidth(Section &section, const FakePopoverHost &host)
{
    section.refresh(host.snapshot());
    section.resize(360, section.sizeHint().height());
    section.show();
    // A failed ASSERT leaves this helper and not the test that called it, and it needs the void
    // return type.
    ASSERT_TRUE(processEventsUntil([&] { return section.isVisible(); }));
}

} // namespace

// The labels are set in design points, one pixel each, and hold their words whole in the fonts
// this machine has: a wider font than the design's shrinks a label, or widens a number's frame.
TEST(FormatPanelLabelsTest, LabelsAndValuesFitTheirFramesInThisDesktopsFonts)
{
    FakePopoverHost opacityHost(panelNote());
    OpacitySection opacity(opacityHost, opacityHost.record.id);
    showAtPopoverWidth(opacity, opacityHost);
    const ShrinkingLabel &noteLabel = *opacity.noteRow()->label();
    EXPECT_EQ(noteLabel.text(), u"Note/Text"_s);
    EXPECT_TRUE(fitsItsFrame(noteLabel));
    // Shrinking may go down to 85 percent of 12 points, which is 10.2. A smaller font would pass
    // the fit check above but fail here.
    EXPECT_GE(Fonts::points(noteLabel.font()), 12 * 0.85);
    EXPECT_EQ(opacity.noteRow()->percentLabel()->text(), u"100%"_s);
    EXPECT_TRUE(fitsItsFrame(*opacity.noteRow()->percentLabel()));
    EXPECT_EQ(Fonts::points(opacity.noteRow()->percentLabel()->font()), 11);

    ManualScheduler scheduler;
    FakePopoverHost fontHost(panelNote());
    FontSection font(fontHost, fontHost.record.id, scheduler);
    // One section serves all three sizes, so a refresh has to replace the text of the round
    // before. 50 comes last because the check after the loop reads its text.
    for (const double size : {18.0, 10.8, 50.0}) {
        fontHost.record.fontSize = size;
        showAtPopoverWidth(font, fontHost);
        EXPECT_TRUE(fitsItsFrame(*font.sizeRow()->sizeLabel())) << size;
    }
    EXPECT_EQ(font.sizeRow()->sizeLabel()->text(), u"50pt"_s);

    const FormatPanelButton &moreFonts = *font.moreFontsButton();
    const FittedText shown = moreFonts.shownText();
    EXPECT_EQ(shown.text, u"More Fonts…"_s) << "shrunk rather than cut short";
    EXPECT_GE(Fonts::points(shown.font), 11.5 * 0.72);
    // At least 10 px of the button's width must stay free beside the text, at a font no smaller
    // than 11.5 * 0.72 = 8.28 points.
    EXPECT_LE(QFontMetricsF(shown.font).horizontalAdvance(shown.text), moreFonts.width() - 10);
}
