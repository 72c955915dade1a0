#pragma once

#include "model/previews/CardBodySegments.h"
#include "model/previews/fan/FanInlinePreviews.h"

#include <QtCore/QList>
#include <optional>
#include <variant>

// How a run of card lines that may carry inline reminders and tallies is drawn: runs of plain
// lines as one text block each, every line with a capsule as a row of its own. Pure.
namespace InlineCapsuleSegments {

struct TextLines
{
    CardBodyLineRange lines; // never empty
    bool operator==(const TextLines &) const = default;
};
struct CapsuleLine
{
    FanInlineReminderLinePlan plan;
    bool operator==(const CapsuleLine &) const = default;
};
using Segment = std::variant<TextLines, CapsuleLine>;

// The range held to the lines: all of them when absent, the end never before the start.
CardBodyLineRange clampedRange(const std::optional<CardBodyLineRange> &range,
                               qsizetype lineCount);
// A line whose plan holds a reminder or a tally; a plan of text alone is a plain line.
bool hasCapsules(const FanInlineReminderLinePlan &plan);
// The segments of lines first up to, not including, end; plan i describes line i and lines past
// the last plan are plain.
QList<Segment> capsuleSegments(const QList<FanInlineReminderLinePlan> &plans,
                               CardBodyLineRange range);

} // namespace InlineCapsuleSegments
