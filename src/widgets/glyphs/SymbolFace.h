#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QColor>

class QWidget;

// One registry symbol at a point size and in one colour, drawn centred in its widget, which
// is best sized to the symbol's natural box.
struct SymbolFace
{
    QString symbol;
    double pointSize = 0;
    QColor color;

    QSize naturalSize() const;
    // Paints onto `widget`, from its paint event.
    void paint(QWidget &widget) const;
};
