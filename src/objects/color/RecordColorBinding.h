#pragma once

#include "objects/color/ObjectColorController.h"

#include <QtCore/QPointer>
#include <functional>

// The colour binding of a view that keeps its own record: the choice is read from the record
// `read` gives, and a copy of it with the chosen colour goes to `store` under the action name;
// nothing once the view is gone. The caller adds the accent and, if need be, the undo history.
template<class View, class Read, class Store>
FloatingObjectColorController::Binding recordColorBinding(View &view, Read read, Store store)
{
    using Selection = FloatingObjectColorSelection;
    const QPointer<View> alive(&view);
    return {
        .read = [alive,
                 read] { return alive ? Selection::of(std::invoke(read, *alive)) : Selection{}; },
        .commit =
            [alive, read, store](const Selection &choice, const QString &actionName) {
                if (!alive)
                    return;
                auto changed = std::invoke(read, *alive);
                changed.colorTheme = choice.theme;
                changed.customColorHex = choice.customHex;
                std::invoke(store, *alive, changed, actionName);
            }};
}
