/*
 * Presents a checklist row to assistive tools and carries out the actions they request. A row
 * being edited appears as editable text with its live text as the value; otherwise it is a
 * checkbox whose name and value updateAccessibility has prepared. Actions are offered and matched
 * by translated name, both through actionName, and the changes themselves are left to the panel
 * host.
 */
#include "objects/checklists/ChecklistRowTextView.h"

#include "model/objects/FloatingChecklist.h"
#include "model/values/text/TextCharacters.h"
#include "objects/checklists/ChecklistPanelTextHost.h"
#include "widgets/accessibility/AccessibleFactory.h"
#include "widgets/accessibility/ValuedAccessible.h"

#include <QtCore/QPointer>

namespace {

class RowAccessible final : public ValuedAccessible
{
public:
    explicit RowAccessible(ChecklistRowTextView *row)
        : ValuedAccessible(row, QAccessible::Client, [row] {
              return row->isCurrentlyEditing() ? row->currentText() : row->accessibilityValue();
          })
    {}

    QAccessible::Role role() const override
    {
        return row()->isCurrentlyEditing() ? QAccessible::EditableText : QAccessible::CheckBox;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ValuedAccessible::state();
        if (!row()->isCurrentlyEditing()) {
            state.checkable = true;
            // The checked state is read back from the value string, so it depends on the two forms
            // updateAccessibility writes: a bare "1", or a list that begins with "Checked". The
            // comparison is case-sensitive, so "Unchecked, ..." does not match.
            state.checked =
                row()->accessibilityValue().startsWith(u'1') ||
                row()->accessibilityValue().startsWith(ChecklistRowTextView::tr("Checked"));
        }
        return state;
    }

    QStringList actionNames() const override { return row()->accessibilityActionNames(); }

    void doAction(const QString &name) override
    {
        // The row may be gone by the time assistive tools act.
        const QPointer<ChecklistRowTextView> guard(row());
        if (name == pressAction())
            guard->performPress();
        else
            guard->performAccessibilityAction(name);
    }

private:
    ChecklistRowTextView *row() const { return static_cast<ChecklistRowTextView *>(widget()); }
};

QString actionName(const char *english)
{
    return ChecklistRowTextView::tr(english);
}

} // namespace

void ChecklistRowTextView::installAccessibility()
{
    installAccessibleFactory<ChecklistRowTextView, RowAccessible>();
}

std::optional<InlineChecklist::SubtaskProgress> ChecklistRowTextView::subtaskProgress() const
{
    const InlineChecklistItem *row = item();
    if (!row)
        return std::nullopt;
    // item() points into this same list, so subtracting its start gives the row's index, 2 for the
    // third item. An item was found, so host() cannot be null here.
    const QList<InlineChecklistItem> &items = host()->record().items;
    return InlineChecklist::subtaskProgress(row - items.constData(), items);
}

bool ChecklistRowTextView::performPress()
{
    ChecklistPanelTextHost *panel = host();
    // While the row is edited it is a text field and not a checkbox, so a press does not toggle
    // it.
    if (isCurrentlyEditing() || !panel || !item())
        return false;
    panel->toggleItem(m_itemID);
    return true;
}

void ChecklistRowTextView::updateAccessibility(const std::optional<QString> &text,
                                               std::optional<bool> isChecked)
{
    // An argument left out keeps the stored text or state, so a caller can refresh the name and
    // value without knowing both.
    if (text)
        m_accessibilityText = *text;
    if (isChecked)
        m_accessibilityChecked = *isChecked;
    // During editing the name is fixed and the stored value is cleared, because RowAccessible
    // reads currentText() instead.
    if (isCurrentlyEditing()) {
        setAccessibleName(tr("Checklist item text"));
        m_accessibilityValue.clear();
        return;
    }

    const InlineChecklistItem *row = item();
    QString label = TextCharacters::trimmedWhitespaceAndNewlines(m_accessibilityText);
    if (label.isEmpty())
        label = tr("Empty checklist item");
    if (row && row->indent > 0)
        label = tr("Subtask: ") + label;
    setAccessibleName(label);

    const std::optional<InlineChecklist::SubtaskProgress> subtasks = subtaskProgress();
    // A plain row, or one whose item is not found, gets just "1" or "0". Otherwise the parts are
    // joined: a checked row without progress and with 2 of 3 subtasks done reads "Checked, 2 of 3
    // subtasks complete, Subtasks expanded".
    if (!row || (!row->progressEnabled && !subtasks)) {
        m_accessibilityValue = m_accessibilityChecked ? u"1"_qs : u"0"_qs;
        return;
    }
    QStringList parts{m_accessibilityChecked ? tr("Checked") : tr("Unchecked")};
    if (row->progressEnabled)
        parts.append(row->progressLabel());
    if (subtasks) {
        parts.append(tr("%1 of %2 subtasks complete").arg(subtasks->checked).arg(subtasks->total));
        parts.append(row->subtasksCollapsed ? tr("Subtasks collapsed") : tr("Subtasks expanded"));
    }
    m_accessibilityValue = parts.join(u", "_qs);
}

QStringList ChecklistRowTextView::accessibilityActionNames() const
{
    if (isCurrentlyEditing())
        return {};
    QStringList names{actionName("Toggle Checklist Item"), actionName("Edit Text")};
    // The list follows the item's present state. Only an indented row can be promoted; only a
    // top-level row can gain a subtask, while the record is below maximumItems, or fold the
    // subtasks it has.
    if (const InlineChecklistItem *row = item()) {
        if (row->progressEnabled) {
            names << actionName("Increase Progress") << actionName("Decrease Progress")
                  << actionName("Edit Progress");
        }
        if (row->indent > 0) {
            names << actionName("Promote to Item");
        } else {
            if (host()->record().items.size() < InlineChecklist::maximumItems)
                names << actionName("Add Subtask");
            if (subtaskProgress()) {
                names << (row->subtasksCollapsed ? actionName("Expand Subtasks")
                                                 : actionName("Collapse Subtasks"));
            }
        }
    }
    names << actionName("Item Options");
    return names;
}

bool ChecklistRowTextView::performAccessibilityAction(const QString &name)
{
    // The list is worked out again here, so a name that was offered earlier but no longer applies
    // is refused. During editing the list is empty and every name is refused.
    if (!accessibilityActionNames().contains(name))
        return false;
    ChecklistPanelTextHost *panel = host();
    if (name == actionName("Edit Text")) {
        if (panel)
            panel->beginEditingItem(m_itemID);
        return true;
    }
    if (!panel)
        return false;
    if (name == actionName("Toggle Checklist Item")) {
        if (!item())
            return false;
        panel->toggleItem(m_itemID);
    } else if (name == actionName("Increase Progress") || name == actionName("Decrease Progress")) {
        panel->adjustProgress(m_itemID, name == actionName("Increase Progress"));
    } else if (name == actionName("Edit Progress")) {
        panel->showProgressEditor(m_itemID);
    } else if (name == actionName("Promote to Item")) {
        panel->promoteSubtask(m_itemID);
    } else if (name == actionName("Add Subtask")) {
        // The new subtask is opened for typing at once; if none could be added, the action counts
        // as failed.
        const std::optional<QUuid> subtask = panel->addSubtask(m_itemID);
        if (!subtask)
            return false;
        panel->beginEditingItem(*subtask);
    } else if (name == actionName("Item Options")) {
        panel->showItemMenu(m_itemID);
    } else {
        // Only the expand and collapse names can get this far, because the check at the top let
        // through nothing but offered names. Both are the same toggle.
        panel->toggleSubtasksCollapsed(m_itemID);
    }
    return true;
}
