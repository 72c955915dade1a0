/*
 * Describes a list row to assistive technologies as one line of text, with opening as its primary
 * action and further actions from the row's inputs. The description is filled from the current
 * inputs, and its label joins the title, the states that apply, folder, date, size and colour
 * name.
 */
#include "library/list/LibraryListRow.h"

#include "model/library/LibraryRelativeDateText.h"
#include "model/noteinfo/ByteCountText.h"
#include "platform/time/Scheduler.h"
#include "widgets/accessibility/NamedActionsAccessible.h"

#include <QtCore/QStringList>

namespace {

NamedActionsAccessible::Description describeRow(LibraryListRow &row)
{
    NamedActionsAccessible::Description description;
    const LibraryListRowInputs &inputs = row.inputs();
    description.label = row.accessibilityText();
    description.isSelected = inputs.isSelected;
    description.primaryActionName = LibraryListRow::tr("Open");
    description.primaryAction = inputs.onOpen;
    description.actions = inputs.a11yActions;
    return description;
}

} // namespace

void LibraryListRow::installAccessibility()
{
    NamedActionsAccessible::installFor<LibraryListRow>(describeRow);
}

QString LibraryListRow::accessibilityText() const
{
    const LibraryItem &item = m_inputs.item;
    QStringList parts{item.title};
    // Outside select mode the selection is carried by isSelected in the description alone.
    if (m_inputs.selectMode)
        parts.append(m_inputs.isSelected ? tr("Selected") : tr("Not selected"));
    if (item.isLocked)
        parts.append(tr("Locked"));
    if (item.isPinned)
        parts.append(tr("Favorite"));
    if (item.hasReminders)
        parts.append(item.remindersSilenced ? tr("Reminders silenced") : tr("Has reminder"));
    // A locked note titled Plan with no folder and zero bytes reads "Plan, Locked, No folder",
    // then the date and the colour name.
    parts.append(item.folderNames.isEmpty() ? tr("No folder") : item.folderNames);
    parts.append(libraryRelativeDateText(rowDate(), Scheduler::main().clock().now()));
    if (item.totalStorageBytes > 0)
        parts.append(ByteCountText::text(item.totalStorageBytes));
    parts.append(item.colorName);
    return parts.join(QStringLiteral(", "));
}
