#pragma once

class QGraphicsOpacityEffect;
class QWidget;

// A child widget's opacity through an opacity effect, made on the first fade below 1.
namespace WidgetOpacity {

double of(const QWidget &widget);
void set(QWidget &widget, double opacity);

// Sets the effect's opacity and keeps it on only while it changes the picture. Qt draws an
// effect it counts as fully opaque straight through, and an effect inside one drawn so opens a
// second painter on the same window, which fails and leaves that part unpainted.
void setEffectOpacity(QGraphicsOpacityEffect &effect, double opacity);

} // namespace WidgetOpacity
