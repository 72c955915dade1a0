#include "widgets/suggest/ReminderSuggestGhostView.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace {

constexpr double returnAlpha = 0.26;

} // namespace

QList<ReminderSuggestGhostView::Run> ReminderSuggestGhostView::ghostRenderText(const QString &label,
                                                                            bool repeats)
{
    QString body = QStringLiteral("  ⏰ ") + label;
    if (repeats)
        body += QStringLiteral(" ↻");
    return {{body, 0.4}, {QStringLiteral("  ↩"), returnAlpha}};
}

QSize ReminderSuggestGhostView::measure(const QList<Run> &runs, const QFont &font)
{
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const Run &run : runs)
        width += metrics.horizontalAdvance(run.text);
    return QSize(int(std::ceil(width)), int(std::ceil(metrics.height())));
}

ReminderSuggestGhostView::ReminderSuggestGhostView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("reminder-suggestion-ghost"));
    setCursor(Qt::PointingHandCursor);
    hide();
}

void ReminderSuggestGhostView::configure(const QString &label, bool repeats, const QFont &font,
                                         const QColor &colour, const QString &accessibleValue)
{
    m_runs = ghostRenderText(label, repeats);
    m_font = font;
    m_colour = colour;
    m_measured = measure(m_runs, font);
    setAccessibleName(accessibleValue);
    resize(m_measured);
    updateGeometry();
    update();
}

QString ReminderSuggestGhostView::renderedText() const
{
    QString text;
    for (const Run &run : m_runs)
        text += run.text;
    return text;
}

void ReminderSuggestGhostView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font);
    double x = 0;
    for (const Run &run : m_runs) {
        QColor colour = m_colour;
        colour.setAlphaF(float(colour.alphaF() * run.alpha));
        painter.setPen(colour);
        painter.drawText(QPointF(x, metrics.ascent()), run.text);
        x += metrics.horizontalAdvance(run.text);
    }
}

void ReminderSuggestGhostView::mousePressEvent(QMouseEvent *event)
{
    if (onClick && event->button() == Qt::LeftButton) {
        event->accept();
        const auto click = onClick;
        click();
        return;
    }
    QWidget::mousePressEvent(event);
}
