#pragma once

#include <QtWidgets/QStyledItemDelegate>

class InstalledFontDropdown;

// Draws the dropdown's rows, only those in view: a check mark column (empty but for the
// current font, so names stay aligned) and the font's name in its own face, on an accent
// background while the row is active.
class InstalledFontDropdownRow final : public QStyledItemDelegate
{
public:
    static constexpr int highlightedRole = Qt::UserRole + 1;
    static constexpr int checkedRole = Qt::UserRole + 2;

    InstalledFontDropdownRow(const InstalledFontDropdown &dropdown, QObject *parent);

    // Highlighted or under the pointer, unless the list is being scrolled.
    static bool isActive(bool highlighted, bool hovered, bool scrolling);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const InstalledFontDropdown &m_dropdown;
};
