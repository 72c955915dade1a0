/*
 * Wraps a glyph in a plate that reacts to hover and press and reports clicks to the mini's tap
 * handler. Pointer callbacks drive two tweens, whose steps store an amount and request a repaint;
 * paint blends the plate from those amounts. Hover, its fade and a running hold live in the
 * context's MiniViewState for the object, so a node rebuilt midway can pick them up in its
 * constructor. Repeating buttons also pass their presses to MiniHold, and the click that ends a
 * hold which has already acted is dropped.
 */
#include "library/minis/MiniControlButton.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/cardbody/PressPlate.h"
#include "library/minis/MiniHold.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/FanControlPressStyle.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/StepGlyph.h"
#include "model/values/TimingCurves.h"
#include "widgets/ScheduledTween.h"
#include "widgets/painting/PixelMemo.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double hoverSeconds = 0.12;
constexpr double plateLineWidth = 0.75;

// The plate's rounded rectangle, with continuous corners: what it fills, rings and hit-tests.
QPainterPath plateShape(const QRectF &plate, double radius)
{
    // The radius is capped at half the shorter side: a plate 20 by 12 with radius 11 is drawn with
    // 6.
    return continuousRoundedRect(plate,
                                 std::min(radius, std::min(plate.width(), plate.height()) / 2));
}

// The button itself. It may be destroyed and rebuilt while the pointer is on it or holding it, so
// it keeps in the shared state what the next node needs.
class ControlButtonNode final : public CardNode
{
public:
    ControlButtonNode(const StructuredCardMiniView &mini, CardBodyContext &context,
                      const MiniControlButton &button, std::unique_ptr<CardNode> glyph)
        : m_context(context), m_objectID(mini.preview.objectID), m_report(mini.onObjectControlTap),
          m_reportsHover(bool(mini.onInteractiveHover)), m_button(button),
          m_accent(MiniColors::miniAccent(miniColorInputs(mini))),
          m_hoverTween(context.scheduler(), [this](double value) { setHover(value); }),
          m_pressTween(context.scheduler(), [this](double value) { setPress(value); })
    {
        addChild(std::move(glyph));
        // A rebuild in the middle of a fade goes on from where the fade was.
        const double target = state().hoveredControl == m_button.control ? 1 : 0;
        // Without a stored amount the node starts at its target and nothing moves. Rebuilt under
        // the pointer with 0.4 stored, it starts at 0.4 and fades on to 1.
        m_hoverAmount = state().controlHoverAmounts.value(m_button.control, target);
        if (m_hoverAmount != target)
            animateHover(target);
        // A node rebuilt during its hold goes on pressed, so the next drag is no new press.
        if (m_button.repeats && state().heldControl == m_button.control) {
            m_pressStyle.setPressed(true);
            m_pressAmount = 1;
        }
        // Attached only after the pressed state has been restored, so that restoring it does not
        // go through pressChanged and begin the hold a second time.
        m_pressStyle.onPressChanged = [this](bool pressing) {
            pressChanged(pressing);
        };
    }

    QSizeF layout(double offeredWidth) override
    {
        CardNode &glyph = *children().front();
        const QSizeF size = glyph.layout(offeredWidth);
        glyph.frame = QRectF(QPointF(), size);
        return size;
    }

    void paint(QPainter &painter) const override
    {
        const QRectF plate(QPointF(), frame.size());
        const FanControlPressLook press = FanControlPressStyle::look(m_pressAmount);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // Moves the origin to the plate's centre and back, so the press scales the button about
        // its middle and not its top left corner.
        painter.translate(plate.center());
        painter.scale(press.scale, press.scale);
        painter.translate(-plate.center());
        const QPainterPath shape = plateShape(plate, m_button.plateRadius);
        // Hover adds up to 0.16 to the resting opacity. A base of 0.9 would give 1.06 at full
        // hover, hence the cap at 1 below.
        const double fill = m_button.baseOpacity + 0.16 * m_hoverAmount;
        painter.fillPath(shape, m_accent.withAlpha(std::min(1.0, fill)).toQColor());
        PressPlate::draw(painter, plate, m_pressAmount, m_context.darkAppearance());
        // Centred on the outline: half of it shows around a label that covers the plate.
        if (m_hoverAmount > 0)
            painter.strokePath(
                shape, QPen(m_accent.withAlpha(0.32 * m_hoverAmount).toQColor(), plateLineWidth));
        // Inside the same save and restore, so the glyph scales together with the plate.
        CardNode::paint(painter);
        painter.restore();
    }

