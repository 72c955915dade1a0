/*
 * Covers each visible window with a label showing its current look and animates the label's
 * opacity from 1 to 0, so a restyle made after the call shows through gradually.
 */
#include "windows/window/AppearanceCrossfade.h"

#include "platform/desktop/AccessibilitySettings.h"

#include <QtCore/QPropertyAnimation>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>

void crossfadeAppearance(const QList<QWidget *> &windows, int durationMs)
{
    if (AccessibilitySettings::reduceMotion())
        return;
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        auto *picture = new QLabel(window);
        picture->setObjectName(QStringLiteral("appearanceCrossfade"));
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Grabbed while the label is still hidden; once shown, it would be part of its own
        // picture.
        picture->setPixmap(window->grab());
        picture->setGeometry(window->rect());
        auto *opacity = new QGraphicsOpacityEffect(picture);
        picture->setGraphicsEffect(opacity);
        picture->show();
        picture->raise();
        auto *fade = new QPropertyAnimation(opacity, "opacity", picture);
        fade->setDuration(durationMs);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setEasingCurve(QEasingCurve::InOutQuad);
        // The label owns the effect and the animation, so deleting it frees all three, as does
        // destroying the window mid-fade.
        QObject::connect(fade, &QPropertyAnimation::finished, picture, &QObject::deleteLater);
        fade->start();
    }
}
