#pragma once

#include <QtCore/QStringView>
#include <QtCore/QtGlobal>
#include <memory>
#include <vector>

struct FloatingTable;
struct ParsedFormula;

// What the cells of one table hold as formulas, worked out once per cell: a cell that
// aggregates read again and again costs no trimming and no parse-cache lookup after the first
// time. Every parsed formula it hands out stays alive as long as the memo does, so evaluations
// hold plain pointers while the shared parse cache makes room for other sources. Valid while
// the table's cells stay as they were when it was first read; evaluations of one unchanged
// table may share it.
class FormulaCellMemo
{
public:
    FormulaCellMemo();
    ~FormulaCellMemo();
    FormulaCellMemo(const FormulaCellMemo &) = delete;
    FormulaCellMemo &operator=(const FormulaCellMemo &) = delete;

    // The parsed formula of the cell, or none when its text is no formula. The row must reach
    // the column, and the column must be one of the table's columns.
    const ParsedFormula *formulaOf(const FloatingTable &table, qint64 row, qsizetype column)
    {
        const size_t index = size_t(row * m_columns + column);
        if (index < m_cells.size()) {
            if (const ParsedFormula *cell = m_cells[index])
                return cell == &noFormula ? nullptr : cell;
        }
        return firstRead(table, row, column);
    }

private:
    // The mark of a cell read and found to hold no formula.
    static const ParsedFormula noFormula;

    const ParsedFormula *firstRead(const FloatingTable &table, qint64 row, qsizetype column);
    const ParsedFormula &kept(QStringView source);

    // Per cell, row by row up to the last row read: none while unread, else the formula or
    // the mark of no formula.
    std::vector<const ParsedFormula *> m_cells;
    qsizetype m_columns = 0;
    std::vector<std::shared_ptr<const ParsedFormula>> m_kept;
};