    // Its children are drawn on the plate; the whole rounded plate takes the pointer.
    bool isInteractive() const override { return true; }
    bool hits(QPointF point) const override
    {
        // Tested against the unscaled plate, so the press animation does not move the edge under
        // the pointer. Points in the cut-off corners miss.
        const QRectF plate(QPointF(), frame.size());
        return plateShape(plate, m_button.plateRadius).contains(point);
    }
    std::optional<QUuid> hoverIdentity() const override
    {
        return m_reportsHover ? std::optional<QUuid>(m_objectID) : std::nullopt;
    }
    // The mini's object and which of its controls: one press each within the body.
    std::optional<QUuid> pressIdentity() const override
    {
        return MiniControls::controlIdentity(m_objectID, m_button.control);
    }
    Qt::CursorShape cursorAt(QPointF) const override { return Qt::PointingHandCursor; }

    void pointerEntered() override
    {
        // Set before the fade starts, because setHover compares against it to decide whether to
        // keep the stored amount.
        state().hoveredControl = m_button.control;
        animateHover(1);
    }
    void pointerLeft() override
    {
        MiniViewState &shared = state();
        // Another control may have taken over the hover already; clearing it blindly would wipe
        // that control's entry.
        if (shared.hoveredControl == m_button.control)
            shared.hoveredControl.reset();
        // Follows the reset above, so that the step reaching 0 removes the stored amount and does
        // not store a zero.
        animateHover(0);
    }
    void pointerPressed(QPointF) override { m_pressStyle.setPressed(true); }
    // Dragging off the plate lifts the press and dragging back restores it. For a repeating button
    // that also ends and restarts the hold.
    void pointerDragged(QPointF point) override { m_pressStyle.setPressed(hits(point)); }
    void pointerReleased(QPointF, bool inside) override
    {
        // Lifted before the click is performed, so a repeating button's hold has ended by the time
        // perform looks at its action count.
        m_pressStyle.setPressed(false);
        // A node rebuilt during the hold never saw the press; the hold still ends here.
        if (m_button.repeats && state().heldControl == m_button.control)
            MiniHold::of(state(), m_context).release(m_button.control);
        if (inside)
            perform();
    }

    QString accessibleName() const override { return m_button.label; }
    void accessibleActivate() override { perform(); }

private:
    // Looked up by object, not kept in the node, so a rebuilt node finds the same state.
    MiniViewState &state() const { return m_context.miniState(m_objectID); }

    void perform()
    {
        // The hold that ends with this click has acted already.
        if (m_button.repeats && state().heldActionCount != 0)
            return;
        if (m_button.actsInstead) {
            // Called through a local copy, since the action may lead to a rebuild that destroys
            // this node and the member with it.
            const auto act = m_button.actsInstead;
            act();
            return;
        }
        // Last: the owner may rebuild the body, and this node with it.
        const auto report = m_report;
        // The handler takes both arguments by reference. Passing the members would leave those
        // references dangling if the node is destroyed during the call. The handler is never empty
        // here, as objectControlButton builds this node only when there is one.
        const QUuid objectID = m_objectID;
        const FanObjectControl control = m_button.control;
        report(objectID, control);
    }

