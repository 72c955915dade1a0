/*
 * Filters one widget's events and answers a context menu event with a menu built afresh from the
 * current entries. The catcher is a child of the widget and goes with it; each menu deletes itself
 * once closed, and m_menu follows the latest one.
 */
#include "widgets/input/ContextMenuCatcher.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

ContextMenuCatcher &ContextMenuCatcher::install(QWidget &widget, QList<ContextMenuItem> items)
{
    auto *catcher = new ContextMenuCatcher(widget);
    catcher->setItems(std::move(items));
    return *catcher;
}

ContextMenuCatcher::ContextMenuCatcher(QWidget &widget) : QObject(&widget), m_widget(widget)
{
    widget.installEventFilter(this);
}

// A closed menu can linger until its deletion, so visibility is checked too.
QMenu *ContextMenuCatcher::shownMenu() const
{
    return m_menu && m_menu->isVisible() ? m_menu : nullptr;
}

bool ContextMenuCatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_widget || event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    if (!m_items.isEmpty())
        popUp(static_cast<QContextMenuEvent *>(event)->globalPos());
    return true;
}

void ContextMenuCatcher::popUp(QPoint globalPosition)
{
    if (m_menu)
        m_menu->close();
    m_menu = new QMenu(&m_widget);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    // A replaced menu may be destroyed after m_menu already points to its successor; the
    // comparison keeps that from clearing the new one.
    connect(m_menu, &QObject::destroyed, this, [this, menu = m_menu] {
        if (m_menu == menu)
            m_menu = nullptr;
    });
    for (const ContextMenuItem &item : std::as_const(m_items)) {
        if (item.isDivider) {
            m_menu->addSeparator();
            continue;
        }
        QString title = item.title;
        // A single "&" would mark a shortcut letter, so "Cut & Paste" is passed as "Cut && Paste".
        // The copy keeps the entry itself unchanged.
        QAction *action = m_menu->addAction(title.replace(u'&', QStringLiteral("&&")));
        // An entry without an action does nothing when chosen.
        if (item.action)
            connect(action, &QAction::triggered, this, item.action);
    }
    m_menu->popup(globalPosition);
}
