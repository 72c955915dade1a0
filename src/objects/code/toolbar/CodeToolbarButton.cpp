/*
 * Draws a toolbar button from a pill description: a rounded frame with a run of symbol and text
 * parts centred in it. Size and painting share the same part widths and fonts, so what sizeHint
 * reserves is what paintEvent fills. Hover, active state and symbol changes just store a value and
 * ask for a repaint, and the colours are worked out on the next paint.
 */
#include "objects/code/toolbar/CodeToolbarButton.h"

#include "objects/code/toolbar/CodeToolbarPalette.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

CodeToolbarButton::CodeToolbarButton(CodeToolbarPill pill, const QString &title, QWidget *parent)
    : QAbstractButton(parent), m_pill(std::move(pill))
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Asking for the symbol already shown returns without a repaint, and a pill that has no symbol
// part is left as it is.
void CodeToolbarButton::setSymbol(CodeToolbarSymbol symbol)
{
    for (CodeToolbarPillPart &part : m_pill.parts) {
        if (part.symbol) {
            if (*part.symbol == symbol)
                return;
            part.symbol = symbol;
            update();
            return;
        }
    }
}

std::optional<CodeToolbarSymbol> CodeToolbarButton::symbol() const
{
    for (const CodeToolbarPillPart &part : m_pill.parts) {
        if (part.symbol)
            return part.symbol;
    }
    return std::nullopt;
}

void CodeToolbarButton::setLabel(const QString &label)
{
    setAccessibleName(label);
    setToolTip(label);
}

// The reads-selected flag is consulted here and not in its setter, so set it before the first
// call. Checkable has to come before checked, because Qt ignores setChecked on a button that is
// not checkable.
void CodeToolbarButton::setActive(bool active)
{
    m_active = active;
    if (m_activeReadsSelected) {
        setCheckable(true);
        setChecked(active);
    }
    update();
}

bool CodeToolbarButton::isLit() const
{
    return m_pill.litOnHover ? m_hovered : isActive();
}

QFont CodeToolbarButton::partFont(const CodeToolbarPillPart &part) const
{
    QFont font = this->font();
    font.setPointSizeF(part.points);
    font.setWeight(part.weight);
    return font;
}

double CodeToolbarButton::partWidth(const CodeToolbarPillPart &part) const
{
    if (part.symbol)
        return part.points;
    if (part.width)
        return *part.width;
    return QFontMetricsF(partFont(part)).horizontalAdvance(text());
}

QSize CodeToolbarButton::sizeHint() const
{
    if (m_pill.side)
        return QSize(int(*m_pill.side), int(*m_pill.side));
    // With an inset of 8, a gap of 4 and parts 16 and 30 wide, this gives 16 + 16 + 4 + 30 = 66.
    // Gaps go between parts only.
    double width = 2 * m_pill.inset;
    for (qsizetype index = 0; index < m_pill.parts.size(); ++index)
        width += partWidth(m_pill.parts[index]) + (index > 0 ? m_pill.gap : 0);
    return QSize(int(std::ceil(width)), int(m_pill.height));
}

void CodeToolbarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool filled = m_pill.activeFill && isActive();
    // The half-pixel inset keeps the one-pixel outline, which is centred on its path, inside the
    // widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(CodeToolbarPalette::border(palette(), filled), 1));
    painter.setBrush(CodeToolbarPalette::fill(palette(), filled));
    painter.drawRoundedRect(frame, m_pill.radius, m_pill.radius);

    // Starting at minus one gap cancels the gap added after the last part. Parts of 16 and 30 with
    // a gap of 4 come to 50, so in a 66-wide button they start at 8.
    double content = -m_pill.gap;
    for (const CodeToolbarPillPart &part : m_pill.parts)
        content += partWidth(part) + m_pill.gap;
    double x = (width() - content) / 2;
    const bool lit = isLit() && isEnabled();
    for (const CodeToolbarPillPart &part : m_pill.parts) {
        const double partWide = partWidth(part);
        const QColor color =
            CodeToolbarPalette::primaryText(palette(), lit ? part.opacity : part.dimOpacity);
        if (part.symbol) {
            const QRectF box(x, (height() - part.points) / 2, part.points, part.points);
            CodeToolbarGlyphs::draw(painter, *part.symbol, box, color);
        } else {
            const QFont font = partFont(part);
            painter.setFont(font);
            painter.setPen(color);
            const QString shown =
                QFontMetricsF(font).elidedText(text(), Qt::ElideRight, partWide);
            painter.drawText(QRectF(x, 0, partWide, height()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        }
        x += partWide + m_pill.gap;
    }
}

void CodeToolbarButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CodeToolbarButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
