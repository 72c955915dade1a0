/*
 * Holds the last title info and sizes, has `LibraryTitlebarRenderer` turn them into text runs and
 * a glyph, and paints the result. New info or sizes reach `renderLastInfo` only when they differ
 * from the stored ones, while appearance, palette and style events go there directly. Painting
 * reads the stored rendering and layout, never the info, so a change shows only after a new
 * render. Mouse events pass through `m_dragPress`, whose answer on release decides whether the
 * title was clicked.
 */
#include "library/window/LibraryTitlebarLabel.h"

#include "library/list/LibraryListTextStyles.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>

LibraryTitlebarLabel::LibraryTitlebarLabel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MirvoLibraryTitlebarLabel"));
    setAttribute(Qt::WA_TranslucentBackground);
}

LibraryTitlebarLabel::~LibraryTitlebarLabel() = default;

void LibraryTitlebarLabel::showTitlebarInfo(const LibraryTitlebarInfo &info)
{
    if (assignIfChanged(m_lastInfo, info))
        renderLastInfo();
}

void LibraryTitlebarLabel::applyLayout(const LibraryTitlebarLayout &layout)
{
    if (assignIfChanged(m_layout, layout))
        renderLastInfo();
}

void LibraryTitlebarLabel::renderLastInfo()
{
    // Sizes or an appearance change may arrive before the first title; the sizes are kept and used
    // once there is one.
    if (!m_lastInfo)
        return;
    m_rendering = LibraryTitlebarRenderer::render(*m_lastInfo, m_layout, devicePixelRatioF());
    setAccessibleName(m_lastInfo->section);
    update();
    // Emitted last, so a slot that reads `rendering()` gets the new runs and glyph.
    Q_EMIT rendered();
}

bool LibraryTitlebarLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange)
        renderLastInfo();
    return QWidget::event(event);
}

void LibraryTitlebarLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        renderLastInfo();
}

void LibraryTitlebarLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintGlyph(painter);
    paintTitle(painter);
}

void LibraryTitlebarLabel::paintGlyph(QPainter &painter)
{
    LibraryTitlebarGlyph &glyph = m_rendering.glyph;
    const double slot = m_layout.glyphSize;
    // Centred vertically: a slot of 24 in a label 40 high starts at y = 8.
    const QRectF slotRect(0, (height() - slot) / 2, slot, slot);
    switch (glyph.kind) {
    case LibraryTitlebarGlyph::Kind::none:
        return;
    case LibraryTitlebarGlyph::Kind::emoji: {
        // Made again when the label moved to a screen of another scale.
        if (glyph.emojiImage.devicePixelRatio() != devicePixelRatioF())
            glyph.emojiImage = LibraryTitlebarRenderer::emojiGlyphImage(glyph.name, glyph.pointSize,
                                                                        devicePixelRatioF());
        const QSizeF size = glyph.emojiImage.deviceIndependentSize();
        // The smaller ratio keeps the whole image inside the slot without distortion: one 27
        // points square is drawn at 24/27, about 0.89. A smaller image is enlarged. The image is
        // at least 1 point wide and high, so neither division is by zero.
        const double scale = std::min(slot / size.width(), slot / size.height());
        const QSizeF drawn = size * scale;
        const QRectF target(slotRect.center() - QPointF(drawn.width(), drawn.height()) / 2, drawn);
        painter.drawImage(target, glyph.emojiImage);
        return;
    }
    case LibraryTitlebarGlyph::Kind::symbol: {
        const double side = glyph.pointSize;
        const QRectF box(slotRect.center() - QPointF(side, side) / 2, QSizeF(side, side));
        const QColor tint =
            glyph.tint ? glyph.tint->toQColor() : LibraryListTextStyles::primary.resolved();
        SymbolRegistry::draw(painter, glyph.name, box, tint);
        return;
    }
    }
}

void LibraryTitlebarLabel::paintTitle(QPainter &painter) const
{
    double ascent = 0;
    double descent = 0;
    // First pass: finds the common line height before anything is drawn. A raised run needs more
    // room above the baseline and less below, so its offset is added to the ascent and taken from
    // the descent.
    for (const LibraryTitlebarRun &run : m_rendering.runs) {
        const QFontMetricsF metrics(run.font);
        ascent = std::max(ascent, metrics.ascent() + run.baselineOffset);
        descent = std::max(descent, metrics.descent() - run.baselineOffset);
    }
    // With a height of 40, an ascent of 20 and a descent of 6, the baseline lies at (40 - 26) / 2
    // + 20 = 27.
    const double baseline = (height() - (ascent + descent)) / 2 + ascent;
    const double right = width();
    // The slot and gap are kept even without a glyph, so the standard title starts at x = 35
    // either way.
    double x = m_layout.glyphSize + m_layout.glyphGap;
    for (const LibraryTitlebarRun &run : m_rendering.runs) {
        const QFontMetricsF metrics(run.font);
        const double advance = metrics.horizontalAdvance(run.text);
        const bool fits = x + advance <= right;
        // The first run that does not fit is elided into what is left, and the runs after it are
        // dropped. `x` can already be past the right edge, in a very narrow label or after
        // kerning, hence the floor of zero.
        const QString text =
            fits ? run.text
                 : metrics.elidedText(run.text, Qt::ElideRight, std::max(right - x, 0.0));
        painter.setFont(run.font);
        painter.setPen(run.color.resolved());
        painter.drawText(QPointF(x, baseline - run.baselineOffset), text);
        if (!fits)
            return; // cut off at the end
        x += advance + run.kerning;
    }
}

void LibraryTitlebarLabel::mousePressEvent(QMouseEvent *event)
{
    if (!m_dragPress.press(*event))
        return QWidget::mousePressEvent(event);
    event->accept();
}

void LibraryTitlebarLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragPress.move(*event))
        return QWidget::mouseMoveEvent(event);
    event->accept();
}

void LibraryTitlebarLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The event is accepted whether or not the release counts as a click.
    if (m_dragPress.release(*event))
        Q_EMIT titleClicked();
    event->accept();
}
