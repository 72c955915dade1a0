#pragma once

#include "model/library/LibraryItem.h"
#include "model/library/LibrarySortKey.h"
#include "widgets/accessibility/LibraryRowAction.h"

#include <QtWidgets/QWidget>
#include <functional>

class QMenu;

// What the list hands a row.
struct LibraryListRowInputs
{
    LibraryItem item;
    LibrarySortKey sortKey = LibrarySortKey::recent;
    bool isSelected = false;
    bool selectMode = false;
    bool isDropTarget = false;
    bool isDark = false;
    LibraryRowActions a11yActions;
    std::function<void()> onClick;
    std::function<void()> onOpen;
    std::function<void(QMenu &menu)> fillActionsMenu;
};

// One note in the library's list, 52 pt high: title with badges, folders, relative date,
// size, colour and the actions button. It draws its own hover, selection, separator and drop
// indicator, and turns single and double clicks into `onClick` and `onOpen`. Drag, drop and
// the context menu are the list's.
class LibraryListRow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int height = 52;

    explicit LibraryListRow(QWidget *parent = nullptr);
    ~LibraryListRow() override;

    void setInputs(LibraryListRowInputs inputs);
    const LibraryListRowInputs &inputs() const { return m_inputs; }

    // The row's spoken description.
    QString accessibilityText() const;

private:
    LibraryListRowInputs m_inputs;
};
