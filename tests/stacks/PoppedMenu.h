#pragma once

#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <functional>
#include <optional>

// Runs `act` and closes the popup menu it opens; the menu's first action text, or nothing when
// no menu came up. The watch is cancelled when `act` opened none.
inline std::optional<QString> poppedMenu(const std::function<void()> &act)
{
    std::optional<QString> first;
    QTimer watch;
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&first] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            const QList<QAction *> actions = menu->actions();
            first = actions.isEmpty() ? QString() : actions.first()->text();
            menu->close();
        }
    });
    watch.start(0);
    act();
    return first;
}
