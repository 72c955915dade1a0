#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

// The offer shown after one line: the ghost text, what accepting inserts, and the live result
// that accepting would mark in the text.
namespace SmartCalc {

// How a live result keeps its expression: the text before it on its line, or stored with it.
enum class LiveCalcKind : quint8 { stored, linePrefix, invalidStored };

struct Suggestion
{
    TextRange lineRange;
    QString trailingText;
    QString acceptText;
    bool isSoftError = false;
    std::optional<QString> liveExpression;
    qsizetype liveResultLength = 0;
    LiveCalcKind liveKind = LiveCalcKind::stored;

    bool operator==(const Suggestion &) const = default;
};

} // namespace SmartCalc
