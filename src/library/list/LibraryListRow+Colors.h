#pragma once

#include "library/list/LibraryListRow.h"

#include <QtGui/QColor>

// The colours of one row in its present state: its selection tint and readable text colour,
// and the label greys of its appearance.
struct LibraryListRow::Colors
{
    bool isSelected = false;
    bool showsHover = false;
    bool isDark = false;
    QColor tint;
    QColor selectedText;
    QColor primaryColor;
    QColor primary;
    QColor secondary;
    QColor tertiary;
    QColor quaternary;

    // A text drawn in `style` while the row is not selected, in the readable colour when it is.
    QColor rowText(const QColor &style) const { return isSelected ? selectedText : style; }
};
