#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>

class QLabel;
class QWidget;

// The colours and labels the checklist progress editors share. Primary and secondary are the
// widget's own foreground at full and at reduced strength; strengths are opacities.
namespace ChecklistEditorStyle {

QColor primary(const QWidget &widget, double opacity = 1);
QColor secondary(const QWidget &widget, double opacity = 1);
// An sRGB colour from the editors' tint table.
QColor tint(double red, double green, double blue, double opacity = 1);

QLabel *label(const QString &text, double points, QFont::Weight weight, QWidget *parent);
void setLabelColor(QLabel &label, const QColor &color);

} // namespace ChecklistEditorStyle
