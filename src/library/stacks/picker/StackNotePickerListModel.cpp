/*
 * Serves the picker state's rows to a Qt view and writes ticks back into that state. No row is
 * copied here: each read goes to the state by row number, so the state must outlive the model and
 * reload() must follow any rebuild of its rows. A tick changes the state first, then one signal
 * refreshes the view and another tells listeners that the ticks changed.
 */
#include "library/stacks/picker/StackNotePickerListModel.h"

#include "library/stacks/picker/StackNotePickerState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtGui/QColor>

namespace {

QString stackPickerAccessibilityHint(const StackNotePickerState::Row &row)
{
    // A locked note in a stack named Trips reads "Locked, Trips"; an unlocked one in no stack
    // gives an empty string.
    QStringList parts;
    if (row.isLocked)
        parts.append(QCoreApplication::translate("StackNotePicker", "Locked"));
    if (row.stackName && !row.stackName->isEmpty())
        parts.append(*row.stackName);
    return parts.join(u", ");
}

} // namespace

StackNotePickerListModel::StackNotePickerListModel(StackNotePickerState &state, QObject *parent)
    : QAbstractListModel(parent), m_state(state)
{}

void StackNotePickerListModel::reload()
{
    // The reset encloses no work because the rows live in the state; it makes views drop their old
    // indexes and read everything again.
    beginResetModel();
    endResetModel();
}

int StackNotePickerListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_state.rows().size());
}

QVariant StackNotePickerListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_state.rows().size())
        return {};
    const StackNotePickerState::Row &row = m_state.rows().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return row.title;
    case Qt::AccessibleDescriptionRole:
        return stackPickerAccessibilityHint(row);
    case Qt::CheckStateRole:
        return m_state.isTicked(row.id) ? Qt::Checked : Qt::Unchecked;
    case stackNameRole:
        return row.stackName ? QVariant(*row.stackName) : QVariant();
    case lockedRole:
        return row.isLocked;
    case tintRole:
        return row.tint.toQColor();
    case noteIDRole:
        return row.id;
    default:
        return {};
    }
}

bool StackNotePickerListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= m_state.rows().size())
        return false;
    m_state.setTicked(m_state.rows().at(index.row()).id, value.toInt() == Qt::Checked);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT tickChanged();
    return true;
}

Qt::ItemFlags StackNotePickerListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Leaving out ItemIsSelectable means a row can be current but not selected, so the tick is its
    // only lasting mark.
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}
