/*
 * Fades and disables a widget, or restores it, keeping one opacity effect across repeated dimming
 * calls.
 */
#include "settings/tabs/TabDimming.h"

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QWidget>

void TabDimming::setDimmed(QWidget &part, bool dimmed, double opacity)
{
    part.setEnabled(!dimmed);
    if (!dimmed) {
        // Qt deletes the installed effect here, so the next dimming makes a new one.
        part.setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(part.graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(&part);
        part.setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}
