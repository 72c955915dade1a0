/*
 * Plans a card body as a sequence of text runs, single previews, rows of previews and text wrapped
 * beside a preview. lineModel yields the lines and insertionLines a line for each preview;
 * planSegments sorts the previews by vertical position, groups those that belong side by side,
 * cuts the text at each group's line and merges wraps. splitUnfittingRows then breaks up rows too
 * wide for the space, and rowWidths measures a row that fits. Segments point into the caller's
 * preview list, which must outlive them.
 */
#include "model/previews/CardBodySegments.h"

#include "model/previews/MiniFrame.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace CardBodySegments {

namespace {

using Kind = StructuredCardPreview::Kind;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double rowSpacing = 8;

bool isMediaKind(Kind kind)
{
    return kind == Kind::image || kind == Kind::video;
}

// Positions that are not numbers sort last, so the ordering stays strict and weak.
double sortable(double value)
{
    // Negative infinity becomes positive as well, so it also sorts last.
    return std::isfinite(value) ? value : infinity;
}

// Stable and without a buffer of its own: a body holds a handful of objects.
template <typename Range, typename Key>
void stableSortBy(Range &range, Key key)
{
    // Insertion sort by neighbour swaps. The strict comparison stops an element behind its equals,
    // which keeps the sort stable; the key is recomputed for each comparison, so it should stay
    // cheap.
    for (auto next = std::ranges::begin(range); next != std::ranges::end(range); ++next) {
        for (auto at = next; at != std::ranges::begin(range) && key(*at) < key(*std::prev(at));
             --at)
            std::iter_swap(at, std::prev(at));
    }
}

struct PlacedObject
{
    const StructuredCardPreview *preview = nullptr;
    qsizetype line = 0;
    double y = 0;
    double height = 0; // 0 when the object has none worth measuring overlaps by
};

PlacedObject placed(const StructuredCardPreview &preview, qsizetype line)
{
    const double y = sortable(preview.sourceY);
    // With a position or height that is not finite, or a negative height, the height becomes 0 and
    // joins falls back to comparing lines and distance.
    const bool measurable = std::isfinite(y) && std::isfinite(preview.sourceHeight);
    return {&preview, line, y, measurable ? std::max(preview.sourceHeight, 0.0) : 0.0};
}

// Objects that will share a row. top and bottom span the members, line is the smallest line among
// them, and anchorY stays at the first member's position.
struct Group
{
    qsizetype line = 0;
    // Most groups are one object: kept without a list of their own.
    QVarLengthArray<const StructuredCardPreview *, 4> members;
    double top = 0;
    double bottom = 0;
    double anchorY = 0;
    // Infinity, so the first measured height replaces it in the minimum.
    double smallestHeight = infinity;
    bool hasHeights = false;
};

Group startedGroup(const PlacedObject &object)
{
    Group group;
    group.line = object.line;
    group.members.append(object.preview);
    group.top = group.anchorY = object.y;
    group.bottom = object.y + object.height;
    group.hasHeights = object.height > 0;
    if (group.hasHeights)
        group.smallestHeight = object.height;
    return group;
}

bool joins(const Group &group, const PlacedObject &object)
{
    if (group.hasHeights && object.height > 0) {
        const double overlap =
            std::min(object.y + object.height, group.bottom) - std::max(object.y, group.top);
        // The overlap needed is 35% of the smaller height, capped at 24. Heights 40 and 100 need
        // 14; heights 100 and 200 would need 35, so 24 is enough.
        return overlap >= std::min(0.35 * std::min(group.smallestHeight, object.height), 24.0);
    }
    // Distance is taken from the group's first member, so a chain of close objects cannot creep
    // down the card. Two objects at infinite positions do not join, because their difference is
    // NaN and the comparison fails.
    return object.line == group.line && std::abs(object.y - group.anchorY) <= 60;
}

void join(Group &group, const PlacedObject &object)
{
    group.members.append(object.preview);
    group.line = std::min(group.line, object.line);
    group.top = std::min(group.top, object.y);
    // An object without a height joins the row but leaves its bottom and smallest height
    // untouched.
    if (object.height > 0) {
        group.bottom = std::max(group.bottom, object.y + object.height);
        group.smallestHeight = std::min(group.smallestHeight, object.height);
        group.hasHeights = true;
    }
}

using Groups = QVarLengthArray<Group, 8>;

// Expects objects sorted by vertical position: each is compared with the one open group only, and
// a closed group gains no more members.
Groups grouped(const QVarLengthArray<PlacedObject, 8> &objects)
{
    Groups groups;
    std::optional<Group> open;
    const auto close = [&] {
        if (open)
            groups.append(std::move(*open));
        // Moving the value out leaves the optional engaged, so without the reset a later close
        // would append the emptied group again.
        open.reset();
    };
    for (const PlacedObject &object : objects) {
        if (object.preview->kind == Kind::divider) {
            // A divider stands alone and ends whatever row was forming above it.
            close();
            groups.append(startedGroup(object));
        } else if (open && joins(*open, object)) {
            join(*open, object);
        } else {
            close();
            open = startedGroup(object);
        }
    }
    close();
    return groups;
}

double horizontalKey(const StructuredCardPreview &preview)
{
    // The key is the object's horizontal centre, at most 1: left 0.5 with width 0.3 gives 0.65.
    // Without a positive width fraction, sourceX is used instead.
    if (preview.sourceWidthFraction > 0)
        return sortable(
            std::min(1.0, preview.sourceLeftFraction + preview.sourceWidthFraction * 0.5));
    return sortable(preview.sourceX);
}

CardBodySegment groupSegment(const Group &group)
{
    if (group.members.size() == 1)
        return {CardBodySegment::Mini{group.members.first()}};
    CardBodySegment::MiniRow row{{group.members.begin(), group.members.end()}};
    // Members arrive in vertical order, and a row has to read from left to right.
    stableSortBy(row.previews,
                 [](const StructuredCardPreview *preview) { return horizontalKey(*preview); });
    return {std::move(row)};
}

// The lines from..to-1 without the empty lines at either end; nothing when all are empty.
void appendTextSegment(QList<CardBodySegment> &segments, const QStringList &lines, qsizetype from,
                       qsizetype to)
{
    while (from < to && lines.at(from).isEmpty())
        ++from;
    while (to > from && lines.at(to - 1).isEmpty())
        --to;
    if (from < to)
        segments.append({CardBodySegment::Text{{from, to}}});
}

bool wrapsFollowingText(const StructuredCardPreview &preview)
{
    // Both optional values must be present: media without a side for the text, or without a known
    // width, stays a plain mini.
    return isMediaKind(preview.kind) && preview.sideTextEdge && preview.mediaWidthFraction &&
           *preview.mediaWidthFraction <= 0.72;
}

// In place: a wrap takes the place of its mini and the text after it.
void wrapFollowingTexts(QList<CardBodySegment> &segments)
{
    // The write position. It never passes i, so no segment is overwritten before it has been read.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < segments.size(); ++i, ++kept) {
        const auto *mini = std::get_if<CardBodySegment::Mini>(&segments.at(i).value);
        const auto *text = i + 1 < segments.size()
                               ? std::get_if<CardBodySegment::Text>(&segments.at(i + 1).value)
                               : nullptr;
        if (mini && text && wrapsFollowingText(*mini->preview)) {
            const CardBodyLineRange lines = text->lines;
            segments[kept].value =
                CardBodySegment::TextWrap{lines, {lines.end, lines.end}, mini->preview};
            // Skips the text the wrap has absorbed; together with the loop's own step, i advances
            // by two and kept by one.
            ++i;
        } else if (kept != i) {
            segments[kept] = std::move(segments[i]);
        }
    }
    segments.resize(kept);
}

