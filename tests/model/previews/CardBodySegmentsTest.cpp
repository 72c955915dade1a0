/*
 * Checks how the body of a card is divided into text, single objects, rows of objects and media
 * with text beside it. Each object first gets an insertion line, measured or estimated from its
 * vertical position. Planning then walks lines and objects together, and a later step breaks up
 * rows that don't fit the width. Most tests turn the plan into a short string, so a whole layout
 * is compared at once. The last ones cover widths, attributed lines and the line model that feeds
 * the body.
 */
#include "model/previews/CardBodySegments.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

// Helpers as members: test files are compiled together, so free helpers could clash.
class CardBodySegmentsTest : public ::testing::Test
{
protected:
    using Kind = StructuredCardPreview::Kind;

    static constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

    // Without a height the object is grouped by distance instead of overlap, and without a line
    // its insertion point is estimated from y.
    static StructuredCardPreview object(const QString &name, Kind kind, double y, double height = 0,
                                        std::optional<int> line = std::nullopt)
    {
        StructuredCardPreview preview;
        preview.title = name;
        preview.kind = kind;
        preview.sourceY = y;
        preview.sourceHeight = height;
        preview.measuredInsertionIndex = line;
        return preview;
    }

    static StructuredCardPreview widget(Kind kind, double widthFraction)
    {
        StructuredCardPreview preview = object(u"w"_s, kind, 0);
        preview.sourceWidthFraction = widthFraction;
        return preview;
    }

    // The first line is included and the end is not, so "5,5" is an empty range.
    static QString range(const CardBodyLineRange &lines)
    {
        return u"%1,%2"_s.arg(lines.first).arg(lines.end);
    }

    // The segments as "text(0,2) mini(A) wrap(2,5|5,5 B) row(C,D)".
    static QString described(const QList<CardBodySegment> &segments)
    {
        QStringList parts;
        for (const CardBodySegment &segment : segments) {
            if (const auto *text = std::get_if<CardBodySegment::Text>(&segment.value)) {
                parts << u"text(%1)"_s.arg(range(text->lines));
            } else if (const auto *mini = std::get_if<CardBodySegment::Mini>(&segment.value)) {
                // Titles are optional and read here without a check, so each preview in these
                // tests needs one; object() sets it.
                parts << u"mini(%1)"_s.arg(*mini->preview->title);
            } else if (const auto *wrap = std::get_if<CardBodySegment::TextWrap>(&segment.value)) {
                parts << u"wrap(%1|%2 %3)"_s.arg(range(wrap->beside), range(wrap->below),
                                                 *wrap->preview->title);
            } else {
                QStringList names;
                // The last branch takes whatever is left to be a row. std::get throws if another
                // kind of segment is ever added without a branch here.
                for (const StructuredCardPreview *member :
                     std::get<CardBodySegment::MiniRow>(segment.value).previews)
                    names << *member->title;
                parts << u"row(%1)"_s.arg(names.join(u','));
            }
        }
        return parts.join(u' ');
    }

    // Computes the insertion lines and plans with them in one go, as planning expects one line for
    // each preview in the same order.
    static QString planned(const QStringList &lines, const QList<StructuredCardPreview> &previews)
    {
        return described(CardBodySegments::planSegments(
            lines, previews, CardBodySegments::insertionLines(lines, previews)));
    }

    inline static const QStringList fiveLines{u"l0"_s, u"l1"_s, u"l2"_s, u"l3"_s, u"l4"_s};
};

TEST_F(CardBodySegmentsTest, EstimatedLineOfAnObject)
{
    using namespace CardBodySegments;
    const QStringList lines{QString(10, u'a'), QString(100, u'b'), u"c"_s};
    const struct
    {
        double sourceY;
        // Counts lines of the text, not visual rows, and runs from 0 to the number of lines, where
        // the last value means after the text. A position that is not a number also goes there.
        qsizetype line;
    } cases[] = {{0, 0}, {30, 1}, {70, 2}, {200, 3}, {notANumber, 3}};
    for (const auto &c : cases)
        EXPECT_EQ(estimatedLineIndex(lines, c.sourceY), c.line) << c.sourceY;

    // 42 accented letters written as letter and mark are one visual line, not two.
    const QStringList accented{u"e\u0301"_s.repeated(42), u"x"_s};
    EXPECT_EQ(estimatedLineIndex(accented, 30), 1);

    // A measured line wins over the estimate and is held to the lines.
    const QList<StructuredCardPreview> previews{
        object(u"A"_s, Kind::table, 200, 0, 1), object(u"B"_s, Kind::table, 0, 0, 7),
        object(u"C"_s, Kind::table, 0, 0, -2), object(u"D"_s, Kind::table, 200)};
    // A keeps its measured 1 although its position 200 would give 3, B is lowered from 7 to 3, C
    // is raised from -2 to 0, and D has only the estimate, 3.
    EXPECT_EQ(insertionLines(lines, previews), (QList<qsizetype>{1, 3, 0, 3}));
}

