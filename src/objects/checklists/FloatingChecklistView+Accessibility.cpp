#include "objects/checklists/FloatingChecklistView.h"

#include "model/values/text/TextCharacters.h"
#include "objects/hosting/FloatingObjectAccessible.h"
#include "objects/hosting/views/WhileViewExists.h"

#include <QtCore/QStringList>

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
    return parts.join(QStringLiteral(", "));
}

QList<FloatingChecklistView::CustomAction> FloatingChecklistView::customActions()
{
    // In the order they are offered; the title and background entries name what they would do.
    return {
        {tr("Settings"),
         [this] {
             return showSettingsMenuForAccessibility();
         }},
        {tr("Select Checklist"),
         [this] {
             select();
             return true;
         }},
        {m_record.title ? tr("Remove Title") : tr("Show Title"),
         [this] {
             toggleTitle();
             return true;
         }},
        {tr("Edit Caption"),
         [this] {
             beginCaptionEditing();
             return true;
         }},
        {m_record.showsBackground ? tr("Hide Background") : tr("Show Background"),
         [this] {
             toggleShowsBackground();
             return true;
         }},
        {tr("Remind Me"),
         [this] {
             remindMe();
             return true;
         }},
        {tr("Add Item"),
         [this] {
             return appendItem().has_value();
         }},
        {tr("Delete Checklist"),
         [this] {
             deleteChecklist();
             return true;
         }},
    };
}

QList<FloatingObjectView::AccessibleAction> FloatingChecklistView::accessibleActions() const
{
    // The actions act on the panel, which offers them unchanged.
    QList<AccessibleAction> actions;
    for (const CustomAction &action : const_cast<FloatingChecklistView *>(this)->customActions())
        actions.append(
            {action.name, whileViewExists(*this, [name = action.name](FloatingChecklistView &view) {
                 view.performAccessibleAction(name);
             })});
    return actions;
}

bool FloatingChecklistView::performAccessibleAction(const QString &name)
{
    for (const CustomAction &action : customActions())
        if (action.name == name)
            return action.perform();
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

void FloatingChecklistView::showEvent(QShowEvent *event)
{
    FloatingObjectView::showEvent(event);
    // Shown in its note's window, the panel reads that note's reminders: that value is found by
    // assistive tools, and only a later change of it is told.
    m_announcedValue = floatingObjectSpokenValue(*this);
}

void FloatingChecklistView::updateAccessibilitySummary()
{
    updateAccessibility();
    // Assistive tools read the value when they ask; a change of it is told once.
    QString value = floatingObjectSpokenValue(*this);
    if (value == m_announcedValue)
        return;
    m_announcedValue = std::move(value);
    announceFloatingObjectValue(*this);
}
