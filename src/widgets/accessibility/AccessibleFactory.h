#pragma once

#include <QtGui/QAccessible>
#include <mutex>

// Installs, once however often it is asked, the factory that gives every `Widget` the
// accessible `Interface` made from it; other objects are left to the other factories.
template<class Widget, class Interface> void installAccessibleFactory()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *widget = qobject_cast<Widget *>(object);
            return widget ? new Interface(widget) : nullptr;
        });
    });
}
