#include "widgets/slash/SlashPaletteView.h"

#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace {

constexpr int padding = 4;
// Row content: inset, symbol frame, gap, title, room before the right edge.
constexpr int rowInset = 9;
constexpr int iconFrame = 18;
constexpr int rowGap = 9;
constexpr int trailingRoom = 6;
constexpr double rowRadius = 7;
constexpr double iconPoints = 13;
constexpr double chosenWashOpacity = 0.18;

} // namespace

SlashPaletteView::SlashPaletteView(QWidget *noteWindow)
    : QWidget(noteWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("slash-palette"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

int SlashPaletteView::heightFor(qsizetype rows)
{
    return rowHeight * int(std::min<qsizetype>(rows, shownRows)) + 2 * padding;
}

void SlashPaletteView::setRows(const QList<Row> &rows, int chosen)
{
    m_rows = rows;
    m_chosen = std::clamp(chosen, 0, std::max(0, int(rows.size()) - 1));
    // Keep the chosen row in view.
    if (m_chosen < m_firstShown)
        m_firstShown = m_chosen;
    if (m_chosen >= m_firstShown + shownRows)
        m_firstShown = m_chosen - shownRows + 1;
    m_firstShown = std::clamp(m_firstShown, 0, std::max(0, int(rows.size()) - shownRows));
    // Sized for the chosen look, the wider one, so the palette keeps its width as keys move.
    const QFontMetrics metrics(titleFont(true));
    const QFontMetrics hints(hintFont());
    int widest = 0;
    for (const Row &row : rows)
        widest = std::max(widest, metrics.horizontalAdvance(row.title) +
                                      hints.horizontalAdvance(row.hint));
    const int chrome = 2 * padding + 2 * rowInset + iconFrame + rowGap + trailingRoom;
    setFixedSize(std::clamp(widest + chrome, minimumWidth, maximumWidth), heightFor(rows.size()));
    update();
}

QFont SlashPaletteView::titleFont(bool chosen) const
{
    QFont title = font();
    title.setPointSizeF(13);
    title.setWeight(chosen ? QFont::Medium : QFont::Normal);
    return title;
}

QFont SlashPaletteView::hintFont() const
{
    QFont hint = font();
    hint.setFamily(QStringLiteral("monospace"));
    hint.setStyleHint(QFont::Monospace);
    hint.setPointSizeF(11);
    return hint;
}

void SlashPaletteView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QColor accent = palette().color(QPalette::Highlight);
    QColor wash = accent;
    wash.setAlphaF(chosenWashOpacity);
    const QColor primary = palette().color(QPalette::Text);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    QColor tertiary = primary;
    tertiary.setAlphaF(0.3f);
    const int last = std::min(int(m_rows.size()), m_firstShown + shownRows);
    for (int i = m_firstShown; i < last; ++i) {
        const bool chosen = i == m_chosen;
        const QRect row(padding, padding + (i - m_firstShown) * rowHeight,
                        width() - 2 * padding, rowHeight);
        if (chosen)
            painter.fillPath(continuousRoundedRect(QRectF(row), rowRadius), wash);
        const QRectF icon(row.left() + rowInset, row.center().y() + 0.5 - iconFrame / 2.0,
                          iconFrame, iconFrame);
        const double side = iconPoints * 1.1;
        SymbolRegistry::draw(painter, m_rows.at(i).icon,
                             QRectF(icon.center() - QPointF(side, side) / 2, QSizeF(side, side)),
                             chosen ? accent : secondary);
        painter.setFont(hintFont());
        const QString hint = m_rows.at(i).hint;
        const int hintWidth = hint.isEmpty() ? 0 : painter.fontMetrics().horizontalAdvance(hint);
        const QRect hintBox(row.right() - rowInset - hintWidth, row.top(), hintWidth, row.height());
        painter.setPen(tertiary);
        painter.drawText(hintBox, Qt::AlignVCenter | Qt::AlignRight, hint);
        const QRect title(int(icon.right()) + rowGap, row.top(),
                          hintBox.left() - trailingRoom - int(icon.right()) - rowGap,
                          row.height());
        painter.setFont(titleFont(chosen));
        painter.setPen(primary);
        painter.drawText(title, Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(m_rows.at(i).title, Qt::ElideRight,
                                                          title.width()));
    }
}

int SlashPaletteView::rowAt(const QPointF &point) const
{
    const int index = m_firstShown + (int(point.y()) - padding) / rowHeight;
    return index >= 0 && index < m_rows.size() ? index : -1;
}

void SlashPaletteView::mousePressEvent(QMouseEvent *event)
{
    const int index = rowAt(event->position());
    if (onRow && index >= 0)
        onRow(index);
}

void SlashPaletteView::mouseMoveEvent(QMouseEvent *event)
{
    const int index = rowAt(event->position());
    if (onHover && index >= 0)
        onHover(index, event->globalPosition().toPoint());
}
