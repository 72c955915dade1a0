/*
 * Paints a floating block in layers from back to front: the card face, its border, the caption,
 * the footer controls with their badges, and the selection ring with its handles. The face comes
 * from a renderer as an image and is kept until its rounded size or the screen scale changes, or
 * until emptyFaceCache drops it; the rest is drawn afresh on each paint. Where the painter's
 * opacity is changed, the new value is multiplied into the one found and the old one is put back,
 * so layers do not dim one another. All take their rectangles from one layout.
 */
#include "objects/code/FloatingCodeBlockView.h"

#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "objects/code/CodeBlockFaceRenderer.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/color/ObjectColorController.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/glyphs/GearSpin.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <cmath>

using namespace CodeBlockCardGeometry;

namespace {

// Scales the colour's own alpha instead of replacing it: a colour at alpha 0.5 faded by 0.5 ends
// at 0.25. The clamp keeps the result in range when the factor is above 1.
QColor faded(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(color.alphaF() * alpha, 0.0, 1.0)));
    return color;
}

// Half the shorter side as radius gives fully round ends: a 30 by 20 area gets a radius of 10, and
// a square one becomes a circle.
void fillPill(QPainter &painter, const QRectF &area, const QColor &color)
{
    const double radius = std::min(area.width(), area.height()) / 2;
    RoundedFillStamp::fillSmooth(painter, area, radius, color);
}

} // namespace

// Joins the note's text opacity and the press state in one factor, so the block dims together with
// its note. Without a text view the note counts as fully opaque.
double FloatingCodeBlockView::fade() const
{
    const MirvoTextView *text = textView();
    const double noteOpacity = text ? noteTextOpacity(*text) : 1.0;
    return noteOpacity *
           pressFactor(m_pressed, m_hovering, isDragging(), isResizing(), m_hoveringHandle);
}

// The theme's accent is worked out with the note's text colour as base, or the palette's window
// text when there is no valid one. Painting and the colour menu both read it here.
QColor FloatingCodeBlockView::accent() const
{
    const MirvoTextView *text = textView();
    const QColor base = text && noteTextColor(*text).isValid()
                            ? noteTextColor(*text)
                            : palette().color(QPalette::WindowText);
    return CodeThemes::accentColor(m_block.codeTheme, Rgb::fromQColor(base)).toQColor();
}

// The caption and its editor both hand this to floatingObjectAccentColor, so they start from the
// same colour.
std::optional<QColor> FloatingCodeBlockView::overrideColor() const
{
    return FloatingObjectColorSelection::of(m_block).ownColor();
}

// The window's own ratio comes first, as the block may be on another screen than the primary one.
// A view without a window handle falls through to the primary screen and then to 2.
double FloatingCodeBlockView::backingScale() const
{
    if (const QWindow *handle = window() ? window()->windowHandle() : nullptr)
        if (const double ratio = handle->devicePixelRatio(); ratio > 0)
            return ratio;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        if (const double ratio = screen->devicePixelRatio(); ratio > 0)
            return ratio;
    return 2;
}

// Must be called when the face changes while its size stays the same, as when the title editor
// opens, because cardFace compares only size and scale.
void FloatingCodeBlockView::emptyFaceCache()
{
    m_cachedFace = QImage();
    m_cachedFaceSize = QSize();
    m_cachedFaceScale = 0;
}

// The view settings forced below change only these inputs; the block keeps its own.
CodeBlockFaceInputs FloatingCodeBlockView::faceInputs(double cardHeight) const
{
    CodeBlockFaceInputs inputs;
    inputs.snippet = CodeBlockHosting::snippetOf(m_block);
    // The card shows its preview the same way whatever the editor settings are.
    inputs.snippet.wrapLines = true;
    inputs.snippet.showLineNumbers = true;
    inputs.snippet.tabSize = 4;
    inputs.theme = m_theme;
    // While the title editor is open the face leaves the title out, so it does not show twice.
    inputs.hidesTitle = m_titleEditor != nullptr;
    inputs.maxPreviewLines = maxPreviewLines(cardHeight, m_block.isTextBlock());
    if (!m_block.isTextBlock()) {
        // Only the lines that may be shown are kept, but the total is counted over the whole code,
        // so the renderer can tell that more follows, as with 12 lines out of 40.
        inputs.previewLines = splitCodeLines(m_block.code, inputs.maxPreviewLines);
        inputs.totalLineCount = int(splitCodeLines(m_block.code).size());
    }
    inputs.resolvedLanguage = CodeBlockLanguages::resolvedLanguage(m_block.language, m_block.code);
    return inputs;
}

// Rounding lets cards 200.3 and 200.4 wide share one face, so tiny size changes cost no new
// render. The returned reference is to the cache itself and changes with the next render or
// emptyFaceCache.
const QImage &FloatingCodeBlockView::cardFace()
{
    const QRectF card = layout().card;
    const QSize rounded(int(std::round(card.width())), int(std::round(card.height())));
    const double scale = backingScale();
    if (!m_cachedFace.isNull() && rounded == m_cachedFaceSize && scale == m_cachedFaceScale)
        return m_cachedFace;
    emptyFaceCache();
    if (rounded.width() <= 0 || rounded.height() <= 0)
        return m_cachedFace;
    m_cachedFace = m_renderer->render(faceInputs(rounded.height()), QSizeF(rounded), scale);
    ++m_faceRenders;
    // After a failed render the image stays null, so the next paint tries again.
    if (!m_cachedFace.isNull()) {
        m_cachedFaceSize = rounded;
        m_cachedFaceScale = scale;
    }
    return m_cachedFace;
}

