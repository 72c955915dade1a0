/*
 * Draws a count between a minus and a plus mark on a faint plate, and makes the marks
 * hold-to-repeat buttons when a step callback is set. The capsule owns the inputs and adds its
 * children in the order minus, count, plus, which layout relies on. A press travels through the
 * shared press style to a handler that starts the repeater and steps at once; the click that
 * follows is dropped while that press is still outstanding. Hover flags, press looks and the
 * repeater live in state looked up by the tally's ID, so they carry over to a rebuilt node.
 */
#include "library/cardbody/FanInlineTallyCapsule.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/cardbody/HeldControlRepeater.h"
#include "library/cardbody/InlineCapsuleState.h"
#include "library/cardbody/PressPlate.h"
#include "widgets/painting/ColorMixing.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double spacing = 5;
constexpr double sideMargin = 7;
constexpr double topMargin = 1;
constexpr double smallestButton = 14;
constexpr double tallyCapsuleUnboundedWidth = 100000;

QFont semibold(QFont font)
{
    font.setWeight(QFont::DemiBold);
    return font;
}

// One step mark: a bare glyph, or with a step callback a round button that steps at its press,
// repeats while held and steps on a click only when the press has not.
class TallyStepNode final : public CardNode
{
public:
    // The inputs are kept by reference, so they must be the capsule's own member and not a
    // temporary or a parameter that has been moved from.
    TallyStepNode(const FanInlineTallyCapsule::Inputs &inputs, bool increase,
                  CardBodyContext &context)
        : m_inputs(inputs),
          m_increase(increase),
          m_context(context),
          m_state(context.capsuleState(inputs.tally.id))
    {
    }
    // The press style outlives the node; its report must not reach a node that is gone.
    ~TallyStepNode() override
    {
        // A node that was never pressed leaves the shared style alone, because the callback there
        // may belong to another node.
        if (m_wiredPress)
            pressStyle().onPressChanged = {};
    }

    QSizeF layout(double offeredWidth) override
    {
        Q_UNUSED(offeredWidth)
        const QFontMetricsF metrics(semibold(m_inputs.bodyFont));
        const QSizeF mark(metrics.horizontalAdvance(markText()), metrics.height());
        if (!isInteractive())
            return mark;
        // The minimum applies to each side separately: a mark of 9 by 17 becomes a button of 14 by
        // 17. Bare marks above keep the glyph's size.
        return {std::max(mark.width(), smallestButton), std::max(mark.height(), smallestButton)};
    }

    void paint(QPainter &painter) const override
    {
        const QRectF area(QPointF(), frame.size());
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        if (isInteractive()) {
            const double pressed = pressLook().value();
            // A full press shrinks the button to 0.96 and a half-eased one to 0.98. Moving the
            // origin to the centre and back makes it shrink about its middle, and the mark drawn
            // below shrinks with it.
            const double scale = 1 - 0.04 * pressed;
            painter.translate(area.center());
            painter.scale(scale, scale);
            painter.translate(-area.center());
            PressPlate::draw(painter, area, pressed, m_context.darkAppearance());
            if (hovered())
                painter.fillPath(circle(), ColorMixing::withAlpha(m_inputs.textColor, 0.14));
        }
        painter.setFont(semibold(m_inputs.bodyFont));
        painter.setPen(ColorMixing::withAlpha(m_inputs.textColor, hovered() ? 0.88 : 0.55));
        painter.drawText(area, Qt::AlignCenter, markText());
        painter.restore();
    }

    // Only the oval inscribed in the frame reacts, so the frame's corners belong to no button.
    bool hits(QPointF point) const override { return circle().contains(point); }
    bool isInteractive() const override { return bool(m_inputs.onStep); }
    std::optional<QUuid> hoverIdentity() const override
    {
        if (!isInteractive() || !m_inputs.reportsHover)
            return std::nullopt;
        return m_inputs.tally.id;
    }
    // Each button of each tally is its own press.
    std::optional<QUuid> pressIdentity() const override
    {
        if (!isInteractive())
            return std::nullopt;
        // A version 5 UUID is derived from its inputs, so a rebuilt button gets the same press
        // identity as before, while plus and minus of one tally differ.
        return QUuid::createUuidV5(m_inputs.tally.id, m_increase ? QStringLiteral("increase")
                                                                 : QStringLiteral("decrease"));
    }
    Qt::CursorShape cursorAt(QPointF point) const override
    {
        return isInteractive() && hits(point) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    }
    void pointerEntered() override { setHovered(true); }
    void pointerLeft() override { setHovered(false); }
    void pointerPressed(QPointF point) override
    {
        if (hits(point))
            setPressed(true);
    }
    // Dragging off the oval takes the release path and ends the hold; dragging onto it takes the
    // press path, even if the pointer went down outside the oval.
    void pointerDragged(QPointF point) override { setPressed(hits(point)); }
    void pointerReleased(QPointF point, bool inside) override
    {
        // The release goes first, yet the repeater clears its outstanding flag only on a later
        // turn. The activation below therefore still sees the press and does not step a second
        // time.
        setPressed(false);
        if (inside && hits(point))
            accessibleActivate();
    }
    QString accessibleName() const override
    {
        return m_increase ? QCoreApplication::translate("FanCard", "Increase")
                          : QCoreApplication::translate("FanCard", "Decrease");
    }
    // The button's own action: a click, the keyboard or assistive technology. A press that has
    // stepped already keeps its click from stepping again.
    void accessibleActivate() override
    {
        // Before the first press there is no repeater, so an activation from the keyboard or
        // assistive technology goes straight to the step.
        if (m_state.repeater && m_state.repeater->pressOutstanding())
            return;
        step(m_inputs.onStep, m_inputs.tally.id, m_increase);
    }

private:
    // U+2212 is the mathematical minus sign, not the keyboard's hyphen.
    QString markText() const { return m_increase ? QStringLiteral("+") : QString(QChar(0x2212)); }
    QPainterPath circle() const
    {
        QPainterPath path;
        path.addEllipse(QRectF(QPointF(), frame.size()));
        return path;
    }
    bool hovered() const
    {
        // The shared flags are written whether or not there is a step callback, so bare marks are
        // masked here.
        return isInteractive() && (m_increase ? m_state.hoveredPlus : m_state.hoveredMinus);
    }
    void setHovered(bool inside)
    {
        (m_increase ? m_state.hoveredPlus : m_state.hoveredMinus) = inside;
        m_context.requestRepaint();
    }
    FanControlPressStyle &pressStyle() const
    {
        return m_increase ? m_state.plusPress : m_state.minusPress;
    }
    EasedAmount &pressLook() const
    {
        return m_increase ? m_state.plusPressLook : m_state.minusPressLook;
    }

