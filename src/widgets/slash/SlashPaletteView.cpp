#include "widgets/slash/SlashPaletteView.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace {

constexpr int padding = 4;
constexpr int textInset = 12;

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

void SlashPaletteView::setRows(const QStringList &titles, int chosen)
{
    m_titles = titles;
    m_chosen = std::clamp(chosen, 0, std::max(0, int(titles.size()) - 1));
    // Keep the chosen row in view.
    if (m_chosen < m_firstShown)
        m_firstShown = m_chosen;
    if (m_chosen >= m_firstShown + shownRows)
        m_firstShown = m_chosen - shownRows + 1;
    m_firstShown = std::clamp(m_firstShown, 0, std::max(0, int(titles.size()) - shownRows));
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &title : titles)
        widest = std::max(widest, metrics.horizontalAdvance(title));
    setFixedSize(std::clamp(widest + 2 * textInset + 2 * padding, minimumWidth, maximumWidth),
                 heightFor(titles.size()));
    update();
}

void SlashPaletteView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int last = std::min(int(m_titles.size()), m_firstShown + shownRows);
    for (int i = m_firstShown; i < last; ++i) {
        const QRect row(padding, padding + (i - m_firstShown) * rowHeight,
                        width() - 2 * padding, rowHeight);
        if (i == m_chosen)
            painter.fillRect(row, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(i == m_chosen ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(row.adjusted(textInset, 0, -textInset, 0),
                         Qt::AlignVCenter | Qt::AlignLeft, m_titles.at(i));
    }
}

int SlashPaletteView::rowAt(const QPointF &point) const
{
    const int index = m_firstShown + (int(point.y()) - padding) / rowHeight;
    return index >= 0 && index < m_titles.size() ? index : -1;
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
