#include "objects/checklists/FloatingChecklistView.h"

#include "editor/MirvoTextView.h"
#include "model/note/NoteReminder.h"
#include "model/note/ReminderAnchor.h"
#include "model/values/TextCharacters.h"
#include "platform/time/Scheduler.h"
#include "windows/TitleStatusBadges.h"

#include <QtCore/QStringList>

namespace {

// The custom actions in the order they are offered; the title and background entries name
// what they would do.
enum class ChecklistAccessAction {
    settings,
    select,
    toggleTitle,
    editCaption,
    toggleBackground,
    remindMe,
    addItem,
    deleteChecklist
};

constexpr ChecklistAccessAction checklistAccessActions[] = {
    ChecklistAccessAction::settings,         ChecklistAccessAction::select,
    ChecklistAccessAction::toggleTitle,      ChecklistAccessAction::editCaption,
    ChecklistAccessAction::toggleBackground, ChecklistAccessAction::remindMe,
    ChecklistAccessAction::addItem,          ChecklistAccessAction::deleteChecklist};

} // namespace

QString FloatingChecklistView::accessibleLabel() const
{
    const QString title =
        TextCharacters::trimmedWhitespaceAndNewlines(m_record.title.value_or(QString()));
    return tr("Checklist: %1").arg(title.isEmpty() ? tr("Checklist") : title);
}

QString FloatingChecklistView::accessibleValue() const
{
    const qsizetype checked =
        std::count_if(m_record.items.cbegin(), m_record.items.cend(),
                      [](const InlineChecklistItem &row) { return row.isChecked; });
    QStringList parts{tr("%1 of %2 items complete").arg(checked).arg(m_record.items.size())};
    if (isSelected())
        parts.append(tr("Selected"));
    if (!m_record.showsBackground)
        parts.append(tr("Background hidden"));
    if (m_record.footnoteID)
        parts.append(tr("Has footnote"));
    const QString caption =
        TextCharacters::trimmedWhitespaceAndNewlines(m_record.caption.value_or(QString()));
    if (!caption.isEmpty())
        parts.append(caption);
    if (const MirvoTextView *text = owner()) {
        const ReminderAnchor anchor{ReminderAnchor::Kind::floatingChecklist, m_record.id, {}};
        QList<NoteReminder> anchored = text->noteReminders();
        anchored.removeIf([&anchor](const NoteReminder &r) { return r.anchor != anchor; });
        if (!anchored.isEmpty())
            parts.append(reminderBadgeTooltip(anchored, scheduler().clock().now()));
    }
    return parts.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> FloatingChecklistView::accessibleActions() const
{
    QList<AccessibleAction> actions;
    const QPointer<FloatingChecklistView> self(const_cast<FloatingChecklistView *>(this));
    for (const ChecklistAccessAction action : checklistAccessActions) {
        QString name;
        switch (action) {
        case ChecklistAccessAction::settings:
            name = tr("Settings");
            break;
        case ChecklistAccessAction::select:
            name = tr("Select Checklist");
            break;
        case ChecklistAccessAction::toggleTitle:
            name = m_record.title ? tr("Remove Title") : tr("Show Title");
            break;
        case ChecklistAccessAction::editCaption:
            name = tr("Edit Caption");
            break;
        case ChecklistAccessAction::toggleBackground:
            name = m_record.showsBackground ? tr("Hide Background") : tr("Show Background");
            break;
        case ChecklistAccessAction::remindMe:
            name = tr("Remind Me");
            break;
        case ChecklistAccessAction::addItem:
            name = tr("Add Item");
            break;
        case ChecklistAccessAction::deleteChecklist:
            name = tr("Delete Checklist");
            break;
        }
        actions.append({name, [self, name] {
                            if (self)
                                self->performAccessibleAction(name);
                        }});
    }
    return actions;
}

bool FloatingChecklistView::performAccessibleAction(const QString &name)
{
    if (name == tr("Settings"))
        return showSettingsMenuForAccessibility();
    if (name == tr("Select Checklist")) {
        select();
        return true;
    }
    if (name == tr("Remove Title") || name == tr("Show Title")) {
        toggleTitle();
        return true;
    }
    if (name == tr("Edit Caption")) {
        beginCaptionEditing();
        return true;
    }
    if (name == tr("Hide Background") || name == tr("Show Background")) {
        toggleShowsBackground();
        return true;
    }
    if (name == tr("Remind Me")) {
        remindMe();
        return true;
    }
    if (name == tr("Add Item"))
        return appendItem().has_value();
    if (name == tr("Delete Checklist")) {
        deleteChecklist();
        return true;
    }
    return false;
}

bool FloatingChecklistView::showSettingsMenuForAccessibility()
{
    // A panel that sits in no window has no menu to show.
    if (!parentWidget())
        return false;
    popUpHeaderMenu();
    return true;
}

void FloatingChecklistView::activateFromKeyboard(bool preview)
{
    if (!preview && !m_record.items.isEmpty())
        beginEditingItem(m_record.items.first().id, std::nullopt);
}

void FloatingChecklistView::updateAccessibilitySummary()
{
    updateAccessibility();
}
