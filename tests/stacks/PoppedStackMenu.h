#pragma once

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <functional>
#include <optional>

// What a pop-up menu showed, read as soon as it was up: its name, its rows (separators left
// out) with the data they carry, where it stood in Qt's global coordinates and the window it
// belonged to.
struct PoppedStackMenu
{
    QString name;
    QStringList titles;
    QStringList data;
    QPoint topLeft;
    int width = 0;
    const QWindow *parentWindow = nullptr;
};

// Runs `act` and reads the menu it pops up; then `whileOpen` runs and the row at `choose`
// (separators counted) is chosen, or the menu closes. None when no menu came up.
inline std::optional<PoppedStackMenu> popMenu(const std::function<void()> &act,
                                              std::optional<int> choose = std::nullopt,
                                              const std::function<void()> &whileOpen = {})
{
    std::optional<PoppedStackMenu> seen;
    QTimer watch;
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        PoppedStackMenu popped{menu->objectName(),
                               {},
                               {},
                               menu->geometry().topLeft(),
                               menu->width(),
                               menu->windowHandle()->transientParent()};
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            popped.titles.append(action->text());
            popped.data.append(action->data().toString());
        }
        seen = popped;
        if (whileOpen)
            whileOpen();
        if (!choose) {
            menu->close();
            return;
        }
        menu->setActiveAction(menu->actions().value(*choose));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    watch.start(0);
    act();
    return seen;
}
