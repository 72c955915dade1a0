/*
 * Paints the sidebar's colour solid beside the title, then lets one band over the sidebar and one
 * over the content fade out downward, and draws the hairline last. The setters only store the
 * inset and the appearance and ask for a repaint when the value differs. Painting works out its
 * rects afresh from the current width and inset, so a resize needs no bookkeeping here.
 */
#include "library/window/LibraryToolbarBackdrop.h"

#include "library/sidebar/SidebarColors.h"
#include "library/window/LibraryChromeBackdrop.h"
#include "model/values/AssignIfChanged.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace {

// `color` down the rect, opaque to the fade's start and gone at its bottom.
void toolbarBackdropFill(QPainter &painter, const QRectF &rect, const QColor &color)
{
    if (rect.isEmpty() || color.alpha() == 0)
        return;
    // The gradient ends in the same colour with alpha 0, so only the opacity changes on the way
    // down, not the hue.
    QColor clear = color;
    clear.setAlpha(0);
    QLinearGradient fade(rect.topLeft(), rect.bottomLeft());
    fade.setColorAt(0, color);
    fade.setColorAt(LibraryChromeBackdrop::fadeStart, color);
    fade.setColorAt(1, clear);
    painter.fillRect(rect, fade);
}

} // namespace

LibraryToolbarBackdrop::LibraryToolbarBackdrop(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("library-toolbar-backdrop"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LibraryToolbarBackdrop::setInset(double inset)
{
    if (assignIfChanged(m_inset, inset))
        update();
}

void LibraryToolbarBackdrop::setDark(bool isDark)
{
    if (assignIfChanged(m_isDark, isDark))
        update();
}

void LibraryToolbarBackdrop::paintEvent(QPaintEvent *)
{
    namespace Backdrop = LibraryChromeBackdrop;
    QPainter painter(this);
    const Backdrop::Bands bands = Backdrop::bands(width(), m_inset);
    const QColor sidebar = SidebarColors::sidebarMaterial(m_isDark);
    const QColor darkening = Backdrop::sidebarDarkening(m_isDark);

    // The sidebar under the title bar, as the sidebar itself is drawn.
    const QRectF underTitle(0, 0, Backdrop::sidebarWidth, m_inset);
    // The darkening goes over the material, and the fading band below repeats the pair in the same
    // order, so both parts of the sidebar are tinted alike.
    painter.fillRect(underTitle, sidebar);
    painter.fillRect(underTitle, darkening);

    toolbarBackdropFill(painter, bands.sidebar.toQRectF(), sidebar);
    toolbarBackdropFill(painter, bands.sidebar.toQRectF(), darkening);
    toolbarBackdropFill(painter, bands.content.toQRectF(), palette().color(QPalette::Window));
    // Drawn after the bands, which would otherwise tint the line.
    painter.fillRect(bands.hairline.toQRectF(), Backdrop::hairlineColor(m_isDark));
}
