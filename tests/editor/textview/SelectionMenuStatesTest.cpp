/*
 * Checks how the selection menu derives its ticks from the character formats in a range, and when
 * a point counts as being on the selection. The toggle and opacity tests fill a bare document with
 * formatted runs and let the walk reduce them to one uniform value or to mixed. The underline test
 * goes through a real view, because list markers have to be cut out of the range first. The last
 * two tests cover the hit rule for a single rectangle and then the same question asked of laid-out
 * text.
 */
#include "EditorTestSupport.h"
#include "editor/formatting/FontCommands.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/SelectionMenuStates.h"
#include "editor/textview/layout/TextGeometry.h"
#include "model/values/Rgb.h"

#include <QtGui/QTextDocument>
#include <gtest/gtest.h>

namespace {

using SelectionMenuStates::ToggleState;

// One stretch of text with its format; a case lists them in document order.
struct SelectionMenuRun
{
    QString text;
    QTextCharFormat format;
};

// The alpha goes into the ForegroundColor attribute through TextFormats, while colourOnly sets
// just Qt's foreground brush. Keeping them apart lets a case build a format that has a brush
// colour but was never given the attribute.
QTextCharFormat selectionMenuFormat(bool bold, std::optional<double> alpha = std::nullopt,
                                    std::optional<QColor> colourOnly = std::nullopt)
{
    QTextCharFormat format;
    if (bold)
        format.setFontWeight(QFont::Bold);
    if (alpha)
        TextFormats::set(format, TextAttribute::ForegroundColor, Rgb{0.2, 0.3, 0.4, *alpha});
    if (colourOnly)
        format.setForeground(*colourOnly);
    return format;
}

// A new cursor starts at position 0 and moves behind what it inserts, so the runs follow each
// other. Neighbours with equal formats merge into one fragment in Qt, so runs that are to be read
// separately need formats that differ somewhere.
void selectionMenuFill(QTextDocument &document, const QList<SelectionMenuRun> &runs)
{
    QTextCursor cursor(&document);
    for (const SelectionMenuRun &run : runs)
        cursor.insertText(run.text, run.format);
}

} // namespace

