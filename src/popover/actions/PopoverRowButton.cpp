/*
 * Measures and paints one row of the popover, symbol and title, in the look its kind calls for.
 * metricsOf() is the shared source of sizes: sizeHint() asks for room by it and paintEvent() lays
 * out by it, so a change there moves both. The setters store state and ask for a repaint;
 * foreground() works out the ink from that state when painting. A row's height is fixed by its
 * kind while its width is up to the layout, so paintEvent() fits the title to what it gets.
 */
#include "popover/actions/PopoverRowButton.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/buttons/MenuButtonPressStyle.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double toggleCorner = 7;

struct RowMetrics
{
    double symbolPoints;
    QSizeF symbolFrame;
    double titlePoints;
    double spacing;
    QFont::Weight weight;
    double minimumScale;
};

// `full` and `plain` share the last set. The phone symbol gets a gap of 4 where other compact rows
// have 6, which leaves its title 2 pixels more.
RowMetrics metricsOf(PopoverRowButton::Kind kind, const QString &symbol)
{
    switch (kind) {
    case PopoverRowButton::Kind::toggle:
        return {10.5, {13, 13}, 12, 6, QFont::Normal, 0.85};
    case PopoverRowButton::Kind::compact:
        return {11.5, {15, 16}, 12, symbol == QLatin1String("iphone") ? 4.0 : 6.0, QFont::Medium,
                0.9};
    case PopoverRowButton::Kind::full:
    case PopoverRowButton::Kind::plain:
        break;
    }
    return {12, {16, 17}, 13, 7, QFont::Medium, 0.9};
}

// The arrows sit low in their box; lifting them half a point lines them up with the text.
double symbolLift(const QString &symbol)
{
    return symbol == QLatin1String("square.and.arrow.down") ||
                   symbol == QLatin1String("square.and.arrow.up")
               ? 0.5
               : 0;
}

} // namespace

