/*
 * Looks at the menu's last action before adding a line, so repeated calls add one separator.
 */
#include "widgets/MenuSeparators.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

void appendSeparatorIfNeeded(QMenu &menu)
{
    const QList<QAction *> items = menu.actions();
    if (items.isEmpty() || items.last()->isSeparator())
        return;
    menu.addSeparator();
}
