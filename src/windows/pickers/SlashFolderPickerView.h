#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QScrollArea;
class SlashFolderPickerModel;
class SlashPickerRow;

// The folder picker over its model: the folders (ten rows shown, more scroll), "Unfiled" and
// "New Folder…". It takes the keyboard: Up and Down, Shift+Tab and Tab move the selection,
// Return, keypad Enter and Space act on the selected row, Left closes it; every other key stops
// there too unless Ctrl or Alt is held, so shortcuts still run. Rows re-read their state whenever
// the model's membership or selection changes.
class SlashFolderPickerView final : public QWidget
{
    Q_OBJECT
public:
    explicit SlashFolderPickerView(SlashFolderPickerModel &model, QWidget *parent = nullptr);

    const QList<SlashPickerRow *> &rows() const { return m_rows; }
    QScrollArea *folderList() const { return m_folderList; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    SlashPickerRow *addRow(int index, const QString &title);
    void refresh();
    void scrollToSelection();

    QPointer<SlashFolderPickerModel> m_model;
    QList<SlashPickerRow *> m_rows;
    QScrollArea *m_folderList = nullptr;
};