TEST_F(CardBodySegmentsTest, TextAroundTheObjects)
{
    using namespace CardBodySegments;
    const QStringList padded{u""_s, u"a"_s, u""_s, u"  "_s, u""_s};
    // Empty lines are cut from both ends: index 0 and index 4 go. The line of two spaces is not
    // empty and stays, and so does the empty line before it.
    EXPECT_EQ(planned(padded, {}), u"text(1,4)"_s);
    // Nothing is left after the cut, so there is no text segment at all.
    EXPECT_EQ(planned({u""_s, u""_s}, {}), u""_s);

    // An empty text is one empty line: objects come out alone, before or after it.
    EXPECT_EQ(
        planned({u""_s}, {object(u"A"_s, Kind::table, 0), object(u"B"_s, Kind::table, 900, 0)}),
        u"mini(A) mini(B)"_s);
    // Past every line: after the text.
    EXPECT_EQ(planned(fiveLines, {object(u"A"_s, Kind::table, 10000)}), u"text(0,5) mini(A)"_s);
    // Empty lines next to an object are left out, those inside a run of text stay.
    const QStringList gaps{u"a"_s, u""_s, u"b"_s, u""_s, u"c"_s};
    EXPECT_EQ(planned(gaps, {object(u"A"_s, Kind::table, 0, 0, 4)}),
              u"text(0,3) mini(A) text(4,5)"_s);
}

