#include "widgets/SelectableItemButton.h"

void SelectableItemButton::setSelectedItem(bool selected)
{
    if (selected == m_selectedItem)
        return;
    m_selectedItem = selected;
    update();
}
