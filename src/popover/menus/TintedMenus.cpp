/*
 * Assembles popover menus from tinted rows. Each item is a widget action with two routes to the
 * same callback: the row handles mouse clicks itself, and the action's triggered signal goes
 * through a trampoline. Add all items first, then equalize their widths, then pop the menu up.
 */
#include "popover/menus/TintedMenus.h"

#include "model/popover/PopoverMenuMetrics.h"
#include "popover/menus/MenuItemActionTrampoline.h"
#include "popover/menus/TintedMenuItemView.h"

#include <QtGui/QColor>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>
#include <algorithm>

namespace TintedMenus {

namespace {

// Finds the rows through the menu's actions. Separators, plain items and widget actions with
// another widget fail a cast and are left out.
QList<TintedMenuItemView *> tintedRows(const QMenu &menu)
{
    QList<TintedMenuItemView *> rows;
    for (QAction *action : menu.actions())
        if (auto *widgetAction = qobject_cast<QWidgetAction *>(action))
            if (auto *row = qobject_cast<TintedMenuItemView *>(widgetAction->defaultWidget()))
                rows.append(row);
    return rows;
}

} // namespace

QColor menuTint(const std::optional<QString> &noteAccentHex)
{
    // No accent at all means the desktop's highlight colour; any given string goes to the metrics
    // to be turned into a tint.
    if (!noteAccentHex)
        return QGuiApplication::palette().color(QPalette::Highlight);
    return PopoverMenuMetrics::menuTint(*noteAccentHex).toQColor();
}

QMenu *createMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

QWidgetAction *makeTintedMenuItem(QMenu &menu, const QString &title, const QString &symbolName,
                                  const QColor &tint, std::function<void()> action,
                                  Scheduler &scheduler)
{
    auto *item = new QWidgetAction(&menu);
    // The action's text is read for mnemonics and by assistive tools, so "&" is doubled there.
    item->setText(PopoverMenuMetrics::escapedMenuText(title));
    // The row gets a copy of the callback and the trampoline below takes the original by move.
    // Swapping that order would leave the row with a moved-from callback.
    auto *row = new TintedMenuItemView(title, symbolName, tint, action, scheduler);
    item->setDefaultWidget(row);
    // Parented to the item, so it is deleted together with the action that triggers it.
    auto *trampoline = new MenuItemActionTrampoline(std::move(action), scheduler, item);
    QObject::connect(item, &QAction::triggered, trampoline, &MenuItemActionTrampoline::fire);
    menu.addAction(item);
    return item;
}

void equalizeTintedMenuWidths(QMenu &menu)
{
    const QList<TintedMenuItemView *> rows = tintedRows(menu);
    double widest = 0;
    // Finds the maximum before changing any row: with item widths of 120 and 155, both rows are
    // then set to 155.
    for (const TintedMenuItemView *row : rows)
        widest = std::max(widest, PopoverMenuMetrics::itemWidth(row->naturalWidth(),
                                                                row->explicitWidth()));
    // Also covers a menu without tinted rows, where the maximum stays at 0.
    if (widest <= 0)
        return;
    for (TintedMenuItemView *row : rows) {
        row->setExplicitWidth(widest);
        // A new size hint does not resize the widget by itself, so the row is brought to its new
        // width at once.
        row->resize(row->sizeHint());
    }
}

void popUpAtPointer(QMenu &menu)
{
    menu.popup(QCursor::pos());
}

} // namespace TintedMenus