TEST_F(CardBodySegmentsTest, ObjectsSideBySideFormRows)
{
    using namespace CardBodySegments;
    const struct
    {
        const char *name;
        QList<StructuredCardPreview> previews;
        QString segments;
    } cases[] = {
        {"heights overlapping by 10 of 20",
         {object(u"A"_s, Kind::table, 0, 20, 1), object(u"B"_s, Kind::table, 10, 30, 1)},
         u"text(0,1) row(A,B) text(1,5)"_s},
        {"heights overlapping by 23 of 100",
         {object(u"A"_s, Kind::table, 0, 100, 1), object(u"B"_s, Kind::table, 77, 200, 1)},
         u"text(0,1) mini(A) mini(B) text(1,5)"_s},
        {"no heights 60 apart",
         {object(u"A"_s, Kind::table, 100, 0, 1), object(u"B"_s, Kind::table, 160, 0, 1)},
         u"text(0,1) row(A,B) text(1,5)"_s},
        {"no heights 61 apart",
         {object(u"A"_s, Kind::table, 100, 0, 1), object(u"B"_s, Kind::table, 161, 0, 1)},
         u"text(0,1) mini(A) mini(B) text(1,5)"_s},
        {"no heights on different lines",
         {object(u"A"_s, Kind::table, 100, 0, 1), object(u"B"_s, Kind::table, 110, 0, 2)},
         u"text(0,1) mini(A) text(1,2) mini(B) text(2,5)"_s},
        {"a divider ends the row above it",
         {object(u"A"_s, Kind::table, 0, 50, 1), object(u"D"_s, Kind::divider, 10, 0, 1),
          object(u"B"_s, Kind::table, 20, 50, 1)},
         u"text(0,1) mini(A) mini(D) mini(B) text(1,5)"_s},
        {"equal positions keep the given order",
         {object(u"D1"_s, Kind::divider, 50, 0, 1), object(u"D2"_s, Kind::divider, 50, 0, 1),
          object(u"D0"_s, Kind::divider, 10, 0, 1)},
         u"text(0,1) mini(D0) mini(D1) mini(D2) text(1,5)"_s},
        {"a row moves up to its earliest line",
         {object(u"A"_s, Kind::table, 100, 50, 3), object(u"B"_s, Kind::table, 110, 50, 1)},
         u"text(0,1) row(A,B) text(1,5)"_s},
        {"a position that is not a number comes last, without a height",
         {object(u"N"_s, Kind::table, notANumber, 40, 1), object(u"A"_s, Kind::table, 0, 20, 1),
          object(u"B"_s, Kind::table, 5, 20, 1)},
         u"text(0,1) row(A,B) mini(N) text(1,5)"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(planned(fiveLines, c.previews), c.segments) << c.name;
}

TEST_F(CardBodySegmentsTest, RowMembersRunLeftToRight)
{
    using namespace CardBodySegments;
    StructuredCardPreview right = object(u"R"_s, Kind::table, 0, 0, 0);
    right.sourceLeftFraction = 0.5;
    right.sourceWidthFraction = 0.4;
    StructuredCardPreview left = object(u"L"_s, Kind::table, 0, 0, 0);
    left.sourceX = 0.1; // no width: its position decides
    StructuredCardPreview unplaced = object(u"U"_s, Kind::table, 0, 0, 0);
    // A NaN can't be ordered against other numbers, so it has to be treated as no position; such a
    // member goes last.
    unplaced.sourceX = notANumber;
    EXPECT_EQ(planned({u"a"_s}, {unplaced, right, left}), u"row(L,R,U) text(0,1)"_s);
}

TEST_F(CardBodySegmentsTest, MediaWrappedByTheTextAfterIt)
{
    using namespace CardBodySegments;
    // Builds a preview that qualifies for wrapping by default; each case below spoils one
    // condition.
    const auto image = [](const QString &name, std::optional<double> fraction, bool sideText = true,
                          Kind kind = Kind::image, int line = 2) {
        StructuredCardPreview preview = object(name, kind, 40, 0, line);
        preview.mediaWidthFraction = fraction;
        // The edge marks that text ran beside the media. Without it even a narrow image stays on
        // its own.
        if (sideText)
            preview.sideTextEdge = StructuredCardPreview::SideTextEdge::trailing;
        return preview;
    };
    const struct
    {
        const char *name;
        QList<StructuredCardPreview> previews;
        QString segments;
    } cases[] = {
        {"0.72", {image(u"I"_s, 0.72)}, u"text(0,2) wrap(2,5|5,5 I)"_s},
        {"video", {image(u"V"_s, 0.5, true, Kind::video)}, u"text(0,2) wrap(2,5|5,5 V)"_s},
        {"0.73", {image(u"I"_s, 0.73)}, u"text(0,2) mini(I) text(2,5)"_s},
        {"no fraction", {image(u"I"_s, std::nullopt)}, u"text(0,2) mini(I) text(2,5)"_s},
        {"no side text", {image(u"I"_s, 0.5, false)}, u"text(0,2) mini(I) text(2,5)"_s},
        {"not media", {image(u"T"_s, 0.5, true, Kind::table)}, u"text(0,2) mini(T) text(2,5)"_s},
        {"followed by a mini",
         {image(u"I"_s, 0.5), object(u"D"_s, Kind::divider, 60, 0, 2)},
         u"text(0,2) mini(I) mini(D) text(2,5)"_s},
        {"at the end", {image(u"I"_s, 0.5, true, Kind::image, 5)}, u"text(0,5) mini(I)"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(planned(fiveLines, c.previews), c.segments) << c.name;
}

TEST_F(CardBodySegmentsTest, RowsWithoutRoomBecomeMinis)
{
    using namespace CardBodySegments;
    // Two images of half a 224-point note need 232 points: split, and the split image before
    // the text is not wrapped afterwards.
    StructuredCardPreview first = object(u"A"_s, Kind::image, 40, 0, 2);
    first.sourceWidthFraction = 0.5;
    first.mediaWidthFraction = 0.5;
    // With an edge and a width of 0.5 each image could be wrapped if it stood alone, which is what
    // makes the result after splitting worth checking.
    first.sideTextEdge = StructuredCardPreview::SideTextEdge::leading;
    StructuredCardPreview second = first;
    second.title = u"B"_s;
    second.sourceLeftFraction = 0.5;
    // Row segments hold plain pointers to previews, so this list has to stay alive for as long as
    // the segments are read.
    const QList<StructuredCardPreview> previews{first, second};
    const QList<CardBodySegment> segments =
        planSegments(fiveLines, previews, insertionLines(fiveLines, previews));
    EXPECT_EQ(described(segments), u"text(0,2) row(A,B) text(2,5)"_s);
    // Each image takes 0.5 of 224, which is 112, and the gap adds 8, giving 232. That exceeds 224,
    // so the row is split.
    EXPECT_EQ(described(splitUnfittingRows(segments, 224, 224)),
              u"text(0,2) mini(A) mini(B) text(2,5)"_s);
    // The reference stays 224, so the images still need 232 points, but 300 are available and the
    // row is kept.
    EXPECT_EQ(described(splitUnfittingRows(segments, 224, 300)), described(segments));
}

TEST_F(CardBodySegmentsTest, RowWidths)
{
    using namespace CardBodySegments;
    // The media fraction 0.3 beats the width fraction 0.2, so at a reference of 400 the image gets
    // 120 points.
    StructuredCardPreview narrowImage = widget(Kind::image, 0.2);
    narrowImage.mediaWidthFraction = 0.3;
    const double infinite = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *name;
        QList<StructuredCardPreview> previews;
        // Fractions are multiplied by this width, while the sum of the members and gaps is held
        // against the available one.
        double reference;
        double available;
        // No value means that the members can't stand side by side.
        std::optional<QList<double>> widths;
    } cases[] = {
        {"progress and clicker",
         {widget(Kind::progress, 0.1), widget(Kind::clicker, 0.1)},
         400,
         400,
         QList<double>{180, 120}},
        {"308 points are enough",
         {widget(Kind::progress, 0.1), widget(Kind::clicker, 0.1)},
         308,
         308,
         QList<double>{180, 120}},
        {"307 are not",
         {widget(Kind::progress, 0.1), widget(Kind::clicker, 0.1)},
         307,
         307,
         std::nullopt},
        {"two images of 0.5",
         {widget(Kind::image, 0.5), widget(Kind::image, 0.5)},
         224,
         224,
         std::nullopt},
        {"the wider media fraction, at least 56",
         {narrowImage, widget(Kind::video, 0.01)},
         400,
         400,
         QList<double>{120, 56}},
        {"a widget wider than the note",
         {widget(Kind::link, 1.5), widget(Kind::image, 0.1)},
         300,
         200,
         std::nullopt},
        {"a checklist",
         {widget(Kind::image, 0.2), widget(Kind::checklist, 0.2)},
         400,
         400,
         std::nullopt},
        {"a member without a width",
         {widget(Kind::image, 0.2), widget(Kind::image, 0)},
         400,
         400,
         std::nullopt},
        {"a width that is not a number",
         {widget(Kind::image, 0.2), widget(Kind::image, notANumber)},
         400,
         400,
         std::nullopt},
        {"a widget in unbounded room",
         {widget(Kind::link, 0.2), widget(Kind::link, 0.2)},
         400,
         infinite,
         std::nullopt},
        {"one member", {widget(Kind::image, 0.2)}, 400, 400, std::nullopt},
    };
    for (const auto &c : cases) {
        QList<const StructuredCardPreview *> members;
        // Bound by reference, so the pointers lead into the list of the case and not to a copy
        // that ends with each pass.
        for (const StructuredCardPreview &preview : c.previews)
            members.append(&preview);
        EXPECT_EQ(rowWidths(members, c.reference, c.available), c.widths) << c.name;
    }
}

TEST_F(CardBodySegmentsTest, WidthsOfTheBody)
{
    using namespace CardBodySegments;
    // A width of zero or NaN, as before the first measurement, is replaced by 224; a usable width
    // passes through.
    EXPECT_EQ(bodyWidth(0), 224);
    EXPECT_EQ(bodyWidth(notANumber), 224);
    EXPECT_EQ(bodyWidth(310), 310);
    // The smaller of the note's width and the body's width is the reference; without a note width
    // the body's is used.
    EXPECT_EQ(miniReferenceWidth(300, bodyWidth(0)), 224);
    EXPECT_EQ(miniReferenceWidth(180, bodyWidth(0)), 180);
    EXPECT_EQ(miniReferenceWidth(std::nullopt, 310), 310);
}

TEST_F(CardBodySegmentsTest, AttributedLinesKeepTheirAttributes)
{
    using namespace CardBodySegments;
    AttributedText text(u"ab\ncd\n"_s);
    // The range starts at 1 and is 3 long: it covers "b", the line break and "c", so it has to be
    // divided over two lines with offsets counted anew in each.
    text.setAttribute(TextAttribute::Link, u"https://example.com"_s, 1, 3);
    const QList<AttributedText> lines = splitAttributedLines(text);
    // The final line break opens a third, empty line. The check must stop the test here, as the
    // next lines index the list.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].text(), u"ab"_s);
    EXPECT_EQ(lines[1].text(), u"cd"_s);
    EXPECT_EQ(lines[2].text(), u""_s);
    EXPECT_TRUE(lines[0].attributesAt(1).contains(TextAttribute::Link));
    EXPECT_FALSE(lines[0].attributesAt(0).contains(TextAttribute::Link));
    EXPECT_TRUE(lines[1].attributesAt(0).contains(TextAttribute::Link));
    EXPECT_FALSE(lines[1].attributesAt(1).contains(TextAttribute::Link));
    // Empty text is still one line, the same as for plain text.
    EXPECT_EQ(splitAttributedLines(AttributedText()).size(), 1);

    EXPECT_EQ(attributedLines(text, 3)->size(), 3);
    // The caller passes the number of plain lines. If the counts differ, line numbers would point
    // at different text, so the attributed lines are dropped.
    EXPECT_EQ(attributedLines(text, 2), std::nullopt);
    // Missing text gives no lines, even though one line is expected.
    EXPECT_EQ(attributedLines(std::nullopt, 1), std::nullopt);
}

TEST_F(CardBodySegmentsTest, LineModel)
{
    using namespace CardBodySegments;
    // Counts the calls of the maker, which shows whether plans were made and not just what came
    // back.
    int madePlans = 0;
    const FanInlineReminderLinePlan plan{0, {u"made"_s}};
    const InlineLinePlanMaker maker = [&](const QStringList &lines, const auto &, const auto &) {
        ++madePlans;
        // One plan per line, so the number of plans has to match the number of lines.
        return QList<FanInlineReminderLinePlan>(lines.size(), plan);
    };

    // A CR LF ends a plain line, the CR staying, but is one character to the attributed text:
    // the counts differ and the text is shown plain.
    CardBodyTextSource source{u"a\r\nb"_s, AttributedText(u"a\r\nb"_s), {}, {}, {}};
    CardBodyLines model = lineModel(source, maker);
    EXPECT_EQ(model.lines, (QStringList{u"a\r"_s, u"b"_s}));
    EXPECT_EQ(model.attributedLines, std::nullopt);
    EXPECT_TRUE(model.inlinePlans.isEmpty());
    // The source has no inline previews, so no plan is needed and the maker is not called.
    EXPECT_EQ(madePlans, 0);

    // One tally preview is enough to have plans made, in a single call that covers all three
    // lines, the empty last one included.
    source = {u"a\nb\n"_s, AttributedText(u"a\nb\n"_s), {}, {}, {FanInlineTallyPreview{}}};
    model = lineModel(source, maker);
    EXPECT_EQ(model.lines, (QStringList{u"a"_s, u"b"_s, u""_s}));
    EXPECT_EQ(model.attributedLines->size(), 3);
    EXPECT_EQ(model.inlinePlans.size(), 3);
    EXPECT_EQ(madePlans, 1);

    // A prepared layout replaces the derivation, its plans included.
    source.preparedText =
        FanCardTextLayout{{u"x"_s}, QList<AttributedText>{AttributedText(u"x"_s)}, {plan}};
    // The source still holds the text of three lines and the tally from above, so a single line
    // "x" can only come from the prepared layout.
    model = lineModel(source, maker);
    EXPECT_EQ(model.lines, QStringList{u"x"_s});
    EXPECT_EQ(model.attributedLines->size(), 1);
    EXPECT_EQ(model.inlinePlans, QList<FanInlineReminderLinePlan>{plan});
    // Still 1: the plan came with the prepared layout, and the maker was not called again.
    EXPECT_EQ(madePlans, 1);
}
