#pragma once

#include "model/smartcalc/live/LiveCalcValue.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QStringList>
#include <optional>

// The anchors the live-result passes find on a line again and again: the name it defines, the
// closing equals sign before a result, the "→" marker before a stored result, the labels of a
// stored sum and the parts of an assignment. Positions are UTF-16 offsets into the note text.
namespace SmartCalc {

struct Assignment
{
    QString name;
    QString rhs;
};

// The normalised name the line defines.
std::optional<QString> definitionName(const QString &line);
// (name, right side) of «name = rhs»; none for a colon, a comparison or an empty right side.
std::optional<Assignment> splitAssignment(const QString &line, qsizetype separator,
                                          const QString &name);
// The normalised labels of «a + b» or «time(a + b)».
std::optional<QStringList> labelSumNames(const QString &text);
std::optional<QString> textBeforeTrailingEquals(const QString &text, qsizetype position);
std::optional<TextRange> trailingEqualsRange(const QString &text, qsizetype position);
std::optional<TextRange> arrowMarkerRange(const QString &text, qsizetype location, qsizetype length);
std::optional<QString> storedLineExpression(const QString &text, qsizetype location,
                                            qsizetype length, LiveCalcValue::Kind kind);

} // namespace SmartCalc
