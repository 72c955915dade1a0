/*
 * Stores the selected flag and repaints only when it changes.
 */
#include "widgets/SelectableItemButton.h"

#include "model/values/AssignIfChanged.h"

void SelectableItemButton::setSelectedItem(bool selected)
{
    if (assignIfChanged(m_selectedItem, selected))
        update();
}