// Placed widgets take their frame's width and media a share of the reference width. Other kinds
// have no width, so a row containing one never counts as fitting.
std::optional<double> memberWidth(const StructuredCardPreview &preview, double referenceWidth,
                                  double availableWidth)
{
    if (MiniFrame::isPlacedWidgetKind(preview.kind)) {
        const auto frame = MiniFrame::placedMiniFrame(preview, referenceWidth, availableWidth);
        return frame ? std::optional(frame->width) : std::nullopt;
    }
    if (!isMediaKind(preview.kind))
        return std::nullopt;
    const double fraction = preview.mediaWidthFraction
                                ? std::max(preview.sourceWidthFraction, *preview.mediaWidthFraction)
                                : preview.sourceWidthFraction;
    // At least 56 but never more than the space available: reference 200 and fraction 0.2 give 40,
    // raised to 56, or 50 when only 50 is available.
    return std::min(std::max(referenceWidth * fraction, 56.0), availableWidth);
}

// Whether the members fit side by side in `availableWidth`, each member's width handed to
// `member` left to right until one has none.
bool fitsSideBySide(const QList<const StructuredCardPreview *> &previews, double referenceWidth,
                    double availableWidth, const std::function<void(double)> &member = {})
{
    if (previews.size() < 2)
        return false;
    // Starts with the gaps between members: widths 100 and 90 total 198, which fits in 200 but not
    // in 195.
    double total = rowSpacing * double(previews.size() - 1);
    for (const StructuredCardPreview *preview : previews) {
        if (!std::isfinite(preview->sourceWidthFraction) || preview->sourceWidthFraction <= 0)
            return false;
        const std::optional<double> width = memberWidth(*preview, referenceWidth, availableWidth);
        if (!width)
            return false;
        // Called before the total is known, so a caller must discard what it collected when the
        // result is false.
        if (member)
            member(*width);
        total += *width;
    }
    return total <= availableWidth; // a width that is not a number does not fit either
}

} // namespace

