#include "objects/tables/view/FloatingTableView.h"

#include "model/tables/TableEdit.h"
#include "model/tables/TableSort.h"

void FloatingTableView::sortRows(const QUuid &columnID, bool ascending)
{
    if (!m_record.indexOfColumn(columnID))
        return;
    // The keys are what the cells show now, from the display cache.
    commitTableEdit(TableSort::rows(
        m_record, columnID, ascending ? Qt::AscendingOrder : Qt::DescendingOrder,
        [this](qsizetype row, qsizetype column) { return cachedDisplayText(row, column); }));
    setSelectedFocus(std::nullopt);
}
