#pragma once

#include "model/tables/formulas/FormulaCellMemo.h"
#include "model/tables/formulas/FormulaTree.h"
#include "model/tables/formulas/FormulaValue.h"

#include <unordered_map>
#include <vector>

struct FloatingTable;

// What is being evaluated, for the cycle guard, all in integers: one cell (its row and column
// index), a whole column (row −1 and the column's index) or a range (row −2, column −1 and the
// range as written, before it is held to the table). One evaluation reads one table, so a
// column's index names it as surely as its id, and every range of the table shares its first
// column.
struct FormulaVisitKey
{
    qint64 rowIndex = 0;
    qint64 columnIndex = 0;
    FormulaCellRange rangeSpan;

    bool operator==(const FormulaVisitKey &) const = default;

    static FormulaVisitKey cell(qint64 row, qint64 column) { return {row, column, {}}; }
    static FormulaVisitKey column(qint64 column) { return {-1, column, {}}; }
    static FormulaVisitKey range(const FormulaCellRange &range) { return {-2, -1, range}; }
};

// The bounds of one top-level evaluation, shared by every formula it reaches.
struct FormulaEvaluationState
{
    FormulaEvaluationState() = default;
    // An evaluation that reads the cells' formulas from a memo shared with other evaluations
    // of the same unchanged table; the bounds and the cache stay its own.
    explicit FormulaEvaluationState(FormulaCellMemo &sharedCells) : m_sharedCells(&sharedCells) {}
    FormulaEvaluationState(const FormulaEvaluationState &) = delete;
    FormulaEvaluationState &operator=(const FormulaEvaluationState &) = delete;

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

    // The keys of the references and aggregates being followed, innermost last: each is
    // entered before what it reaches is evaluated and left after, so the keys form a stack
    // no deeper than the nesting of formula sources allows.
    std::vector<FormulaVisitKey> active;
    std::unordered_map<CacheKey, FormulaValue, CacheKeyHash> cache;
    int depth = 0;
    int nesting = 0;
    int remainingSteps = stepBudget;
    // Once an aggregate has run, nothing more is cached.
    bool usedAggregate = false;

    // Every cell an aggregate reads asks these: they stay inline. The innermost keys, the
    // likeliest to meet again, are looked at first.
    bool isActive(const FormulaVisitKey &key) const
    {
        for (size_t index = active.size(); index > 0; --index) {
            if (active[index - 1] == key)
                return true;
        }
        return false;
    }
    // Enters the key; false, with nothing entered, when it is active already (a cycle).
    bool enter(const FormulaVisitKey &key)
    {
        if (isActive(key))
            return false;
        active.push_back(key);
        return true;
    }
    // Leaves the key entered last.
    void leave() { active.pop_back(); }
    // Takes one step of the budget; false when none is left.
    bool spendStep()
    {
        if (remainingSteps < 1)
            return false;
        --remainingSteps;
        return true;
    }

    // What the cells hold as formulas, read once for all the aggregates of the evaluation.
    FormulaCellMemo &cells() { return m_sharedCells ? *m_sharedCells : m_ownCells; }

private:
    FormulaCellMemo *m_sharedCells = nullptr;
    FormulaCellMemo m_ownCells;
};

// The value of a formula source (the text after "=") in one row of the table. Never throws;
// every failure comes back as its kind.
FormulaResult evaluateFormulaSource(QStringView source, const FloatingTable &table, qint64 row,
                                    FormulaEvaluationState &state);
