#pragma once

#include "library/stacks/picker/StackNotePickerState.h"

#include <QtWidgets/QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class StackNotePickerListModel;

// The sheet through which the user picks notes for a stack: a new stack of them, or more notes
// for an existing one. It lists the store's notes by title, narrowed by a search, lets the user
// tick them, warns past a stack's 30 notes and hands the ticked ids to `commit` once, in the
// order the stack takes them; it never changes a stack itself. Window-modal; show it with
// open(). It deletes itself once closed. It opens with no control focused, so typing goes
// nowhere until the search field is clicked, while Return and Escape still reach the buttons.
class StackLibraryNotePicker final : public QDialog
{
    Q_OBJECT

public:
    using Commit = std::function<void(const QList<QUuid> &noteIDs)>;

    StackLibraryNotePicker(StackNotePickerRequest request, StackNotePickerSource source,
                           Commit commit, QWidget *parent = nullptr);

    const StackNotePickerState &state() const { return m_state; }
    // The confirm button's action: nothing while the button is disabled.
    void confirm();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    QLayout *buildHeader();
    QLayout *buildFooter();
    void queryDidChange(const QString &query);
    void updateCounts();
    void leaveNothingFocused();

    StackNotePickerState m_state;
    Commit m_commit;
    bool m_hasShown = false;
    bool m_hasCommitted = false;
    QLineEdit *m_searchField = nullptr;
    QListView *m_list = nullptr;
    StackNotePickerListModel *m_model = nullptr;
    QLabel *m_warning = nullptr;
    QLabel *m_countLabel = nullptr;
    QPushButton *m_confirmButton = nullptr;
};
