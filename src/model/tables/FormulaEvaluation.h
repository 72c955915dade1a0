#pragma once

#include "model/tables/FormulaTree.h"
#include "model/tables/FormulaValue.h"

#include <QtCore/QUuid>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct FloatingTable;

// What is being evaluated, for the cycle guard: one cell (its row), a whole column (row −1)
// or a range (row −2, the table's first column, the range as written).
struct FormulaVisitKey
{
    qint64 rowIndex = 0;
    QUuid columnID;
    std::optional<FormulaCellRange> rangeSpan;

    bool operator==(const FormulaVisitKey &) const = default;

    struct Hash
    {
        size_t operator()(const FormulaVisitKey &key) const;
    };
};

// The bounds of one top-level evaluation, shared by every formula it reaches.
struct FormulaEvaluationState
{
    static constexpr int stepBudget = 20'000;
    // Formula sources evaluated inside one another.
    static constexpr int maximumDepth = 64;
    // Expressions evaluated inside one another, across all those sources: 64 sources of 128
    // nested signs or groups would need some 8,000 frames, more stack than a thread may have.
    static constexpr int maximumNesting = 1024;

    struct CacheKey
    {
        QString source;
        qint64 row = 0;
        bool operator==(const CacheKey &) const = default;
    };
    struct CacheKeyHash
    {
        size_t operator()(const CacheKey &key) const;
    };

    // One key per reference or aggregate being followed: up to a few hundred when
    // aggregates nest, each checked for every cell they read.
    std::unordered_set<FormulaVisitKey, FormulaVisitKey::Hash> active;
    std::unordered_map<CacheKey, FormulaValue, CacheKeyHash> cache;
    int depth = 0;
    int nesting = 0;
    int remainingSteps = stepBudget;
    // Once an aggregate has run, nothing more is cached.
    bool usedAggregate = false;

    bool isActive(const FormulaVisitKey &key) const;
    // Takes one step of the budget; false when none is left.
    bool spendStep();
};

// The value of a formula source (the text after "=") in one row of the table. Never throws;
// every failure comes back as its kind.
FormulaResult evaluateFormulaSource(QStringView source, const FloatingTable &table, qint64 row,
                                    FormulaEvaluationState &state);
