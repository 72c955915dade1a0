/*
 * Plays two alpha animations in sequence on the view, the dip and then the return, and does not
 * wait for them. Each value goes through setObjectAlpha, so the view's own alpha is what changes.
 */
#include "objects/hosting/input/FloatingDragPulse.h"

#include "objects/hosting/FloatingObjectView.h"

#include <QtCore/QPointer>
#include <QtCore/QSequentialAnimationGroup>
#include <QtCore/QVariantAnimation>

void FloatingDragPulse::pulse(FloatingObjectView &view)
{
    // Read before anything runs, since the second animation has to end on this value.
    const double former = view.objectAlpha();
    auto *dip = new QVariantAnimation(&view);
    dip->setStartValue(former);
    dip->setEndValue(dipAlpha);
    dip->setDuration(dipMilliseconds);
    dip->setEasingCurve(QEasingCurve::OutQuad);
    auto *back = new QVariantAnimation(&view);
    back->setStartValue(dipAlpha);
    back->setEndValue(former);
    back->setDuration(returnMilliseconds);
    back->setEasingCurve(QEasingCurve::InQuad);
    for (QVariantAnimation *step : {dip, back})
        QObject::connect(step, &QVariantAnimation::valueChanged, &view,
                         [guard = QPointer(&view)](const QVariant &alpha) {
                             if (guard)
                                 guard->setObjectAlpha(alpha.toDouble());
                         });
    auto *sequence = new QSequentialAnimationGroup(&view);
    sequence->addAnimation(dip);
    sequence->addAnimation(back);
    // The group owns both steps once they are added, so deleting it at the end frees them too.
    sequence->start(QAbstractAnimation::DeleteWhenStopped);
}
