/*
 * Keeps the folder picker's selection and turns row activations into calls to the presenter's
 * actions. Membership is not stored here: each check asks isMember again, and without that
 * callback no folder counts as containing the note.
 */
#include "windows/pickers/SlashFolderPickerModel.h"

#include <algorithm>

SlashFolderPickerModel::SlashFolderPickerModel(QList<Folder> folders, QObject *parent)
    : QObject(parent), m_folders(std::move(folders))
{}

void SlashFolderPickerModel::setSelectedIndex(int index)
{
    // Emits only on a real change, after the new index is stored.
    if (std::exchange(m_selectedIndex, index) != index)
        Q_EMIT selectedIndexChanged(index);
}

bool SlashFolderPickerModel::inAnyFolder() const
{
    return std::any_of(m_folders.cbegin(), m_folders.cend(),
                       [this](const Folder &folder) { return member(folder.id); });
}

bool SlashFolderPickerModel::isRowEnabled(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    return row != unfiledRow() || inAnyFolder();
}

// "Unfiled" is checked exactly when no listed folder contains the note; "New Folder…" and rows out
// of range are never checked.
bool SlashFolderPickerModel::isRowChecked(int row) const
{
    if (row >= 0 && row < unfiledRow())
        return member(m_folders.at(row).id);
    return row == unfiledRow() && !inAnyFolder();
}

void SlashFolderPickerModel::select(int row)
{
    if (isRowEnabled(row))
        setSelectedIndex(row);
}

void SlashFolderPickerModel::moveSelection(int step)
{
    if (step == 0)
        return;
    const int rows = rowCount();
    int index = m_selectedIndex;
    for (int tries = 0; tries < rows; ++tries) {
        // The second remainder keeps negative steps in range: with 5 rows, going from 0 by -1
        // gives -1, then 4. The loop tries at most one round of rows.
        index = ((index + step) % rows + rows) % rows;
        if (index != unfiledRow() || isRowEnabled(index)) {
            setSelectedIndex(index);
            return;
        }
    }
}

void SlashFolderPickerModel::activate(int row)
{
    if (!isRowEnabled(row))
        return;
    setSelectedIndex(row);
    if (row < unfiledRow()) {
        const QUuid folder = m_folders.at(row).id;
        if (onToggle)
            onToggle(folder, member(folder));
        // Comes after the toggle, so listeners that read membership again do so once the action
        // has run.
        Q_EMIT membershipRevisionChanged(++m_membershipRevision);
        return;
    }
    // The actions may end the picker and this model with it: keep what they need.
    const std::function<void()> then = row == unfiledRow() ? onClear : onNewFolder;
    const std::function<void()> dismiss = onDismiss;
    if (dismiss)
        dismiss();
    if (then)
        then();
}