TEST(SelectionMenuStatesTest, TogglesAreOnOffOrMixedAndTheWalkStopsAtTheFirstDifference)
{
    const QTextCharFormat bold = selectionMenuFormat(true);
    const QTextCharFormat plain = selectionMenuFormat(false);
    // Ranges are location and length: {2, 5} would end at 7 in a text of four characters. That
    // range and the empty one read no value at all and come out as mixed, not off.
    const struct
    {
        const char *name;
        QList<SelectionMenuRun> runs;
        TextRange range;
        ToggleState state;
        // How often the reader is called, which exposes the early stop: bold, plain, bold, plain
        // is settled as mixed after 2 of its 4 runs.
        int valuesRead;
    } cases[] = {
        {"all bold",
         {{"aa", bold}, {"bb", selectionMenuFormat(true, 0.5)}},
         {0, 4},
         ToggleState::on,
         2},
        {"none bold", {{"aaaa", plain}}, {0, 4}, ToggleState::off, 1},
        {"one plain run in the middle",
         {{"aa", bold}, {"bb", plain}, {"cc", bold}, {"dd", plain}},
         {0, 8},
         ToggleState::mixed,
         2},
        {"bold runs differing only in colour",
         {{"aa", selectionMenuFormat(true, 1.0)}, {"bb", selectionMenuFormat(true, 0.3)}},
         {0, 4},
         ToggleState::on,
         2},
        {"past the end of the text", {{"aaaa", bold}}, {2, 5}, ToggleState::mixed, 0},
        {"empty range", {{"aaaa", bold}}, {2, 0}, ToggleState::mixed, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        selectionMenuFill(document, c.runs);
        int read = 0;
        // The walk compares what the reader returns and not the formats themselves, which is why
        // two bold runs with different alphas still agree.
        const auto uniformity = SelectionMenuStates::walk<bool>(
            document, {c.range}, [&read](const QTextCharFormat &format) {
                ++read;
                return SelectionMenuStates::runIsBold(format);
            });
        EXPECT_EQ(SelectionMenuStates::toggleState(uniformity), c.state);
        EXPECT_EQ(read, c.valuesRead);
    }
}

TEST(SelectionMenuStatesTest, OpacityTicksOnlyAUniformTruncatedPercentage)
{
    // Each text is two characters long to match the range {0, 2} below. The percentage is the
    // alpha times 100 with the fraction dropped: 0.749 gives 74, which matches no entry, and 128 /
    // 255 is about 0.502 and gives 50. A run without a colour counts as 100, so beside 0.5 the
    // range is not uniform.
    const struct
    {
        const char *name;
        QList<SelectionMenuRun> runs;
        qint64 ticked; // 0: no entry
    } cases[] = {
        {"no foreground colour counts as 100", {{"ab", selectionMenuFormat(false)}}, 100},
        {"no colour beside alpha 0.5",
         {{"a", selectionMenuFormat(false)}, {"b", selectionMenuFormat(false, 0.5)}},
         0},
        {"0.75", {{"ab", selectionMenuFormat(false, 0.75)}}, 75},
        {"0.749 truncates to 74", {{"ab", selectionMenuFormat(false, 0.749)}}, 0},
        {"0.25 and 0.25",
         {{"a", selectionMenuFormat(true, 0.25)}, {"b", selectionMenuFormat(false, 0.25)}},
         25},
        {"a colour set by the editor alone: 128 / 255 is 50 percent",
         {{"ab", selectionMenuFormat(false, {}, QColor(0, 0, 0, 128))}},
         50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        selectionMenuFill(document, c.runs);
        // All four entries are asked, so a case also proves that the other entries stay unticked;
        // with ticked at 0 none of them may match.
        for (const qint64 entry : {25, 50, 75, 100})
            EXPECT_EQ(SelectionMenuStates::opacityTicked(document, {0, 2}, entry),
                      entry == c.ticked)
                << entry;
    }
}

TEST(SelectionMenuStatesTest, UnderlineIsReadPastListMarkers)
{
    TextViewFixture fixture;
    fixture.type(QStringLiteral("• item"));
    // The bullet and its space take positions 0 and 1, so {2, 4} is exactly "item" and the marker
    // stays without underline.
    fixture.select(2, 4);
    fixture.key(Qt::Key_U, Qt::ControlModifier);
    const QTextDocument &document = *fixture.view->document();

    // Asked for the whole line {0, 6}, the font commands leave the marker out, so the walk meets
    // underlined text alone.
    const QList<TextRange> wholeLine = fixture.view->fontCommands().rangesAfterListMarkers({0, 6});
    EXPECT_EQ(
        SelectionMenuStates::toggleState(document, wholeLine, SelectionMenuStates::runIsUnderlined),
        ToggleState::on);
    // The whole line read run by run, marker included, is mixed.
    EXPECT_EQ(
        SelectionMenuStates::toggleState(document, {{0, 6}}, SelectionMenuStates::runIsUnderlined),
        ToggleState::mixed);
    // Only the marker: nothing to walk.
    EXPECT_EQ(SelectionMenuStates::toggleState(
                  document, fixture.view->fontCommands().rangesAfterListMarkers({0, 2}),
                  SelectionMenuStates::runIsUnderlined),
              ToggleState::mixed);
    // Underlining must not show up in the other toggles read from the same characters.
    EXPECT_EQ(SelectionMenuStates::toggleState(document, {{2, 4}},
                                               SelectionMenuStates::runIsStruckThrough),
              ToggleState::off);
    EXPECT_EQ(
        SelectionMenuStates::toggleState(document, {{2, 4}}, SelectionMenuStates::runIsItalic),
        ToggleState::off);
}

TEST(SelectionMenuStatesTest, RectanglesHoldTheirLeftAndTopEdgesOnly)
{
    // The rectangle spans x from 10 up to but not including 40, and y from 20 up to but not
    // including 60. So (10, 20) hits while x = 40 or y = 60 misses.
    const QRectF rect(10, 20, 30, 40);
    const struct
    {
        QPointF point;
        bool hit;
    } cases[] = {
        {{10, 20}, true},  {{39.9, 59.9}, true}, {{40, 30}, false},
        {{20, 60}, false}, {{9.9, 30}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SelectionMenuStates::selectionRectHit(rect, c.point), c.hit)
            << c.point.x() << "," << c.point.y();
    // With no width, x would have to be at least 10 and below 10 at once, so even the corner
    // misses.
    EXPECT_FALSE(SelectionMenuStates::selectionRectHit(QRectF(10, 20, 0, 40), {10, 20}));
}

TEST(SelectionMenuStatesTest, ClicksOnTheSelectedTextHitIt)
{
    TextViewFixture fixture;
    fixture.type(QStringLiteral("alpha beta gamma"));
    QTextCursor cursor = fixture.view->textCursor();
    // textCursor() returns a copy, so moving it to measure a caret position leaves the view's
    // selection alone.
    const auto caretAt = [&](int position) {
        cursor.setPosition(position);
        return fixture.view->cursorRect(cursor);
    };
    // In "alpha beta gamma" the word "beta" runs from position 6 to 10; the carets there mark its
    // left and right edges.
    const QRect start = caretAt(6);
    const QRect end = caretAt(10);
    const double middle = start.center().y();

    fixture.select(6, 4);
    // Points just inside either edge hit; points three pixels outside, or 200 pixels below the
    // line, do not.
    EXPECT_TRUE(fixture.view->textGeometry().eventHitsSelection({start.left() + 1.0, middle}));
    EXPECT_TRUE(fixture.view->textGeometry().eventHitsSelection({end.left() - 1.0, middle}));
    EXPECT_FALSE(fixture.view->textGeometry().eventHitsSelection({start.left() - 3.0, middle}));
    EXPECT_FALSE(fixture.view->textGeometry().eventHitsSelection({end.left() + 3.0, middle}));
    EXPECT_FALSE(
        fixture.view->textGeometry().eventHitsSelection({start.left() + 1.0, middle + 200}));

    // The same point hit a moment ago; with an empty selection there is nothing to hit.
    fixture.select(6, 0);
    EXPECT_FALSE(fixture.view->textGeometry().eventHitsSelection({start.left() + 1.0, middle}));
}