PopoverRowButton::PopoverRowButton(Kind kind, const QString &symbolName, const QString &title,
                                   Scheduler &scheduler, QWidget *parent)
    : QAbstractButton(parent), m_kind(kind), m_symbolName(symbolName),
      m_press(new MenuButtonPressStyle(*this, scheduler))
{
    setText(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PopoverRowButton::setOn(bool on)
{
    if (assignIfChanged(m_on, on))
        update();
}

void PopoverRowButton::setInk(Ink ink)
{
    m_ink = ink;
    update();
}

void PopoverRowButton::setAppearance(bool dark, const QColor &accentTint,
                                     const QColor &accentForeground)
{
    m_dark = dark;
    m_accentTint = accentTint;
    m_accentForeground = accentForeground;
    update();
}

// A toggle ignores setInk(): its ink follows its on or off state. For the other kinds `primary`
// comes from the palette, while `muted` goes by the dark flag from setAppearance().
QColor PopoverRowButton::foreground() const
{
    if (m_kind == Kind::toggle)
        return m_on ? m_accentForeground : PopoverSurfaces::mutedInk(m_dark);
    switch (m_ink) {
    case Ink::destructive:
        return QColor(255, 59, 48);
    case Ink::muted:
        return PopoverSurfaces::mutedInk(m_dark);
    case Ink::primary:
        break;
    }
    return palette().color(QPalette::WindowText);
}

QString PopoverRowButton::accessibleButtonValue() const
{
    if (m_kind != Kind::toggle)
        return {};
    return m_on ? QCoreApplication::translate("PopoverRowButton", "On")
                : QCoreApplication::translate("PopoverRowButton", "Off");
}

double PopoverRowButton::rowHeight() const
{
    switch (m_kind) {
    case Kind::toggle:
        return 28;
    case Kind::plain:
        return 36;
    case Kind::full:
    case Kind::compact:
        break;
    }
    return 33;
}

QSize PopoverRowButton::sizeHint() const
{
    const RowMetrics metrics = metricsOf(m_kind, m_symbolName);
    const QFont font = Fonts::system(metrics.titlePoints, metrics.weight);
    const int textWidth = QFontMetrics(font).horizontalAdvance(text());
    const double symbolWidth = m_symbolName.isEmpty() ? 0 : metrics.symbolFrame.width() + metrics.spacing;
    // A full row with a title 60 wide asks for 60 + 16 + 7 + 16 = 99: title, symbol frame, gap and
    // side room. paintEvent() sets aside 8 of that last 16, so at this width the title has 68 and
    // stays whole.
    return {int(std::ceil(textWidth + symbolWidth + 16)), int(rowHeight())};
}

// Zero width lets a layout squeeze the row below its hint; paintEvent() then shrinks or cuts the
// title.
QSize PopoverRowButton::minimumSizeHint() const
{
    return {0, int(rowHeight())};
}

void PopoverRowButton::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    m_press->apply(painter);

    if (m_kind == Kind::toggle && m_on) {
        QPainterPath shape;
        shape.addRoundedRect(bounds, toggleCorner, toggleCorner);
        QColor fill = m_accentTint;
        fill.setAlphaF(0.62);
        painter.fillPath(shape, fill);
        // Half of the 0.5 pen falls outside the line it follows, so the 0.25 inset below keeps the
        // whole stroke within the row.
        painter.setPen(QPen(QColor(255, 255, 255, 26), 0.5));
        painter.drawRoundedRect(bounds.adjusted(0.25, 0.25, -0.25, -0.25), toggleCorner,
                                toggleCorner);
    } else if (m_kind != Kind::plain) {
        // Painted for a toggle that is off and for the full and compact kinds; a plain row lets
        // its parent's background show.
        PopoverSurfaces::paintSectionCard(painter, bounds, toggleCorner, m_dark, std::nullopt);
    }

    const RowMetrics metrics = metricsOf(m_kind, m_symbolName);
    const bool hasSymbol = SymbolRegistry::contains(m_symbolName);
    const double symbolWidth = hasSymbol ? metrics.symbolFrame.width() + metrics.spacing : 0;
    const double available = std::max(0.0, bounds.width() - 8 - symbolWidth);
    // A title too long for its row shrinks a little before it is cut short.
    QFont font = Fonts::system(metrics.titlePoints, metrics.weight);
    // For `compact`, with a minimum scale of 0.9, a title 100 wide in 95 gets 12 * 0.95 = 11.4
    // points. In 80 the floor holds it at 10.8 points, about 90 wide, and elidedText() below has
    // to cut it.
    if (const double natural = QFontMetricsF(font).horizontalAdvance(text()); natural > available)
        font = Fonts::system(metrics.titlePoints * std::max(metrics.minimumScale, available / natural),
                             metrics.weight);
    const QFontMetricsF fontMetrics(font);
    const QString title = fontMetrics.elidedText(text(), Qt::ElideRight, available);
    const double contentWidth = symbolWidth + fontMetrics.horizontalAdvance(title);
    // Symbol and title are centred as one block, measured after any shrinking and cutting.
    double x = bounds.center().x() - contentWidth / 2;
    const QColor ink = foreground();
    if (hasSymbol) {
        const QSizeF frame = metrics.symbolFrame;
        // For `full` the side is 12 * 1.2 = 14.4 in a frame 16 wide, which leaves 0.8 on each
        // side. The title starts after the whole frame and the gap, not after the drawn box.
        const double side = std::min(frame.width(), metrics.symbolPoints * 1.2);
        const QRectF box(x + (frame.width() - side) / 2,
                         bounds.center().y() - side / 2 - symbolLift(m_symbolName), side, side);
        SymbolRegistry::draw(painter, m_symbolName, box, ink);
        x += symbolWidth;
    }
    painter.setFont(font);
    painter.setPen(ink);
    // The text box keeps its height, so raising its top moves the centred text up by the whole
    // 0.25.
    const double lift = m_kind == Kind::compact ? 0.25 : 0;
    painter.drawText(QRectF(x, bounds.top() - lift, bounds.right() - x, bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
}
