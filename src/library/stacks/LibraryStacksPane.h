#pragma once

#include "library/stacks/LibraryStacksPaneState.h"

#include <QtWidgets/QWidget>
#include <memory>

class LibraryStacksEmptyState;
class LibraryStacksGrid;
class LibraryStacksServices;
class QPushButton;
class QStackedWidget;
class QUndoStack;
class StackDetailColumn;

// The library's Stacks section: the stack cards (or the empty state) beside the selected
// stack's detail column, 300 wide and shown only while the selected stack is listed, and under
// both, while the stacks file could not be written, a red button that shows why. Dropping two
// or more notes on the card area opens the note picker with them. It renders its state
// (`state()`), which holds the selection, the catalogue and the handlers.
class LibraryStacksPane final : public QWidget
{
    Q_OBJECT

public:
    // `undo` is the library window's: each stack change is one step on it.
    LibraryStacksPane(LibraryStacksServices &services, QUndoStack *undo, QWidget *parent = nullptr);
    ~LibraryStacksPane() override;

    LibraryStacksPaneState &state() const { return *m_state; }
    void setInputs(const LibraryStacksPaneState::Inputs &inputs);

    LibraryStacksGrid *grid() const { return m_grid; }
    LibraryStacksEmptyState *emptyState() const { return m_emptyState; }
    // Filled with the selected stack's details.
    QWidget *detailColumn() const { return m_detailColumn; }
    StackDetailColumn *stackDetail() const { return m_stackDetail; }
    QWidget *saveErrorRow() const { return m_saveErrorRow; }

    static constexpr int stacksColumnMinimumWidth = 290;
    static constexpr int detailColumnWidth = 300;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void renderCatalogue();
    void renderDetailColumn();
    void renderSaveError();
    // The cards' context menus, named actions, drags and drops (LibraryStacksPane+Menu.cpp).
    void connectStackMenus();
    void showStackMenu(const QUuid &stackID, const QPoint &globalPosition);

    std::unique_ptr<LibraryStacksPaneState> m_state;
    QStackedWidget *m_stacksColumn = nullptr;
    LibraryStacksEmptyState *m_emptyState = nullptr;
    LibraryStacksGrid *m_grid = nullptr;
    QWidget *m_detailColumn = nullptr;
    StackDetailColumn *m_stackDetail = nullptr;
    QWidget *m_saveErrorRow = nullptr;
    QPushButton *m_saveErrorButton = nullptr;
};
