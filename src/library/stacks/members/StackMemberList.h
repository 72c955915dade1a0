#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QHash>
#include <QtWidgets/QWidget>
#include <optional>

class LibraryStacksPaneState;
class QVBoxLayout;
class StackMemberRow;

// The selected stack's members, front first, one row each, inside the detail column's scroll
// area. It takes the keyboard: Up and Down move the member selection, Return opens the selected
// member (else the key goes on to the pane). Leaving it or scrolling with the wheel clears the
// hover. Rows are kept across changes of order and only made for notes that join.
class StackMemberList final : public QWidget
{
    Q_OBJECT

public:
    explicit StackMemberList(LibraryStacksPaneState &state, QWidget *parent = nullptr);

    // Shows the record's members, or none.
    void setEntry(const std::optional<StackPersistenceFile::Entry> &entry);
    // The rows in display order.
    QList<StackMemberRow *> rows() const;
    StackMemberRow *row(const QUuid &noteID) const { return m_rows.value(noteID); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void repaintRows();

    LibraryStacksPaneState &m_state;
    QVBoxLayout *m_layout = nullptr;
    QList<QUuid> m_order;
    QHash<QUuid, StackMemberRow *> m_rows;
};
