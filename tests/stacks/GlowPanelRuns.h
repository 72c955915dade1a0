#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>

// Brings every animation running under `owner` to its end, and those its ends start, in turn:
// glows and fades run on real animations, which a test lands rather than waits for.
inline void landAnimations(QObject &owner)
{
    for (int round = 0; round < 8; ++round) {
        QList<QPointer<QVariantAnimation>> running;
        for (QVariantAnimation *animation : owner.findChildren<QVariantAnimation *>()) {
            if (animation->state() == QAbstractAnimation::Running)
                running.append(animation);
        }
        if (running.isEmpty())
            return;
        for (const QPointer<QVariantAnimation> &animation : running) {
            if (animation && animation->state() == QAbstractAnimation::Running)
                animation->setCurrentTime(animation->totalDuration());
        }
    }
}

// Whether the object has gone once its deferred deletion ran.
template <typename Object>
bool isDeleted(const QPointer<Object> &object)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return object.isNull();
}
