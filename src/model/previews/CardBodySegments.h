#pragma once

#include "model/previews/fan/FanFullPreview.h"
#include "model/previews/fan/FanInlinePreviews.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/richtext/AttributedText.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>
#include <variant>

// Lines `first` up to, not including, `end`.
struct CardBodyLineRange
{
    qsizetype first = 0;
    qsizetype end = 0;

    bool operator==(const CardBodyLineRange &) const = default;
};

// One piece of a card body, top to bottom: a run of text lines, one mini on its own, a media mini
// with text beside it, or minis side by side, left to right. A segment points at the previews it
// was planned from, which outlive it: a body plans again far more often than its objects change,
// and a preview is large.
struct CardBodySegment
{
    struct Text
    {
        CardBodyLineRange lines; // never empty
    };
    struct Mini
    {
        const StructuredCardPreview *preview = nullptr;
    };
    struct TextWrap
    {
        CardBodyLineRange beside;
        CardBodyLineRange below; // planned empty, at the end of `beside`
        const StructuredCardPreview *preview = nullptr;
    };
    struct MiniRow
    {
        QList<const StructuredCardPreview *> previews; // two or more
    };

    std::variant<Text, Mini, TextWrap, MiniRow> value;
};

// A card body's text cut into lines, with the attributed form of each line and its capsule plans.
struct CardBodyLines
{
    QStringList lines;
    std::optional<QList<AttributedText>> attributedLines; // only ever one per line
    QList<FanInlineReminderLinePlan> inlinePlans;
};

// What a card hands its body for the text.
struct CardBodyTextSource
{
    QString bodyPreview;
    std::optional<AttributedText> attributedBody;
    std::optional<FanCardTextLayout> preparedText; // replaces the others when set
    QList<FanInlineReminderPreview> inlineReminders;
    QList<FanInlineTallyPreview> inlineTallies;

    bool operator==(const CardBodyTextSource &) const = default;
};

// Cuts the lines into capsule plans, one per line, when the text holds inline reminders or
// tallies and no prepared layout gives the plans.
using InlineLinePlanMaker = std::function<QList<FanInlineReminderLinePlan>(
    const QStringList &lines, const QList<FanInlineReminderPreview> &reminders,
    const QList<FanInlineTallyPreview> &tallies)>;

// Where a card body puts the minis of a note's objects among the lines of its text. Pure.
namespace CardBodySegments {

CardBodyLines lineModel(const CardBodyTextSource &source,
                        const InlineLinePlanMaker &makeInlineLinePlans);
// One entry per line feed character plus one, each line keeping its attributes. A CR LF pair is
// one character and does not end a line.
QList<AttributedText> splitAttributedLines(const AttributedText &text);
// The text's lines when there are exactly `lineCount` of them.
std::optional<QList<AttributedText>> attributedLines(const std::optional<AttributedText> &text,
                                                     qsizetype lineCount);

// The measured width, or 224 before the body was measured.
double bodyWidth(double measuredBodyWidth);
// The width the objects' fractions are taken of: the note's width, never wider than the body.
double miniReferenceWidth(std::optional<double> objectReferenceWidth, double bodyWidth);

// The line before which an object `sourceY` points down the note sits, guessing 42 characters
// and 22 points to a visual line from 10 points down; the line count when it lies past them.
qsizetype estimatedLineIndex(const QStringList &lines, double sourceY);
// Each preview's line: the measured one, else the estimate, held to 0 … the line count.
QList<qsizetype> insertionLines(const QStringList &lines,
                                const QList<StructuredCardPreview> &previews);

// The body's segments with the objects grouped into rows and media wrapped by the text that
// follows them; rows are not yet checked for room (`splitUnfittingRows`).
QList<CardBodySegment> planSegments(const QStringList &lines,
                                    const QList<StructuredCardPreview> &previews,
                                    const QList<qsizetype> &insertionLines);
// The segments would point at previews gone with the call.
QList<CardBodySegment> planSegments(const QStringList &lines,
                                    QList<StructuredCardPreview> &&previews,
                                    const QList<qsizetype> &insertionLines) = delete;
// Every row without room in `availableWidth` becomes its minis one under the other.
QList<CardBodySegment> splitUnfittingRows(QList<CardBodySegment> segments, double referenceWidth,
                                          double availableWidth);
// The width of each member of a row, left to right; none when they do not fit side by side.
std::optional<QList<double>> rowWidths(const QList<const StructuredCardPreview *> &previews,
                                       double referenceWidth, double availableWidth);

} // namespace CardBodySegments
