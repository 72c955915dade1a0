#pragma once

#include <QtCore/QUuid>
#include <optional>

class FloatingChecklistView;
class QString;
struct FloatingChecklist;

// What code beyond the checklists asks of a shown panel, as FloatingChecklistView's members of
// the same names answer. Out of the class, so those callers need not include it (the
// definitions are in FloatingChecklistView.cpp).
const FloatingChecklist &checklistPanelRecord(const FloatingChecklistView &panel);
// Registers the panel's undo step under the action name, or none.
void applyChecklistPanelRecord(FloatingChecklistView &panel, FloatingChecklist proposed,
                               const std::optional<QString> &actionName);
void commitChecklistPanelEditing(FloatingChecklistView &panel);
bool isChecklistPanelEditingItemText(const FloatingChecklistView &panel, const QUuid &itemID);
// The new item, or none when the panel declined.
std::optional<QUuid> appendChecklistPanelItem(FloatingChecklistView &panel);
void beginEditingChecklistPanelItem(FloatingChecklistView &panel, const QUuid &itemID);
void toggleChecklistPanelItem(FloatingChecklistView &panel, const QUuid &itemID);
void toggleChecklistPanelSubtasks(FloatingChecklistView &panel, const QUuid &itemID);
