#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QMenu>

// The item of a menu at `path`, following submenus by their titles; none when a title is
// missing.
inline QAction *menuItemAt(QMenu &menu, const QStringList &path)
{
    QMenu *level = &menu;
    for (qsizetype i = 0; i < path.size(); ++i) {
        QAction *found = nullptr;
        for (QAction *action : level->actions())
            if (action->text() == path[i])
                found = action;
        if (!found || i == path.size() - 1)
            return found;
        level = found->menu();
        if (!level)
            return nullptr;
    }
    return nullptr;
}
