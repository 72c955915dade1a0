#include "settings/about/AboutRowLink.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr int aboutRowPaddingX = 8;
constexpr int aboutRowPaddingY = 7;
constexpr int aboutRowSymbolBox = 18;
constexpr int aboutRowSpacing = 10;
constexpr int aboutRowChevron = 10;

} // namespace

AboutRowLink::AboutRowLink(const QString &title, const QString &symbol, QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol)
{
    setText(title);
    setAccessibleName(title);
    setFont(Fonts::system(12.5, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

QSize AboutRowLink::sizeHint() const
{
    return {200, fontMetrics().height() + 2 * aboutRowPaddingY};
}

void AboutRowLink::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void AboutRowLink::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void AboutRowLink::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    if (m_hovered) {
        QColor fill = primary;
        fill.setAlphaF(0.05f);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 7, 7);
        painter.fillPath(path, fill);
    }
    const QColor ink = m_hovered ? primary : secondary;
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
    const int titleWidth = std::max(0, chevronX - 8 - x);
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(QRect(x, 0, titleWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, titleWidth));
}
