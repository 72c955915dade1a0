#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

// The action at a path of item titles, following submenus; none when a title is missing.
inline QAction *menuActionAt(const QMenu &menu, const QStringList &path)
{
    const QMenu *level = &menu;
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

// The titles of a menu's items, separators as "-".
inline QStringList menuItemTitles(const QMenu &menu)
{
    QStringList titles;
    for (const QAction *action : menu.actions())
        titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return titles;
}

// The menu behind a panel's button of that title; none without one.
inline QMenu *buttonMenu(const QWidget &panel, const QString &title)
{
    for (const QPushButton *button : panel.findChildren<QPushButton *>())
        if (button->text() == title)
            return button->menu();
    return nullptr;
}
