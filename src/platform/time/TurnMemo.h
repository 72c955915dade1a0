#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <optional>

// A value read from the window system and kept until the event loop's next turn, so what one
// turn asks many times (a launch placing twenty windows, a tick over every note) costs one
// question. Without an application nothing is kept. For objects that live as long as the
// program: the turn's end reaches the memo through `this`.
template <typename T>
class TurnMemo
{
public:
    template <typename Read>
    T get(Read read)
    {
        if (m_value)
            return *m_value;
        T value = read();
        if (QCoreApplication *application = QCoreApplication::instance()) {
            m_value = value;
            QMetaObject::invokeMethod(
                application, [this] { m_value.reset(); }, Qt::QueuedConnection);
        }
        return value;
    }

private:
    std::optional<T> m_value;
};
