#pragma once

#include <QtWidgets/QAbstractButton>

// A button that stands for one item of a choice (a section, a saved colour); assistive tools
// read whether it is the selected one.
class SelectableItemButton : public QAbstractButton
{
    Q_OBJECT

public:
    using QAbstractButton::QAbstractButton;

    bool isSelectedItem() const { return m_selectedItem; }
    void setSelectedItem(bool selected);

private:
    bool m_selectedItem = false;
};