void FloatingCodeBlockView::paintObject(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const Layout parts = layout();
    const double fade = this->fade();
    const double base = painter.opacity();

    if (const QImage &face = cardFace(); !face.isNull()) {
        painter.setOpacity(base * fade);
        // A face cut at the side limit covers only the card's top-left part; the rest is its
        // background.
        const QSizeF covered = QSizeF(face.size()) / face.devicePixelRatio();
        // The image size is in pixels and is divided by its ratio to get points: 1200 pixels at
        // ratio 2 cover 600, which on a card 900 wide leaves 300 to fill.
        const QSizeF full(std::round(parts.card.width()), std::round(parts.card.height()));
        if (covered.width() < full.width() || covered.height() < full.height()) {
            // Taking the drawn part out of the fill keeps the two from overlapping, which would
            // show as a denser area while the card is faded.
            QPainterPath rest;
            rest.addRoundedRect(parts.card, 10, 10);
            QPainterPath drawn;
            drawn.addRect(QRectF(parts.card.topLeft(), covered));
            painter.fillPath(rest.subtracted(drawn),
                             CodeBlockFaceRenderer::background(faceInputs(full.height())));
        }
        // Source and target are cut to the same size, so the face is never stretched: on a card
        // 199.6 wide, the last 0.4 of a face 200 wide is left out.
        painter.drawImage(
            QRectF(parts.card.topLeft(), covered.boundedTo(parts.card.size())), face,
            QRectF(QPointF(0, 0), covered.boundedTo(parts.card.size()) * face.devicePixelRatio()));
        painter.setOpacity(base);
    }

    const QColor accent = this->accent();
    painter.setBrush(Qt::NoBrush);
    if (m_block.isOutlined) {
        painter.setPen(QPen(faded(accent, fade), 1.5));
        painter.drawRoundedRect(parts.card, 10, 10);
    } else {
        painter.setPen(QPen(faded(accent, 0.24 * fade), 1));
        // The half-point inset keeps the whole width of the thin line inside the card, as a pen is
        // centred on its path.
        painter.drawRoundedRect(parts.card.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }

    // The caption is skipped while its editor stands in its place.
    if (!m_editingCaption && CodeBlockGeometry::hasCaption(m_block.caption)) {
        painter.setOpacity(base * fade);
        painter.setFont(Fonts::system(11));
        painter.setPen(faded(floatingObjectAccentColor(*this, overrideColor()), 0.7));
        painter.drawText(parts.caption, Qt::AlignHCenter | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(*m_block.caption, Qt::ElideRight,
                                                          int(parts.caption.width())));
        painter.setOpacity(base);
    }

    paintChrome(painter, parts, accent);

    if (isSelected()) {
        const MirvoTextView *text = textView();
        const QColor ring =
            faded(text && noteTextColor(*text).isValid() ? noteTextColor(*text)
                                                         : palette().color(QPalette::Highlight),
                  0.85);
        painter.setPen(QPen(ring, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Growing the card by 2 takes the corner radius from 10 to 12, so the ring runs parallel
        // to the card's edge.
        painter.drawRoundedRect(grown(parts.card, 2), 12, 12);
        painter.setBrush(Qt::white);
        for (const QRectF &handle : parts.handles)
            painter.drawEllipse(handle);
    }
}

// Only the badges take the drag alpha below; the gear and the copy glyph are drawn at the opacity
// the painter came with.
void FloatingCodeBlockView::paintChrome(QPainter &painter, const Layout &parts,
                                        const QColor &accent)
{
    const double base = painter.opacity();
    const MirvoTextView *text = textView();
    // From 0.999 up the badges are drawn in full, whatever the note's opacity. Below that both
    // factors count: a drag alpha of 0.5 and a note opacity of 0.8 give 0.4.
    const double badgeAlpha =
        text && titleStripForObjects(*text).floatingBadgeDragAlpha() < 0.999
            ? titleStripForObjects(*text).floatingBadgeDragAlpha() * noteTextOpacity(*text)
            : 1.0;
    painter.setOpacity(base * badgeAlpha);
    const QColor badgeColor = text && noteTextColor(*text).isValid()
                                  ? noteTextColor(*text)
                                  : palette().color(QPalette::WindowText);
    if (parts.reminder)
        FloatingObjectDrawing::drawReminderBadge(painter, *parts.reminder,
                                                 m_pressedBadge == PressedBadge::reminder);
    if (parts.footnote)
        FloatingFootnoteBadgeView::drawBadgeCircle(
            painter, badgeColor, m_pressedBadge == PressedBadge::footnote, *parts.footnote);
    painter.setOpacity(base);

    const bool gearActive = m_menuPressed || m_menuHovered;
    if (gearActive)
        fillPill(painter, grown(parts.menu, 3), faded(accent, m_menuPressed ? 0.18 : 0.10));
    // Made at the first paint and then kept, since a turn has to carry on from one paint to the
    // next.
    if (!m_gearSpin)
        m_gearSpin = FloatingGearSpin::redrawing(*this, scheduler());
    m_gearSpin->animateTo(m_menuHovered ? FloatingGearSpin::hoverAngle : 0);
    m_gearSpin->paint(painter, parts.menu.translated(0, -0.5).center(), 12.5,
                      faded(accent, gearActive ? 0.94 : 0.52));

    const bool copyActive = m_copyPressed || m_copyHovered;
    if (copyActive)
        fillPill(painter, grown(parts.copy, 3), faded(accent, m_copyPressed ? 0.18 : 0.10));
    FloatingObjectDrawing::drawCopyGlyph(painter, faded(accent, copyActive ? 0.96 : 0.74),
                                         m_showCopiedFeedback, parts.copy);
}
