/*
 * Switches a form's unit row between number and currency whenever it is told the format's index.
 * The widgets are held through QPointer, so one deleted earlier reads as null.
 */
#include "objects/cards/progress/ProgressSetupFormatWatcher.h"

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

void setProgressFormOpacity(QWidget *widget, double opacity)
{
    if (!widget)
        return;
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (!effect) {
        // The widget takes ownership of the effect, and later calls find it again and only change
        // its opacity.
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

} // namespace

ProgressSetupFormatWatcher::ProgressSetupFormatWatcher(QLineEdit *unitField, QLabel *unitLabel,
                                                       QObject *parent)
    : QObject(parent), m_unitField(unitField), m_unitLabel(unitLabel)
{}

void ProgressSetupFormatWatcher::formatChanged(int index)
{
    if (!m_unitField)
        return;
    const bool currency = index != 0;
    m_unitField->setEnabled(!currency);
    // The typed unit is not kept, so switching back to numbers starts with an empty field.
    if (currency)
        m_unitField->clear();
    m_unitField->setPlaceholderText(currency ? tr("Not used with currency") : tr("km, pages…"));
    const double opacity = currency ? fadedOpacity : 1.0;
    setProgressFormOpacity(m_unitField, opacity);
    setProgressFormOpacity(m_unitLabel, opacity);
}
