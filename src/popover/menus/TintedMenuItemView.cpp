/*
 * Draws one menu row and turns a left click on it into a delayed action. Hover and press flags
 * choose the fill and the text colour, and changing either requests a repaint. A valid release
 * starts a timer; when it fires, the menu is closed, the press is cleared and the action is posted
 * for a later turn. The row and its menu may be destroyed along the way, so the timer works with
 * guarded pointers and its own copy of the action.
 */
#include "popover/menus/TintedMenuItemView.h"

#include "model/popover/PopoverMenuMetrics.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <cmath>

namespace Metrics = PopoverMenuMetrics;

TintedMenuItemView::TintedMenuItemView(const QString &title, const QString &symbolName,
                                       const QColor &tint, std::function<void()> action,
                                       Scheduler &scheduler, QWidget *parent)
    : QWidget(parent),
      m_title(title),
      m_symbolName(symbolName),
      m_tint(tint),
      m_action(std::move(action)),
      m_scheduler(scheduler)
{
    // The font has to be set before sizeHint() is called below, because the natural width is
    // measured with it.
    setFont(QApplication::font("QMenu"));
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setAccessibleName(title);
    resize(sizeHint());
}

QColor TintedMenuItemView::foreground() const
{
    // A highlighted row needs ink that contrasts with the tint; a plain one sits on the menu
    // background and uses the palette's text colour.
    if (m_hovering || m_pressed)
        return Metrics::contrastingForeground(Rgb::fromQColor(m_tint)).toQColor();
    return palette().color(QPalette::WindowText);
}

double TintedMenuItemView::naturalWidth() const
{
    return Metrics::naturalWidth(fontMetrics().horizontalAdvance(m_title), hasImage());
}

void TintedMenuItemView::setExplicitWidth(double width)
{
    // An unchanged width stops here, so setting the same width again causes no new layout or
    // repaint.
    if (!assignIfChanged(m_explicitWidth, width))
        return;
    updateGeometry();
    update();
}

QSize TintedMenuItemView::sizeHint() const
{
    // Rounded up so that a fractional width does not cut off the title: 120.2 becomes 121.
    return {int(std::ceil(Metrics::itemWidth(naturalWidth(), m_explicitWidth))),
            int(Metrics::rowHeight)};
}

void TintedMenuItemView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovering(true);
}

void TintedMenuItemView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovering(false);
    // A press does not survive the pointer leaving, so a release that follows fails the m_pressed
    // check and runs nothing.
    setPressed(false);
}

void TintedMenuItemView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setPressed(true);
    // The pressed look shows before the button comes up.
    repaint();
}

void TintedMenuItemView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Both conditions are needed: a release without a press on this row must not choose it, and
    // neither must a press that is released outside its bounds.
    if (!m_pressed || !rect().contains(event->position().toPoint())) {
        setPressed(false);
        return;
    }
    QPointer<QMenu> menu;
    // Walks up the parents to the nearest QMenu. The pointer stays null when the row is used
    // outside a menu, and the click then runs the action without closing anything.
    for (QWidget *ancestor = parentWidget(); ancestor && !menu; ancestor = ancestor->parentWidget())
        menu = qobject_cast<QMenu *>(ancestor);
    QPointer<TintedMenuItemView> view(this);
    Scheduler &scheduler = m_scheduler;
    const auto delay = Clock::seconds(Metrics::clickDelaySeconds);
    // The application is the context object, so the timer still fires if the row is deleted during
    // the delay. The scheduler is captured by reference and must outlive it.
    scheduler.schedule(delay, QCoreApplication::instance(),
                       [menu, view, action = m_action, &scheduler] {
                           if (menu)
                               menu->close();
                           // Checked only after the close, which can lead to the row's deletion. A
                           // row that survives goes back to its unpressed look.
                           if (view)
                               view->setPressed(false);
                           // Posted rather than called, so the action does not run inside the turn
                           // that closes the menu.
                           scheduler.post(QCoreApplication::instance(), action);
                       });
}

void TintedMenuItemView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_hovering || m_pressed) {
        const Rgb tint = Rgb::fromQColor(m_tint);
        // Pressed wins over hover, since both flags are normally set during a click.
        const Rgb fill = m_pressed ? Metrics::pressedFill(tint) : Metrics::hoverFill(tint);
        QPainterPath shape;
        const double inset = Metrics::highlightInset;
        shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                             Metrics::highlightRadius, Metrics::highlightRadius);
        painter.fillPath(shape, fill.toQColor());
    }
    const QColor ink = foreground();
    if (hasImage()) {
        const double side = Metrics::imageSide;
        SymbolRegistry::draw(painter, m_symbolName,
                             QRectF(Metrics::sideInset, (height() - side) / 2, side, side), ink);
    }
    const double x = Metrics::labelX(hasImage());
    painter.setPen(ink);
    // The label gets what is left between its start and the right inset. In a very narrow row that
    // would be negative, so it is held at zero.
    painter.drawText(QRectF(x, 0, std::max(0.0, width() - x - Metrics::sideInset), height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
}

void TintedMenuItemView::setHovering(bool hovering)
{
    // exchange() stores the new value and returns the old one, so a repaint is requested only when
    // they differ.
    if (std::exchange(m_hovering, hovering) != hovering)
        update();
}

void TintedMenuItemView::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        update();
}
