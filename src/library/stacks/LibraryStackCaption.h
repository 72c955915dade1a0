#pragma once

#include <QtCore/QObject>

class LibraryStackCard;
class LibraryStackRenameField;
class LibraryStacksPaneState;
class QLabel;

// The text rows of a stack card under its thumbnail: the title, which a plain click renames
// (a Ctrl- or Shift-click only selects), the rename field in its place while the stack is
// renamed, and the count line ("5 notes · Open"). Made by the pane for each card it is given;
// it lives as long as the card.
class LibraryStackCaption final : public QObject
{
    Q_OBJECT

public:
    LibraryStackCaption(LibraryStacksPaneState &state, LibraryStackCard &card);

    QLabel *countLine() const { return m_countLine; }
    LibraryStackRenameField *renameField() const { return m_renameField; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void renderEditing();

    LibraryStacksPaneState &m_state;
    LibraryStackCard &m_card;
    QLabel *m_title = nullptr;
    LibraryStackRenameField *m_renameField = nullptr;
    QLabel *m_countLine = nullptr;
};
