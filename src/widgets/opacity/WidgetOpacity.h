#pragma once

class QWidget;

// A child widget's opacity through an opacity effect, made on the first fade below 1.
namespace WidgetOpacity {

double of(const QWidget &widget);
void set(QWidget &widget, double opacity);

} // namespace WidgetOpacity