    void pressChanged(bool pressing)
    {
        // Starts from the current amount, so a quick release turns the animation round from where
        // it stands.
        m_pressTween.startOrJump(m_pressAmount, pressing ? 1 : 0,
                                 FanControlPressStyle::changeSeconds, easeOutCurve());
        if (!m_button.repeats)
            return;
        // Only repeating buttons get this far. The hold receives the tap handler itself, so it can
        // report without this node.
        MiniHold &hold = MiniHold::of(state(), m_context);
        if (pressing)
            hold.press(m_button.control, m_objectID, m_report);
        else
            hold.release(m_button.control);
    }

    void animateHover(double target)
    {
        // Stored before the first step of the tween, so a rebuild that comes earlier still finds
        // where the fade began.
        state().controlHoverAmounts.insert(m_button.control, m_hoverAmount);
        m_hoverTween.startOrJump(m_hoverAmount, target, hoverSeconds, easeOutCurve());
    }
    void setHover(double value)
    {
        m_hoverAmount = value;
        MiniViewState &shared = state();
        // An entry is dropped once the fade is out and the pointer is elsewhere, so the map holds
        // no controls at rest.
        if (value == 0 && shared.hoveredControl != m_button.control)
            shared.controlHoverAmounts.remove(m_button.control);
        else
            shared.controlHoverAmounts.insert(m_button.control, value);
        m_context.requestRepaint();
    }
    void setPress(double value)
    {
        m_pressAmount = value;
        m_context.requestRepaint();
    }

    CardBodyContext &m_context;
    QUuid m_objectID;
    std::function<void(const QUuid &, const FanObjectControl &)> m_report;
    bool m_reportsHover;
    MiniControlButton m_button;
    Rgb m_accent;
    FanControlPressStyle m_pressStyle;
    double m_hoverAmount = 0;
    double m_pressAmount = 0;
    // The tweens' callbacks write to the members above. Declared last, they are destroyed first,
    // before anything they touch.
    ScheduledTween m_hoverTween;
    ScheduledTween m_pressTween;
};

// A symbol that brightens while the pointer is on its mini's button of one control.
class HoverGlyphNode final : public CardNode
{
public:
    HoverGlyphNode(CardBodyContext &context, const QUuid &objectID,
                   const FanObjectControl &control, const MiniControls::HoverGlyph &glyph)
        : m_context(context), m_objectID(objectID), m_control(control), m_glyph(glyph)
    {}

    QSizeF layout(double) override { return m_glyph.size; }
    void paint(QPainter &painter) const override
    {
        // Read at each paint, so hover needs no rebuild. The repaint comes from the button's own
        // fade, while the glyph switches opacity in one step.
        const bool hovered = m_context.miniState(m_objectID).hoveredControl == m_control;
        const double opacity = hovered ? m_glyph.hoveredOpacity : m_glyph.restingOpacity;
        // The opacity multiplies the tint's own alpha: a tint at 0.8 with an opacity of 0.5 is
        // drawn at 0.4.
        CardSymbols::draw(painter, m_glyph.symbol, QRectF(QPointF(), frame.size()).center(),
                          m_glyph.points,
                          m_glyph.tint.withAlpha(m_glyph.tint.alpha * opacity).toQColor());
    }

private:
    CardBodyContext &m_context;
    QUuid m_objectID;
    FanObjectControl m_control;
    MiniControls::HoverGlyph m_glyph;
};

} // namespace

std::unique_ptr<CardNode> MiniControls::objectControlButton(const StructuredCardMiniView &mini,
                                                            CardBodyContext &context,
                                                            const MiniControlButton &button,
                                                            std::unique_ptr<CardNode> glyph)
{
    // With nobody to report to, the glyph is returned unwrapped: no plate, no hover and no pointer
    // hits from a button.
    if (!mini.onObjectControlTap)
        return glyph;
    return std::make_unique<ControlButtonNode>(mini, context, button, std::move(glyph));
}

std::unique_ptr<CardNode> MiniControls::paddedControlLabel(std::unique_ptr<CardNode> label)
{
    constexpr double padding = 3;
    return std::make_unique<CardInsetNode>(std::move(label),
                                           QMarginsF(padding, padding, padding, padding));
}

