#pragma once

#include <QtCore/QUuid>
#include <QtWidgets/QLineEdit>

class LibraryStacksPaneState;

// The field that takes a card's title while its stack is renamed. Return commits, Escape drops
// the draft, and losing the keyboard to another control commits. It reads the rename from the
// pane's state, which clears the stack being renamed before the field goes: the focus the field
// loses as it hides never commits a rename that was dropped.
class LibraryStackRenameField final : public QLineEdit
{
    Q_OBJECT

public:
    LibraryStackRenameField(LibraryStacksPaneState &state, const QUuid &stackID,
                            QWidget *parent = nullptr);

    // Shown with the draft and the keyboard, or hidden without committing anything.
    void begin();
    void end();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool isRenaming() const;

    LibraryStacksPaneState &m_state;
    QUuid m_stackID;
    bool m_ending = false;
};