QList<AttributedText> splitAttributedLines(const AttributedText &text)
{
    QList<AttributedText> lines;
    qsizetype lineStart = 0;
    qsizetype position = 0;
    for (QStringView character : TextCharacters::graphemes(text.text())) {
        if (character == u"\n") {
            lines.append(text.mid(lineStart, position - lineStart));
            lineStart = position + 1;
        }
        // Counts UTF-16 units, the unit mid is given, so a character of several units advances by
        // its full size.
        position += character.size();
    }
    // There is always a last line: "a\n" gives "a" and an empty line, and an empty text gives one
    // empty line, just as splitting the plain text does.
    lines.append(text.mid(lineStart, text.length() - lineStart));
    return lines;
}

std::optional<QList<AttributedText>> attributedLines(const std::optional<AttributedText> &text,
                                                     qsizetype lineCount)
{
    if (!text)
        return std::nullopt;
    QList<AttributedText> lines = splitAttributedLines(*text);
    // Styled and plain lines are paired by index, so with differing counts the styling is dropped
    // rather than put on the wrong lines.
    if (lines.size() != lineCount)
        return std::nullopt;
    return lines;
}

CardBodyLines lineModel(const CardBodyTextSource &source,
                        const InlineLinePlanMaker &makeInlineLinePlans)
{
    CardBodyLines model;
    // Prepared text takes precedence, and nothing is split or planned again. Its attributed
    // paragraphs are used only when there is one for each line.
    if (const std::optional<FanCardTextLayout> &prepared = source.preparedText) {
        model.lines = prepared->paragraphs;
        model.inlinePlans = prepared->inlinePlans;
        if (prepared->attributedParagraphs &&
            prepared->attributedParagraphs->size() == model.lines.size())
            model.attributedLines = prepared->attributedParagraphs;
        return model;
    }
    model.lines = source.bodyPreview.split(u'\n');
    model.attributedLines = attributedLines(source.attributedBody, model.lines.size());
    if (!source.inlineReminders.isEmpty() || !source.inlineTallies.isEmpty())
        model.inlinePlans =
            makeInlineLinePlans(model.lines, source.inlineReminders, source.inlineTallies);
    return model;
}

double bodyWidth(double measuredBodyWidth)
{
    // Zero, a negative width and NaN all fail the comparison and give 224.
    return measuredBodyWidth > 0 ? measuredBodyWidth : 224;
}

double miniReferenceWidth(std::optional<double> objectReferenceWidth, double bodyWidth)
{
    // Never wider than the body: a reference of 300 in a body of 224 gives 224, and a missing one
    // gives the body width.
    return std::min(objectReferenceWidth.value_or(bodyWidth), bodyWidth);
}

