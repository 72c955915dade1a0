#pragma once

#include <QtCore/QUuid>
#include <optional>

class ChecklistRowTextView;
class QString;
class QWidget;
struct FloatingChecklist;

// What the row and title text views of a floating checklist panel ask of their panel. The
// panel owns the record, its undo steps and every item operation; the views only call them.
class ChecklistPanelTextHost
{
public:
    enum class Direction { backward, forward };

    virtual ~ChecklistPanelTextHost() = default;

    // The panel itself: the views hold it weakly through it, and hand the focus to its parent
    // (the note text) when they stop editing.
    virtual QWidget &panelWidget() = 0;
    virtual const FloatingChecklist &record() const = 0;
    virtual ChecklistRowTextView *itemTextView(const QUuid &itemID) = 0;

    // Commits and stops every other edit first; the caret goes to the end of the text.
    virtual void beginEditingItem(const QUuid &itemID) = 0;
    virtual void commitItemText(const QUuid &itemID, const QString &text) = 0;
    virtual void discardItemDraft(const QUuid &itemID) = 0;
    virtual void updateItemDraft(const QUuid &itemID, const QString &text) = 0;
    virtual void commitTitle(const QString &text) = 0;

    // Each answers the new item, or none when the panel declined (200 items, a subtask).
    virtual std::optional<QUuid> insertItemAfter(const QUuid &itemID) = 0;
    virtual std::optional<QUuid> addSubtask(const QUuid &parentID) = 0;
    // The empty item at the same level where a new row would go, when there is one.
    virtual std::optional<QUuid> emptySiblingAfter(const QUuid &itemID) = 0;
    // The neighbouring shown row.
    virtual std::optional<QUuid> adjacentItemID(const QUuid &itemID, Direction direction) = 0;
    // True when a subtask became an item.
    virtual bool outdentItem(const QUuid &itemID) = 0;
    // False when the user declined the deletion.
    virtual bool deleteItem(const QUuid &itemID) = 0;

    virtual void toggleItem(const QUuid &itemID) = 0;
    virtual void adjustProgress(const QUuid &itemID, bool increase) = 0;
    virtual void showProgressEditor(const QUuid &itemID) = 0;
    virtual void promoteSubtask(const QUuid &itemID) = 0;
    virtual void toggleSubtasksCollapsed(const QUuid &itemID) = 0;
    virtual void showItemMenu(const QUuid &itemID) = 0;
};
