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
    effect->setOpacity(opacity);
}
