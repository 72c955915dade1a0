#pragma once

#include <QtGui/QColor>

// The colours of an inline checklist, all from the text colour: the panel faintly tinted, open
// circles outlined, checked ones filled with a tick that reads on the fill.
struct ChecklistPalette
{
    QColor fill;
    QColor stroke;
    QColor circleStroke;
    QColor circleFill;
    QColor checkmark;
    QColor textColor;
    QColor textCompletedColor;
    QColor strikethrough;

    bool operator==(const ChecklistPalette &) const = default;

    static ChecklistPalette make(const QColor &base);
};
