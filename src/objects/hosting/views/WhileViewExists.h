#pragma once

#include <QtCore/QPointer>
#include <functional>

// A call on a view that does nothing once the view is gone: menus, timers and assistive tools
// may keep an action past the life of the view that offered it. `call` is a member function
// of the view or anything taking the view.
template<class View, class Call> std::function<void()> whileViewExists(const View &view, Call call)
{
    return [guard = QPointer<View>(const_cast<View *>(&view)), call = std::move(call)] {
        if (guard)
            std::invoke(call, *guard);
    };
}
