/*
 * Lets single rows of a QMenu bring their own size and look through a shared proxy style. QMenu
 * makes a style option for an action and then calls the style, which is not told the action; so
 * initStyleOption notes the action's row, and the style reads it back from the menu. A null row
 * sends the call to the base style. The mouse, leave and hide handlers keep the pressed action,
 * which the style compares with the row being drawn to darken it.
 */
#include "widgets/menus/SymbolRowMenu.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionMenuItem>
#include <cmath>

namespace {

// Sizes and draws the rows that carry a TrailingSymbolMenuItemView; the rest as the desktop's
// style does. One instance serves every SymbolRowMenu.
class SymbolRowStyle final : public QProxyStyle
{
public:
    static SymbolRowStyle *shared()
    {
        static auto *style = [] {
            auto *made = new SymbolRowStyle;
            // The application owns the style, because QWidget::setStyle takes no ownership and
            // closing one menu must not delete it for the others.
            made->setParent(qApp);
            return made;
        }();
        return style;
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        if (type == CT_MenuItem) {
            if (const TrailingSymbolMenuItemView *row = rowFor(option, widget))
                return {int(std::ceil(row->width())), TrailingSymbolMenuItemView::rowHeight};
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_MenuItem) {
            if (const TrailingSymbolMenuItemView *row = rowFor(option, widget)) {
                // rowFor returns a row only after its own cast to SymbolRowMenu succeeded, so this
                // one holds.
                const auto *menu = static_cast<const SymbolRowMenu *>(widget);
                row->paint(
                    *painter, option->rect,
                    {bool(option->state & State_Selected), menu->pressedAction() == row->item()});
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    static const TrailingSymbolMenuItemView *rowFor(const QStyleOption *option,
                                                    const QWidget *widget)
    {
        const auto *menu = qobject_cast<const SymbolRowMenu *>(widget);
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        // Separators and other special items keep the desktop's drawing even though they also pass
        // through here.
        if (!menu || !item || item->menuItemType != QStyleOptionMenuItem::Normal)
            return nullptr;
        return menu->styledRow();
    }
};

} // namespace

SymbolRowMenu::SymbolRowMenu(const QString &title, QWidget *parent) : QMenu(title, parent)
{
    setStyle(SymbolRowStyle::shared());
}

void SymbolRowMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    // Assigned for ordinary actions too, where it becomes null; otherwise the row noted before
    // would be drawn in their place.
    m_styledRow = TrailingSymbolMenuItemView::of(action);
}

void SymbolRowMenu::setPressed(const QAction *action)
{
    if (assignIfChanged(m_pressed, action))
        update();
}

void SymbolRowMenu::mousePressEvent(QMouseEvent *event)
{
    // Null where no action lies under the pointer, which clears an earlier press.
    setPressed(actionAt(event->position().toPoint()));
    QMenu::mousePressEvent(event);
}

void SymbolRowMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the pressed row sends nothing; the menu's own handling decides.
    setPressed(nullptr);
    QMenu::mouseReleaseEvent(event);
}

void SymbolRowMenu::leaveEvent(QEvent *event)
{
    setPressed(nullptr);
    QMenu::leaveEvent(event);
}

void SymbolRowMenu::hideEvent(QHideEvent *event)
{
    // A menu can be shown again, and a press left over from closing would darken its row then.
    setPressed(nullptr);
    QMenu::hideEvent(event);
}
