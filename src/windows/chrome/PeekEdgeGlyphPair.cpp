/*
 * Places and fades a return arrow and, with the title hidden, a close button at the edge of the
 * parent opposite the badges. setInputs() picks the fade's target and then restyles and places
 * both parts; each step of the fade comes back through applyOpacity(), which hands the current
 * value to the two buttons to paint with. The title band height from the last place() is kept, so
 * a change of inputs can lay the pair out again without the host.
 */
#include "windows/chrome/PeekEdgeGlyphPair.h"

#include "model/appearance/ColorMath.h"
#include "widgets/glyphs/CloseButtonGlyphs.h"
#include "widgets/opacity/OpacityFader.h"
#include "windows/window/NoteRootViewState.h"
#include "windows/chrome/ReturnGlyphButton.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>

namespace {

constexpr double arrowSide = 20;
constexpr double rowSpacing = 4;
constexpr double edgePadding = 12;   // on the side away from the badges
constexpr double leadingPadding = 8; // the hidden-title row with the badges on the right
constexpr double rowTopPadding = 7.65;

// The note's close button in its own style, as the hidden title shows it.
class PeekCloseButton : public QAbstractButton
{
public:
    explicit PeekCloseButton(QWidget *parent) : QAbstractButton(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::NoFocus);
        // The class has no Q_OBJECT of its own, so the text is looked up in the pair's translation
        // context.
        setAccessibleName(PeekEdgeGlyphPair::tr("Close Note"));
    }

    void setLook(const QColor &tint, CloseButtonXStyle style, double opacity)
    {
        m_tint = tint;
        m_style = style;
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_opacity);
        // Drawn at the exact 15.2 side from the origin; place() rounds the widget up to whole
        // pixels, so the glyph fits inside it.
        CloseButtonGlyphs::drawStyle(
            painter, m_style, m_tint,
            QRectF(0, 0, PeekEdgeGlyphPair::closeSide, PeekEdgeGlyphPair::closeSide));
    }

private:
    QColor m_tint;
    CloseButtonXStyle m_style = CloseButtonXStyle::Classic;
    double m_opacity = 1;
};

} // namespace

bool PeekEdgeGlyphPair::isShown(const NoteRootViewInputs &inputs)
{
    // The inequality picks the edge away from the badges. A note right of its pile with badges on
    // the right gives true != false, so the pair shows, at the left edge.
    return inputs.peekedOut && inputs.sitsRightOfPile != inputs.badgesOnLeft && !inputs.collapsed &&
           !inputs.customSortActive;
}

PeekEdgeGlyphPair::Layout PeekEdgeGlyphPair::layout(const Inputs &inputs, double hostWidth,
                                                    double titleBandHeight)
{
    if (inputs.titleShown) {
        // Centred in the band and then 1 lower: a band of 37 gives (37 - 20) / 2 + 1 = 9.5.
        const double top = (titleBandHeight - arrowSide) / 2 + 1;
        const double x = inputs.badgesOnLeft ? hostWidth - edgePadding - arrowSide : edgePadding;
        return {QRectF(x, top, arrowSide, arrowSide), std::nullopt};
    }
    const double rowWidth = arrowSide + rowSpacing + closeSide;
    // The row is 20 + 4 + 15.2 = 39.2 wide. In a host 300 wide with the badges on the left it
    // starts at 300 - 12 - 39.2 = 248.8; with the badges on the right it starts at 8.
    const double left = inputs.badgesOnLeft ? hostWidth - edgePadding - rowWidth : leadingPadding;
    // Centres the smaller close button on the arrow: 7.65 + 2.4 = 10.05.
    const double closeTop = rowTopPadding + (arrowSide - closeSide) / 2;
    // The order mirrors with the edge, so the close button is on the left of the arrow here and on
    // its right below. At a width of 300 the arrow starts at 268 and ends 12 short of the edge.
    if (inputs.badgesOnLeft) {
        return {QRectF(left + closeSide + rowSpacing, rowTopPadding, arrowSide, arrowSide),
                QRectF(left, closeTop, closeSide, closeSide)};
    }
    return {QRectF(left, rowTopPadding, arrowSide, arrowSide),
            QRectF(left + arrowSide + rowSpacing, closeTop, closeSide, closeSide)};
}

