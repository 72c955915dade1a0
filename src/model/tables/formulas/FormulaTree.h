#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <cstdint>
#include <vector>

// A rectangle of cells, zero-based, start not after end on both axes. 64-bit, since addresses
// are read in 64 bits.
struct FormulaCellRange
{
    qint64 startColumn = 0;
    qint64 startRow = 0;
    qint64 endColumn = 0;
    qint64 endRow = 0;

    bool operator==(const FormulaCellRange &) const = default;
};

enum class FormulaArithmetic : std::uint8_t { add, sub, mul, div };
enum class FormulaComparison : std::uint8_t { eq, neq, lt, gt, le, ge };
enum class FormulaAggregate : std::uint8_t { sum, avg, min, max, count };

// One node of a parsed formula. Children are indices into the tree's node list, so a tree is
// two flat arrays: it is freed without recursion however deep it is.
struct FormulaNode
{
    enum class Kind : std::uint8_t {
        number,
        stringLit,
        boolLit,
        columnRef,
        cellRange,
        unaryMinus,
        binary,
        concat,
        comparison,
        aggregateOverColumn, // an aggregate whose target is a column title
        aggregateOverRange,
        function,
    };

    using Index = std::int32_t;

    Kind kind;
    // The FormulaArithmetic, FormulaComparison or FormulaAggregate of the kinds that have one.
    std::uint8_t op = 0;
    bool boolean = false;
    double number = 0;
    // A literal's text, a column title, a function's name as written.
    QString text;
    // unaryMinus: left; the binary kinds: left and right; function: the arguments are
    // arguments[left … left + right).
    Index left = -1;
    Index right = -1;
    FormulaCellRange range;
};

struct FormulaTree
{
    std::vector<FormulaNode> nodes;
    std::vector<FormulaNode::Index> arguments;
    FormulaNode::Index root = -1;

    const FormulaNode &node(FormulaNode::Index index) const { return nodes[size_t(index)]; }
};
