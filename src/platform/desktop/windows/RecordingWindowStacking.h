#pragma once

#include "platform/desktop/windows/WindowStacking.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QWindow>

// Window ordering for tests: records every restack and answers as told. Window numbers are
// the native ids where they exist, else those given.
class RecordingWindowStacking final : public WindowStacking
{
public:
    struct Restack
    {
        QPointer<QWindow> window;
        QPointer<QWindow> anchor;
        bool above = true;
    };

    QList<Restack> restacks;
    // While set, every restack is refused (still recorded).
    bool refuses = false;
    // By window; a window not listed answers its native id, or 0 without one.
    QHash<const QWindow *, quint64> numbers;

    bool isAvailable() const override { return true; }
    bool restack(QWindow &window, QWindow &anchor, bool above) override
    {
        restacks.append({&window, &anchor, above});
        return !refuses;
    }
    quint64 windowNumber(const QWindow &window) const override
    {
        if (const auto found = numbers.constFind(&window); found != numbers.constEnd())
            return *found;
        return window.handle() ? quint64(window.winId()) : 0;
    }
};
