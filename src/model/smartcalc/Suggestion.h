#pragma once

#include "model/smartcalc/live/LiveCalcValue.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

// The offer shown after one line: the ghost text, what accepting inserts, and the live result
// that accepting would mark in the text.
namespace SmartCalc {

struct Suggestion
{
    TextRange lineRange;
    QString trailingText;
    QString acceptText;
    bool isSoftError = false;
    std::optional<QString> liveExpression;
    qsizetype liveResultLength = 0;
    LiveCalcValue::Kind liveKind = LiveCalcValue::Kind::stored;

    bool operator==(const Suggestion &) const = default;
};

// The same offer for a line that moved by delta.
inline Suggestion movedBy(Suggestion suggestion, qsizetype delta)
{
    suggestion.lineRange.location += delta;
    return suggestion;
}

} // namespace SmartCalc
