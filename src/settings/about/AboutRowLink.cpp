/*
 * Paints a clickable row by hand: highlight, symbol, chevron, then the title in the space left
 * between them. One hover amount from 0 to 1 drives both the highlight's opacity and the ink, so
 * they fade in step. Clicks and the text itself come from QAbstractButton.
 */
#include "settings/about/AboutRowLink.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/buttons/HoverFade.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtCore/QEasingCurve>
#include <QtGui/QIcon>
#include <QtGui/QPainter>

namespace {

constexpr int aboutRowPaddingX = 8;
constexpr int aboutRowPaddingY = 7;
constexpr int aboutRowSymbolBox = 18;
constexpr int aboutRowSpacing = 10;
constexpr int aboutRowChevron = 10;
constexpr double aboutRowHoverSeconds = 0.12;

} // namespace

AboutRowLink::AboutRowLink(const QString &title, const QString &symbol, Scheduler &scheduler,
                           QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol),
      m_hover(new HoverFade(*this, scheduler, aboutRowHoverSeconds, QEasingCurve::InOutQuad))
{
    setText(title);
    setAccessibleName(title);
    setFont(Fonts::system(12.5, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

QSize AboutRowLink::sizeHint() const
{
    // The height follows the font, with 7 above and below; the width is only a hint, since
    // painting measures from the real width.
    return {200, fontMetrics().height() + 2 * aboutRowPaddingY};
}

double AboutRowLink::hoverAmount() const
{
    return m_hover->amount();
}

void AboutRowLink::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    const double hover = m_hover->amount();
    if (hover > 0) {
        QColor fill = primary;
        // The highlight peaks at 5 % opacity; half way through the fade it is 2.5 %.
        fill.setAlphaF(float(0.05 * hover));
        RoundedFillStamp::fillSmooth(painter, QRectF(rect()), 7, fill);
    }
    const QColor ink = ColorMixing::mixed(secondary, primary, hover);
    const int middle = height() / 2;
    int x = aboutRowPaddingX;
    SymbolRegistry::icon(m_symbol, ink, 14).paint(
        &painter, QRect(x, middle - aboutRowSymbolBox / 2, aboutRowSymbolBox, aboutRowSymbolBox));
    x += aboutRowSymbolBox + aboutRowSpacing;
    const int chevronX = width() - aboutRowPaddingX - aboutRowChevron;
    QColor tertiary = secondary;
    tertiary.setAlphaF(tertiary.alphaF() * 0.7f);
    SymbolRegistry::icon(QStringLiteral("chevron.right"), tertiary, aboutRowChevron)
        .paint(&painter, QRect(chevronX, middle - aboutRowChevron / 2, aboutRowChevron,
                               aboutRowChevron));
    // At a width of 200 the chevron starts at 182 and the title at 36, which leaves 182 - 8 - 36 =
    // 138. In a very narrow row the sum would go negative, so it stops at 0.
    const int titleWidth = std::max(0, chevronX - 8 - x);
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(QRect(x, 0, titleWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, titleWidth));
}
