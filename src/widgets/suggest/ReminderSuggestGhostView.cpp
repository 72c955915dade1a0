/*
 * Draws the faint suggestion after a typed line and turns a press on it into a call. configure
 * builds a list of runs, each a text or a symbol, and measures it; paintEvent walks the same list
 * with the same advance function, so the drawing takes up the measured width. The widget is larger
 * than its label by its contents margins, which is why drawing and placing go through
 * contentsRect. It starts hidden, and configure does not show it.
 */
#include "widgets/suggest/ReminderSuggestGhostView.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace {

constexpr double ghostAlpha = 0.4;
constexpr double returnAlpha = 0.26;
constexpr double symbolScale = 0.72;
constexpr int clickMarginX = 5;
constexpr int clickMarginY = 3;

// The note's formats give sizes in points, and its text is laid out one point to a pixel
// (PointPaintDevice): the ghost is sized the same way. Every attribute is then set, or a
// painter would fill those a format leaves unset (its size often) from this widget's own font
// and draw other than what was measured.
QFont laidOutFont(QFont font)
{
    // Qt reports a pixel size of -1 for a font sized in points, which symbolSide would turn into a
    // negative side.
    if (font.pixelSize() <= 0)
        Fonts::setPoints(font, font.pointSizeF());
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

double symbolSide(const QFont &laidOut)
{
    return laidOut.pixelSize() * symbolScale;
}

// A symbol advances by exactly its side, 10.8 for a 15 pixel font; the gaps around it come from
// the runs of spaces.
double advance(const ReminderSuggestGhostView::Run &run, const QFont &font,
               const QFontMetricsF &metrics)
{
    return run.symbol.isEmpty() ? metrics.horizontalAdvance(run.text) : symbolSide(font);
}

} // namespace

QList<ReminderSuggestGhostView::Run> ReminderSuggestGhostView::ghostRenderText(const QString &label,
                                                                            bool repeats)
{
    QList<Run> runs{{QStringLiteral("  "), {}, ghostAlpha},
                    {{}, QStringLiteral("alarm"), ghostAlpha},
                    {QStringLiteral(" ") + label, {}, ghostAlpha}};
    if (repeats)
        runs << Run{QStringLiteral(" "), {}, ghostAlpha} << Run{{}, QStringLiteral("repeat"), ghostAlpha};
    runs << Run{QStringLiteral("  "), {}, returnAlpha} << Run{{}, QStringLiteral("return"), returnAlpha};
    return runs;
}

QSize ReminderSuggestGhostView::measure(const QList<Run> &runs, const QFont &font)
{
    const QFont laidOut = laidOutFont(font);
    const QFontMetricsF metrics(laidOut);
    double width = 0;
    for (const Run &run : runs)
        width += advance(run, laidOut, metrics);
    return QSize(int(std::ceil(width)), int(std::ceil(metrics.height())));
}

ReminderSuggestGhostView::ReminderSuggestGhostView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("reminder-suggestion-ghost"));
    setCursor(Qt::PointingHandCursor);
    setContentsMargins(clickMarginX, clickMarginY, clickMarginX, clickMarginY);
    hide();
}

void ReminderSuggestGhostView::configure(const QString &label, bool repeats, const QFont &font,
                                         const QColor &colour, const QString &accessibleValue)
{
    m_runs = ghostRenderText(label, repeats);
    m_font = laidOutFont(font);
    m_colour = colour;
    // Takes the font as passed in, since measure lays it out itself.
    m_measured = measure(m_runs, font);
    setAccessibleName(accessibleValue);
    // A label of 84 by 18 makes a widget of 94 by 24, with 5 added left and right and 3 above and
    // below.
    resize(m_measured.grownBy(contentsMargins()));
    updateGeometry();
    update();
}

void ReminderSuggestGhostView::placeLabelAt(QPoint topLeft)
{
    // The label starts at (5, 3) inside the widget, so placing it at (100, 40) moves the widget to
    // (95, 37).
    move(topLeft - contentsRect().topLeft());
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
    painter.translate(contentsRect().topLeft());
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font);
    double x = 0;
    for (const Run &run : m_runs) {
        QColor colour = m_colour;
        // The run's alpha scales the colour's own: a colour at 0.5 in a run of 0.4 is drawn at
        // 0.2.
        colour.setAlphaF(float(colour.alphaF() * run.alpha));
        if (run.symbol.isEmpty()) {
            painter.setPen(colour);
            painter.drawText(QPointF(x, metrics.ascent()), run.text);
        } else {
            const double side = symbolSide(m_font);
            // Measured from the top of the line: with an ascent of 14 and capitals 10 high the
            // middle is at 9, and a symbol of 10.8 reaches from 3.6 to 14.4.
            const double capMiddle = metrics.ascent() - metrics.capHeight() / 2;
            SymbolRegistry::draw(painter, run.symbol, QRectF(x, capMiddle - side / 2, side, side),
                                 colour);
        }
        x += advance(run, m_font, metrics);
    }
}

void ReminderSuggestGhostView::mousePressEvent(QMouseEvent *event)
{
    if (onClick && event->button() == Qt::LeftButton) {
        event->accept();
        // The action may replace onClick or delete this view; the local copy stays alive until the
        // call returns, and no member is used after it.
        const auto click = onClick;
        click();
        return;
    }
    // QWidget ignores the press, so without an action, or with another button, it goes on to the
    // parent.
    QWidget::mousePressEvent(event);
}
