/*
 * Paints one theme as a clickable row with a colour circle, a name, a check mark when selected and
 * a hide button under the pointer. The row keeps its selected, dark and hover flags, and the
 * setters act only when a value changes. Enter, leave and setSuppressHover() meet in showHover(),
 * which shows or hides the button and repaints. The row's own click comes from QAbstractButton,
 * while the hide button's click is passed on as hideRequested() with the theme; neither changes
 * the row's selection here.
 */
#include "widgets/color/ThemePickerRow.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/color/ChooserInks.h"
#include "widgets/color/SwatchPaint.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QPainter>

namespace {

constexpr int rowHeight = 30;
constexpr int swatchSide = 18;
constexpr int leading = 10;
// Kept free at the right even while the hide button is hidden, so the name does not move on hover.
// The button starts 32 points from the edge, which leaves 6 between it and the name or check mark.
constexpr int trailing = 10 + 28;

// The red badge that hides its theme; it takes clicks only inside its circle.
class HideThemeButton final : public QAbstractButton
{
public:
    explicit HideThemeButton(QWidget *parent) : QAbstractButton(parent)
    {
        setFixedSize(24, 24);
        setCursor(Qt::PointingHandCursor);
        setToolTip(ThemePickerRow::tr("Hide this theme"));
        setAccessibleName(ThemePickerRow::tr("Hide this theme"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(QRectF(rect()).center() - QPointF(6.5, 6.5), QSizeF(13, 13));
        SymbolRegistry::draw(painter, u"minus.circle.fill", box,
                             QColor::fromRgbF(1, 0.23f, 0.19f, 0.85f));
    }
    bool hitButton(const QPoint &position) const override
    {
        // Compares squared distances, so no root is needed. The clickable circle fills the
        // 24-point button and is wider than the 13-point symbol drawn in it.
        const QPointF offset = QPointF(position) - QRectF(rect()).center();
        return offset.x() * offset.x() + offset.y() * offset.y() <= 12 * 12;
    }
};

} // namespace

ThemePickerRow::ThemePickerRow(StickyColor theme, QWidget *parent)
    : QAbstractButton(parent), m_theme(theme), m_hide(new HideThemeButton(this))
{
    setAttribute(Qt::WA_Hover);
    setAccessibleName(StickyPalette::displayName(theme));
    m_hide->hide();
    connect(m_hide, &QAbstractButton::clicked, this, [this] { Q_EMIT hideRequested(m_theme); });
}

QSize ThemePickerRow::sizeHint() const
{
    return {240, rowHeight};
}

void ThemePickerRow::setSelected(bool selected)
{
    // std::exchange() stores the new value and returns the old one, so the repaint is requested
    // only for a real change.
    if (std::exchange(m_selected, selected) != selected)
        update();
}

void ThemePickerRow::setSuppressHover(bool suppress)
{
    // m_hovered keeps following the pointer while hover is suppressed, so lifting the suppression
    // brings the highlight back if the pointer is still over the row.
    if (std::exchange(m_suppressHover, suppress) != suppress)
        showHover();
}

void ThemePickerRow::setDark(bool dark)
{
    if (std::exchange(m_dark, dark) != dark)
        update();
}

void ThemePickerRow::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    showHover();
    QAbstractButton::enterEvent(event);
}

void ThemePickerRow::leaveEvent(QEvent *event)
{
    // Moving onto the hide button does not lead here, because it is a child of the row; otherwise
    // it would vanish under the pointer.
    m_hovered = false;
    showHover();
    QAbstractButton::leaveEvent(event);
}

void ThemePickerRow::showHover()
{
    // Hidden, the button can be neither clicked nor reached by accessibility focus.
    m_hide->setVisible(m_hovered && !m_suppressHover);
    update();
}

void ThemePickerRow::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    // In a row of 240 by 30 the button sits at (208, 3).
    m_hide->move(width() - 8 - m_hide->width(), (height() - m_hide->height()) / 2);
}

void ThemePickerRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = ChooserInks::strong(m_dark);
    // The same condition as in showHover(), so the highlight and the hide button appear together.
    if (m_hovered && !m_suppressHover) {
        QColor highlight = primary;
        highlight.setAlphaF(0.06f);
        RoundedFillStamp::fillSmooth(painter, QRectF(rect()).adjusted(4, 0, -4, 0), 6, highlight);
    }

    const QRectF swatch(leading, (height() - swatchSide) / 2.0, swatchSide, swatchSide);
    const std::optional<QStringList> palette = StickyPalette::rainbowTextHexes(m_theme);
    // A missing or empty list falls back to the theme's top colour, since a gradient built from no
    // colours would have no stops of its own.
    if (palette && !palette->isEmpty()) {
        painter.setBrush(SwatchPaint::closedGradient(swatch.center(), *palette));
    } else {
        painter.setBrush(SwatchPaint::color(StickyPalette::topHex(m_theme)));
    }
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(swatch);
    painter.setPen(QPen(SwatchPaint::color(StickyPalette::accentHex(m_theme)), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the 1.5-point pen, so the outline stays within the 18-point circle.
    painter.drawEllipse(swatch.adjusted(0.75, 0.75, -0.75, -0.75));

    // At a width of 240 the name runs from 37 to 202. When selected, the check mark takes 191 to
    // 202 and the name ends at 182.
    const double nameLeft = swatch.right() + 9;
    double nameRight = width() - trailing;
    if (m_selected) {
        const QRectF check(nameRight - 11, (height() - 11) / 2.0, 11, 11);
        SymbolRegistry::draw(painter, u"checkmark", check, ChooserInks::muted(m_dark));
        nameRight = check.left() - 9;
    }
    painter.setFont(Fonts::system(12, QFont::Medium));
    painter.setPen(primary);
    // A very narrow row would give a negative width; it is held at 0 before the name is shortened
    // to fit.
    const QRectF nameBox(nameLeft, 0, std::max(0.0, nameRight - nameLeft), height());
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(StickyPalette::displayName(m_theme),
                                                      Qt::ElideRight, int(nameBox.width())));
}
