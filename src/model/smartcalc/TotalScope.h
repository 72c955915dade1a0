#pragma once

#include "model/smartcalc/DefinitionRoster.h"

#include <QtCore/QSet>
#include <optional>

// What a total line adds up: the definitions above it in its own group (or the whole note),
// cut after an earlier total; whether labelled amounts would be left out silently; and the sum
// with the expression that reproduces it («a + b», or «time(a + b)» for a total of times).
namespace SmartCalc {

struct TotalScope
{
    Definitions priorDefs;
    Definitions all;
    Definitions inScope;
    bool isWholeNote = false;
    DefinitionRoster roster;
};

struct TotalSum
{
    QString expression;
    Value value;
};

std::optional<TotalScope> totalScope(const QString &label, const QString &text,
                                     qsizetype lineStart, const QSet<int> &valuedLineNumbers);
// The same from the roster of the text before the total's line.
std::optional<TotalScope> totalScope(const QString &label, DefinitionRoster roster);
bool hasUnevaluatedCandidates(const QSet<int> &groupIds, const TotalScope &scope);
std::optional<TotalSum> totalSum(const QString &label, const Definitions &entries,
                                 const Definitions &priorDefs);

} // namespace SmartCalc
