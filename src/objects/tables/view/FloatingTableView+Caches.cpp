#include "objects/tables/view/FloatingTableView.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "model/note/ReminderAnchor.h"
#include "model/tables/TableDisplayText.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "objects/tables/toolbar/FloatingTableToolbar.h"

#include <QtCore/QHashFunctions>
#include <cmath>

namespace {

quint64 mixedHash(quint64 seed, quint64 part)
{
    return seed ^ (part + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// What the display texts read: the columns (types, titles formulas name) and every cell.
quint64 tableCellsHash(const FloatingTable &table)
{
    quint64 hash = mixedHash(0, quint64(table.columns.size()));
    for (const TableColumn &column : table.columns)
        hash = mixedHash(hash, column.hashValue());
    hash = mixedHash(hash, quint64(table.rows.size()));
    for (const TableRow &row : table.rows)
        hash = mixedHash(hash, row.hashValue());
    return hash;
}

} // namespace

void FloatingTableView::rememberRecordHashes()
{
    m_cachedRecordHash = m_record.hashValue();
    m_cellsHash = tableCellsHash(m_record);
    m_totalsHash = mixedHash(m_cellsHash, m_record.style.showsTotalRow ? 2 : 1);
}

bool FloatingTableView::hasEnabledReminder() const
{
    const MirvoTextView *owner = ownerTextView();
    return owner &&
           hasEnabledReminderAt(*owner, {ReminderAnchor::Kind::floatingTable, m_record.id, {}});
}

const FloatingTableView::Layout &FloatingTableView::currentLayout() const
{
    const double width = frame().width();
    const bool reminder = hasEnabledReminder();
    if (!m_cachedLayout || std::abs(m_cachedLayoutWidth - width) >= 0.5 ||
        m_cachedLayoutRecordHash != m_cachedRecordHash || m_cachedLayoutHasReminder != reminder) {
        m_cachedLayout = computeLayout(width);
        m_cachedLayoutWidth = width;
        m_cachedLayoutRecordHash = m_cachedRecordHash;
        m_cachedLayoutHasReminder = reminder;
    }
    return *m_cachedLayout;
}

FloatingTableView::Layout FloatingTableView::computeLayout(double width) const
{
    Layout::Inputs inputs;
    inputs.font = objectFont(Layout::textPoints, QFont::Normal);
    inputs.hasBadgeBar = m_record.footnoteID.has_value() || hasEnabledReminder();
    inputs.hasCaptionBand = m_isEditingCaption || !m_record.caption.value_or(QString()).isEmpty();
    inputs.displayText = [this](qsizetype row, qsizetype column) {
        return cachedDisplayText(row, column);
    };
    return Layout::compute(m_record, width, inputs);
}

QString FloatingTableView::cachedDisplayText(qsizetype row, qsizetype column) const
{
    if (!m_cachedDisplayGrid || m_cachedDisplayGridHash != m_cellsHash) {
        m_cachedDisplayGrid = displayTextGrid(m_record);
        m_cachedDisplayGridHash = m_cellsHash;
    }
    if (row >= 0 && row < m_cachedDisplayGrid->size() && column >= 0 &&
        column < (*m_cachedDisplayGrid)[row].size())
        return (*m_cachedDisplayGrid)[row][column];
    return displayText(m_record, row, column);
}

QStringList FloatingTableView::cachedTotalRowTexts() const
{
    if (!m_cachedTotalRow || m_cachedTotalRowHash != m_totalsHash) {
        m_cachedTotalRow = totalRowTexts(m_record);
        m_cachedTotalRowHash = m_totalsHash;
    }
    return *m_cachedTotalRow;
}

void FloatingTableView::invalidateLayoutCache()
{
    // The display texts stay: they are kept for as long as what they read is unchanged.
    m_cachedLayout.reset();
    m_cachedLayoutWidth = -1;
    m_cachedLayoutRecordHash = 0;
}

void FloatingTableView::dropDisplayCaches()
{
    m_cachedDisplayGrid.reset();
    m_cachedTotalRow.reset();
}

void FloatingTableView::relayout()
{
    invalidateLayoutCache();
    dropDisplayCaches();
    fitHeightToLayout();
    positionToolbar();
    repositionActiveEditor();
    if (m_toolbar)
        m_toolbar->apply(tablePalette());
    styleActiveEditor();
    update();
}