qsizetype estimatedLineIndex(const QStringList &lines, double sourceY)
{
    // Estimates the layout from the text alone: a start at 10, then 22 for every 42 characters
    // begun. The result is the first line whose middle reaches sourceY. With short lines the
    // middles lie at 21 and 43, so sourceY 30 gives index 1; beyond the last middle, or for NaN,
    // it is the line count.
    double y = 10;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype characters =
            std::max<qsizetype>(TextCharacters::graphemeCount(lines.at(i)), 1);
        const double height = std::max(std::ceil(double(characters) / 42), 1.0) * 22;
        if (y + height * 0.5 >= sourceY)
            return i;
        y += height;
    }
    return lines.size();
}

QList<qsizetype> insertionLines(const QStringList &lines,
                                const QList<StructuredCardPreview> &previews)
{
    QList<qsizetype> result;
    result.reserve(previews.size());
    for (const StructuredCardPreview &preview : previews) {
        const qsizetype line = preview.measuredInsertionIndex
                                   ? qsizetype(*preview.measuredInsertionIndex)
                                   : estimatedLineIndex(lines, preview.sourceY);
        // The line count itself is allowed and means after the last line; an index beyond the text
        // is pulled back to it.
        result.append(std::clamp<qsizetype>(line, 0, lines.size()));
    }
    return result;
}

QList<CardBodySegment> planSegments(const QStringList &lines,
                                    const QList<StructuredCardPreview> &previews,
                                    const QList<qsizetype> &insertionLines)
{
    const qsizetype lineCount = lines.size();
    QVarLengthArray<PlacedObject, 8> objects;
    objects.reserve(previews.size());
    for (qsizetype i = 0; i < previews.size(); ++i)
        objects.append(placed(previews.at(i), insertionLines.value(i, lineCount)));
    // Stable, so objects at one height keep the order they were given in.
    stableSortBy(objects, [](const PlacedObject &object) { return object.y; });

    const Groups groups = grouped(objects);
    // Down the lines, groups on one line in the order they formed.
    QVarLengthArray<const Group *, 8> byLine;
    for (const Group &group : groups)
        byLine.append(&group);
    const auto lineOf = [lineCount](const Group *group) {
        return std::clamp<qsizetype>(group->line, 0, lineCount);
    };
    // Vertical order and line order can disagree, and the cursor below relies on lines that never
    // go backwards.
    stableSortBy(byLine, lineOf);

    QList<CardBodySegment> segments;
    // At most a text before each group and one after the last.
    segments.reserve(2 * groups.size() + 1);
    qsizetype cursor = 0;
    for (const Group *group : byLine) {
        const qsizetype line = lineOf(group);
        appendTextSegment(segments, lines, cursor, line);
        segments.append(groupSegment(*group));
        cursor = line;
    }
    appendTextSegment(segments, lines, cursor, lineCount);
    // Has to come last, as it looks for a mini directly followed by a text.
    wrapFollowingTexts(segments);
    return segments;
}

QList<CardBodySegment> splitUnfittingRows(QList<CardBodySegment> segments, double referenceWidth,
                                          double availableWidth)
{
    // In place, from the end, so that the positions still to look at stay where they are.
    for (qsizetype i = segments.size() - 1; i >= 0; --i) {
        const auto *row = std::get_if<CardBodySegment::MiniRow>(&segments.at(i).value);
        if (!row || fitsSideBySide(row->previews, referenceWidth, availableWidth))
            continue;
        // Copied first, because the next assignment replaces the row that owns this list.
        const QList<const StructuredCardPreview *> members = row->previews;
        segments[i].value = CardBodySegment::Mini{members.first()};
        for (qsizetype member = 1; member < members.size(); ++member)
            segments.insert(i + member, {CardBodySegment::Mini{members.at(member)}});
    }
    return segments;
}

std::optional<QList<double>> rowWidths(const QList<const StructuredCardPreview *> &previews,
                                       double referenceWidth, double availableWidth)
{
    QList<double> widths;
    widths.reserve(previews.size());
    // Widths may already have been appended when the row turns out not to fit; returning none
    // discards that partial list.
    if (!fitsSideBySide(previews, referenceWidth, availableWidth,
                        [&widths](double width) { widths.append(width); }))
        return std::nullopt;
    return widths;
}

} // namespace CardBodySegments
