#include "model/tables/formulas/FormulaCellMemo.h"

#include "model/tables/FloatingTable.h"
#include "model/tables/formulas/FormulaParseCache.h"
#include "model/tables/formulas/FormulaText.h"

const ParsedFormula FormulaCellMemo::noFormula{{}, std::unexpected(FormulaErrorKind::syntax)};

FormulaCellMemo::FormulaCellMemo() = default;

FormulaCellMemo::~FormulaCellMemo() = default;

const ParsedFormula *FormulaCellMemo::firstRead(const FloatingTable &table, qint64 row,
                                                qsizetype column)
{
    Q_ASSERT(row >= 0 && row < table.rows.size());
    Q_ASSERT(column >= 0 && column < table.columns.size());
    Q_ASSERT(column < table.rows[row].cells.size());
    if (m_cells.empty())
        m_columns = table.columns.size();
    Q_ASSERT(m_columns == table.columns.size());
    // Grown to the rows read, so a small range of a large table stays small.
    const size_t index = size_t(row * m_columns + column);
    if (index >= m_cells.size())
        m_cells.resize(size_t((row + 1) * m_columns), nullptr);
    const auto source = formulaSourceOf(table.rows[row].cells[column].rawValue);
    m_cells[index] = source ? &kept(*source) : &noFormula;
    return source ? m_cells[index] : nullptr;
}

const ParsedFormula &FormulaCellMemo::kept(QStringView source)
{
    const std::shared_ptr<const ParsedFormula> &entry = parsedFormula(source);
    // A grid repeats its sources: most of them are the one kept last.
    if (m_kept.empty() || m_kept.back() != entry)
        m_kept.push_back(entry);
    return *entry;
}