PeekEdgeGlyphPair::PeekEdgeGlyphPair(QWidget *parent)
    : QWidget(parent), m_return(new ReturnGlyphButton(
                           [this] {
                               // Looked up at click time, so setActions() may come after
                               // construction and an empty action does nothing.
                               if (m_onReturn)
                                   m_onReturn();
                           },
                           this)),
      m_close(new PeekCloseButton(this)), m_fade(new OpacityFader(1, this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName(QStringLiteral("peek-edge-pair"));
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    connect(m_fade, &OpacityFader::valueChanged, this, &PeekEdgeGlyphPair::applyOpacity);
}

void PeekEdgeGlyphPair::setActions(std::function<void()> onReturn, std::function<void()> onClose)
{
    m_onReturn = std::move(onReturn);
    m_onClose = std::move(onClose);
}

void PeekEdgeGlyphPair::setInputs(const Inputs &inputs)
{
    // The flag lets the first call through even when its inputs equal the defaults; otherwise the
    // look would never be applied.
    if (m_hasInputs && inputs == m_inputs)
        return;
    // Compared before m_inputs is overwritten. Only a change of dragging animates; the first call
    // and other changes go straight to the target, so a pair first shown in mid-drag starts
    // hidden.
    const bool draggingChanged = m_hasInputs && inputs.dragging != m_inputs.dragging;
    m_hasInputs = true;
    m_inputs = inputs;
    const double target = inputs.dragging ? 0 : 1;
    if (draggingChanged)
        m_fade->animateTo(target, dragFadeMs, QEasingCurve::OutQuad);
    else
        m_fade->jumpTo(target);
    applyInputs();
}

double PeekEdgeGlyphPair::targetOpacity() const
{
    return m_fade->target();
}

void PeekEdgeGlyphPair::applyInputs()
{
    const Rgb text = ColorMath::colorFromHex(m_inputs.textHex);
    const double textOpacity = NoteRootViewState::clampedTextOpacity(m_inputs.textOpacity);
    // The arrow rests at 0.7 of the text opacity and takes the full value under the pointer: 0.8
    // gives 0.56 at rest.
    m_return->setLook({m_inputs.pointsLeft, text.withAlpha(0.7 * textOpacity),
                       text.withAlpha(textOpacity), arrowSide, m_inputs.titleShown ? 13.0 : 12.0});
    m_close->setVisible(!m_inputs.titleShown);
    // titleShown and badgesOnLeft both move the parts, so new inputs need a new layout.
    place(m_titleBandHeight);
    applyOpacity();
}

void PeekEdgeGlyphPair::applyOpacity()
{
    // Painting follows the current value, while the mouse attribute below follows the target:
    // clicks stop as soon as a fade-out begins and return as soon as a fade-in does. The attribute
    // covers the child buttons too.
    const double opacity = m_fade->value();
    m_return->setOpacity(opacity);
    const Rgb close = ColorMath::colorFromHex(m_inputs.closeHex)
                          .withAlpha(NoteRootViewState::clampedTextOpacity(m_inputs.textOpacity));
    // The constructor stores a PeekCloseButton here, which the cast relies on.
    static_cast<PeekCloseButton *>(m_close)->setLook(close.toQColor(), m_inputs.xStyle, opacity);
    // A faded-out pair takes no clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents, m_fade->target() <= 0);
}

void PeekEdgeGlyphPair::place(double titleBandHeight)
{
    // Stored before the parent check, so a height given to an unparented pair still counts later.
    // Nothing here watches the parent's width; after a resize the host has to call place() again.
    m_titleBandHeight = titleBandHeight;
    if (!parentWidget())
        return;
    const Layout parts = layout(m_inputs, parentWidget()->width(), titleBandHeight);
    const QRectF bounds = parts.close ? parts.arrow.united(*parts.close) : parts.arrow;
    // Rounded outward to whole pixels, with the children then placed relative to the rounded
    // corner. With the title hidden and the badges on the right, the bounds from (8, 7.65) to
    // (47.2, 27.65) become a 40 by 21 widget at (8, 7), and the arrow moves to (0, 1) inside it.
    const QRect outer = bounds.toAlignedRect();
    setGeometry(outer);
    m_return->move((parts.arrow.topLeft() - QPointF(outer.topLeft())).toPoint());
    if (parts.close) {
        m_close->setGeometry(
            QRectF(parts.close->topLeft() - QPointF(outer.topLeft()), parts.close->size())
                .toAlignedRect());
    }
}
