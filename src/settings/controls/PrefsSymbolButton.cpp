/*
 * Paints a fixed 24-point button by hand, with an optional stroked tile below a centred symbol.
 */
#include "settings/controls/PrefsSymbolButton.h"

#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>

PrefsSymbolButton::PrefsSymbolButton(QString symbol, Backing backing, QWidget *parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_backing(backing)
{
    setFixedSize(24, 24);
    setCursor(Qt::PointingHandCursor);
}

void PrefsSymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_backing == Backing::tile) {
        const bool dark = PrefsAppearance::isDark(*this);
        // The 0.5 stroke is centred on its path, so the 0.25 inset keeps it inside the widget.
        painter.setPen(QPen(PrefsPalette::controlStroke.resolved(dark), 0.5));
        painter.setBrush(PrefsPalette::controlFill.resolved(dark));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 7, 7);
    }
    // An 11-point box centred in the fixed 24: (24 - 11) / 2 = 6.5.
    SymbolRegistry::draw(painter, m_symbol, QRectF(6.5, 6.5, 11, 11),
                         palette().color(QPalette::PlaceholderText));
}
