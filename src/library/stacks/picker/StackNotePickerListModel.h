#pragma once

#include <QtCore/QAbstractListModel>

class StackNotePickerState;

// The picker's listed notes as list rows: the title as text, tooltip and spoken label, "Locked"
// and the name of the stack that lists the note as the spoken hint, the tick as the row's check
// state. Ticking a row ticks the note in the state.
class StackNotePickerListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        stackNameRole = Qt::UserRole,
        lockedRole,
        tintRole,
        noteIDRole,
    };

    StackNotePickerListModel(StackNotePickerState &state, QObject *parent = nullptr);

    // The state listed its notes anew.
    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    void tickChanged();

private:
    StackNotePickerState &m_state;
};
