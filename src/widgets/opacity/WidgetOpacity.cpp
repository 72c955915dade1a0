#include "widgets/opacity/WidgetOpacity.h"

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QWidget>

double WidgetOpacity::of(const QWidget &widget)
{
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget.graphicsEffect());
    return effect ? effect->opacity() : 1;
}

void WidgetOpacity::set(QWidget &widget, double opacity)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget.graphicsEffect());
    if (!effect) {
        if (opacity >= 1)
            return;
        effect = new QGraphicsOpacityEffect(&widget);
        widget.setGraphicsEffect(effect);
    }
    setEffectOpacity(*effect, opacity);
}

void WidgetOpacity::setEffectOpacity(QGraphicsOpacityEffect &effect, double opacity)
{
    effect.setOpacity(opacity);
    // By Qt's own measure, and of the value it kept: it ignores a change too small to matter.
    effect.setEnabled(!qFuzzyIsNull(effect.opacity() - 1));
}