std::unique_ptr<CardNode> MiniControls::hoverGlyph(const StructuredCardMiniView &mini,
                                                   CardBodyContext &context,
                                                   const FanObjectControl &control,
                                                   const HoverGlyph &glyph)
{
    return std::make_unique<HoverGlyphNode>(context, mini.preview.objectID, control, glyph);
}

std::unique_ptr<CardNode> MiniControls::hoverGlyphButton(const StructuredCardMiniView &mini,
                                                         CardBodyContext &context,
                                                         const MiniControlButton &button,
                                                         const HoverGlyph &glyph)
{
    // Glyph and button get the same control, which is what makes the symbol brighten when the
    // pointer enters this button.
    return objectControlButton(mini, context, button,
                               hoverGlyph(mini, context, button.control, glyph));
}

QUuid MiniControls::controlIdentity(const QUuid &objectID, const FanObjectControl &control)
{
    // Kind, direction and item cannot contain a slash, and the free text comes last, so two
    // different controls never give the same name.
    const QString name = QStringLiteral("%1/%2/%3/%4")
                             .arg(int(control.kind))
                             .arg(control.increase ? 1 : 0)
                             .arg(control.itemID.toString(), control.text);
    // A version 5 UUID is derived from its inputs, so the same control of the same object keeps
    // its identity across rebuilds.
    return QUuid::createUuidV5(objectID, name);
}

std::unique_ptr<CardNode> MiniControls::stepGlyph(bool increase, const Rgb &tint)
{
    // The leading colons are needed: without them the name would find this function, not the
    // global one that returns the look.
    const StepGlyph look = ::stepGlyph(increase);
    const CardSymbols::Symbol symbol =
        increase ? CardSymbols::Symbol::plus : CardSymbols::Symbol::minus;
    return std::make_unique<CardPaintNode>(
        QSizeF(look.frameSize, look.frameSize),
        [look, symbol, tint](QPainter &painter, const QSizeF &size) {
            const QRectF frame(QPointF(), size);
            const QColor ink = tint.withAlpha(look.symbolOpacity).toQColor();
            const QColor ring = tint.withAlpha(look.ringOpacity).toQColor();
            // A thin antialiased ring and a symbol, drawn over the same plate again and again.
            PixelMemo::draw(painter, frame,
                            qHashMulti(0, int(symbol), quint64(ink.rgba64()),
                                       quint64(ring.rgba64()), look.pointSize,
                                       look.ringLineWidth, size.width(), size.height()),
                            [&](QPainter &onto) {
                                // What this drawing depends on is in the hash above: symbol, both
                                // colours, point size, line width and size. A further input has to
                                // be added there too, or a stored picture with the old look could
                                // be reused.
                                CardSymbols::draw(onto, symbol, frame.center(), look.pointSize,
                                                  ink);
                                onto.save();
                                onto.setRenderHint(QPainter::Antialiasing);
                                onto.setPen(QPen(ring, look.ringLineWidth));
                                onto.setBrush(Qt::NoBrush);
                                const double half = look.ringLineWidth / 2;
                                onto.drawEllipse(frame.adjusted(half, half, -half, -half));
                                onto.restore();
                            });
        });
}

std::unique_ptr<CardNode> MiniControls::stepButton(const StructuredCardMiniView &mini,
                                                   CardBodyContext &context,
                                                   const MiniColorInputs &colors,
                                                   FanObjectControl::Kind control, bool increase)
{
    constexpr double stepPlateRadius = 11;
    // The direction picks only the label and the glyph; what is reported is the kind passed in, so
    // the caller must pass a kind that matches it. The closing true makes the button repeat while
    // held.
    const MiniControlButton button{FanObjectControl::of(control),
                                   increase ? QCoreApplication::translate("FanCard", "Increase")
                                            : QCoreApplication::translate("FanCard", "Decrease"),
                                   stepPlateRadius, 0, true};
    return objectControlButton(mini, context, button,
                               stepGlyph(increase, MiniColors::accessoryTint(colors)));
}
