/*
 * Builds a button's menu on demand and supplies rows for such menus. A click runs showMenu, which
 * takes a newly filled menu from makeMenu and pops it up at the button's lower left corner. A
 * direct caller of makeMenu gets the same rows without showing them. The row helpers hang their
 * actions on the menu, so these go when it does.
 */
#include "objects/code/toolbar/CodeToolbarMenuButton.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

CodeToolbarMenuButton::CodeToolbarMenuButton(CodeToolbarPill pill, const QString &title, Filler fill,
                                     QWidget *parent)
    : CodeToolbarButton(std::move(pill), title, parent), m_fill(std::move(fill))
{
    connect(this, &QAbstractButton::clicked, this, &CodeToolbarMenuButton::showMenu);
}

std::unique_ptr<QMenu> CodeToolbarMenuButton::makeMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    m_fill(*menu);
    return menu;
}

QString CodeToolbarMenuButton::accessibleValueText() const
{
    return accessibleValue ? accessibleValue() : QString();
}

void CodeToolbarMenuButton::showMenu()
{
    // popup() returns at once, so the menu must outlive this call; from here closing it deletes
    // it, or the button does as its parent.
    QMenu *menu = makeMenu().release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(mapToGlobal(QPoint(0, height())));
}

namespace CodeToolbarMenus {

void addSectionTitle(QMenu &menu, const QString &title)
{
    auto *label = new QLabel(title);
    label->setContentsMargins(12, 4, 12, 2);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setEnabled(false);
    auto *action = new QWidgetAction(&menu);
    action->setDefaultWidget(label);
    action->setText(title);
    action->setEnabled(false);
    menu.addAction(action);
}

QAction *addCheckRow(QMenu &menu, const QString &text, bool current, std::function<void()> choose)
{
    // The menu is also the connection's context, so the callback cannot run after the menu is
    // gone.
    QAction *row = menu.addAction(text, &menu, std::move(choose));
    row->setCheckable(true);
    row->setChecked(current);
    return row;
}

} // namespace CodeToolbarMenus
