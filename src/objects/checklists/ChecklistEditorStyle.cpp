/*
 * Derives the editors' text colours from a widget's palette and makes their labels. The colours
 * are computed at the time of the call and do not follow later palette changes, so they have to be
 * asked for again then.
 */
#include "objects/checklists/ChecklistEditorStyle.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtWidgets/QLabel>

namespace ChecklistEditorStyle {

namespace {

constexpr double secondaryStrength = 0.55;

} // namespace

QColor primary(const QWidget &widget, double opacity)
{
    QColor color = widget.palette().color(QPalette::WindowText);
    // Multiplied rather than set, so a foreground that is already translucent keeps its share.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QColor secondary(const QWidget &widget, double opacity)
{
    // An opacity of 0.5 gives 0.55 * 0.5 = 0.275 of the foreground's strength.
    return primary(widget, secondaryStrength * opacity);
}

QColor tint(double red, double green, double blue, double opacity)
{
    return QColor::fromRgbF(float(red), float(green), float(blue), float(opacity));
}

QLabel *label(const QString &text, double points, QFont::Weight weight, QWidget *parent)
{
    auto *made = new QLabel(text, parent);
    made->setFont(Fonts::system(points, weight));
    made->setAlignment(Qt::AlignCenter);
    return made;
}

void setLabelColor(QLabel &label, const QColor &color)
{
    // The label's own palette is copied and only the text role replaced, which leaves its other
    // colours alone.
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

} // namespace ChecklistEditorStyle
