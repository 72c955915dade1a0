/*
 * A tool button keeps one menu for its whole life and has a caller's function refill it just
 * before it shows.
 */
#include "library/list/LibraryActionsMenu.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOptionToolButton>

LibraryActionsMenu::LibraryActionsMenu(QWidget *parent)
    : QToolButton(parent), m_menu(new QMenu(this))
{
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(tr("Note Actions"));
    setAccessibleName(tr("Note Actions"));
    setMenu(m_menu);
    // Built at each opening, so the items match the note as it is then.
    connect(m_menu, &QMenu::aboutToShow, this, &LibraryActionsMenu::refillMenu);
}

void LibraryActionsMenu::setFillMenu(FillMenu fillMenu)
{
    m_fillMenu = std::move(fillMenu);
}

void LibraryActionsMenu::setTint(const QColor &tint)
{
    // Starting from a copy of the present palette keeps the other roles; setColor without a group
    // tints the disabled and inactive states too.
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText})
        colours.setColor(role, tint);
    setPalette(colours);
}

void LibraryActionsMenu::initStyleOption(QStyleOptionToolButton *option) const
{
    QToolButton::initStyleOption(option);
    // Only the flag handed to the style is cleared, so the menu stays attached and still opens.
    option->features &= ~QStyleOptionToolButton::HasMenu;
}

void LibraryActionsMenu::refillMenu()
{
    m_menu->clear();
    if (m_fillMenu)
        m_fillMenu(*m_menu);
}