    void setPressed(bool pressed)
    {
        if (!isInteractive())
            return;
        // Wired at each press: the node that took the press over from a rebuilt one reports.
        pressStyle().onPressChanged = [this](bool p) { pressChanged(p); };
        m_wiredPress = true;
        // Must follow the wiring above, since this call is what reports the change through the
        // callback.
        pressStyle().setPressed(pressed);
    }

    // The step happens at the press; the hold repeats it until the release.
    void pressChanged(bool pressed)
    {
        pressLook().set(pressed, FanControlPressStyle::changeSeconds, m_context);
        // The repeater is stored in the shared state, so both buttons use one press cycle and it
        // does not go away with this node.
        if (!m_state.repeater) {
            m_state.repeater = std::make_unique<HeldControlRepeater>(m_context.scheduler(),
                                                                     m_context.pointerButtons());
        }
        // The tag names the direction: the repeater ignores a release whose tag is not the held
        // one, so letting go of minus cannot end a hold on plus.
        const TallyStep button{m_increase};
        if (!pressed) {
            m_state.repeater->release(button);
            return;
        }
        // The repetitions outlive this node: the owner rebuilds the body on every step.
        const auto onStep = m_inputs.onStep;
        const QUuid id = m_inputs.tally.id;
        const bool increase = m_increase;
        // The hold is set up before the first step because that step may rebuild the body and
        // destroy this node. Both the repetition and the step below work on copies and a static
        // function, so neither needs the node afterwards. If the step ends the hold from inside,
        // nothing here starts it again.
        m_state.repeater->start(button, [onStep, id, increase] { step(onStep, id, increase); });
        step(onStep, id, increase);
    }

    static void step(const std::function<void(const QUuid &, bool)> &onStep, const QUuid &id,
                     bool increase)
    {
        if (onStep)
            onStep(id, increase);
    }

    const FanInlineTallyCapsule::Inputs &m_inputs;
    bool m_increase;
    CardBodyContext &m_context;
    InlineCapsuleState &m_state;
    bool m_wiredPress = false;
};

} // namespace

FanInlineTallyCapsule::FanInlineTallyCapsule(Inputs inputs, CardBodyContext &context)
    : m_inputs(std::move(inputs))
{
    QFont countFont = semibold(m_inputs.bodyFont);
    PreviewSegmentText::DisplayText count{AttributedText(QString::number(m_inputs.tally.count)),
                                          true,
                                          {}};
    // The step nodes get the member, not the parameter, which was moved from and ends with this
    // constructor. Layout finds the count at index 1, so the order of these three calls matters.
    addChild(std::make_unique<TallyStepNode>(m_inputs, false, context));
    addChild(std::make_unique<CardTextBlockNode>(
        std::move(count),
        CardTextBlockNode::Style{countFont, ColorMixing::withAlpha(m_inputs.textColor, 0.95), 0,
                                 false},
        FanTextLinkInteraction(false, false, nullptr), context));
    addChild(std::make_unique<TallyStepNode>(m_inputs, true, context));
}

QSizeF FanInlineTallyCapsule::layout(double offeredWidth)
{
    Q_UNUSED(offeredWidth)
    const auto &parts = children();
    std::vector<QSizeF> sizes;
    double height = 0;
    for (const auto &part : parts) {
        // Capsules keep their natural width, whatever the row offers.
        sizes.push_back(part->layout(tallyCapsuleUnboundedWidth));
        height = std::max(height, sizes.back().height());
    }
    // Part widths of 14, 10 and 14 put the left edges at 7, 26 and 41 and make the capsule 62
    // wide. With a tallest part of 17 it is 19 high, and a part 14 high starts at 2.5, centred on
    // the tallest.
    double x = sideMargin;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            x += spacing;
        parts[i]->frame =
            QRectF(QPointF(x, topMargin + (height - sizes[i].height()) / 2), sizes[i]);
        x += sizes[i].width();
    }
    const auto &count = static_cast<const CardTextBlockNode &>(*parts[1]);
    // Needs the count's frame from the loop above; until the first layout the reported baseline is
    // 0.
    m_baseline = count.frame.top() + count.firstBaseline();
    return {x + sideMargin, height + 2 * topMargin};
}

void FanInlineTallyCapsule::paint(QPainter &painter) const
{
    QPainterPath plate;
    plate.addRoundedRect(QRectF(QPointF(), frame.size()), 6.5, 6.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(plate, ColorMixing::withAlpha(m_inputs.textColor, 0.08));
    painter.strokePath(plate, QPen(ColorMixing::withAlpha(m_inputs.textColor, 0.2), 0.75));
    painter.restore();
    // The parts are painted after the plate so that the marks and the count lie on top of it.
    CardNode::paint(painter);
}
