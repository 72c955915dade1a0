/*
 * Holds the chip's state and what surrounds its painting and presses: texts and symbols per kind,
 * sizes and hit test, hover, tooltip, cursor and the tour's pulse. Setters for drawn values
 * repaint only on a change and leave the wording to the refresh methods. Entering an enabled chip
 * grows the disc and schedules the tooltip; leaving or hiding undoes both. setHovered,
 * setChipDiameter and event() also report to TranslucentWindow, as the outline depends on them.
 * The pulse is a chain of single tween cycles, each starting the next while the flag holds.
 */
#include "widgets/chips/StackPeekActionChipView.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/TranslationContext.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/input/CursorStack.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/WidgetAccessibility.h"
#include "widgets/opacity/TranslucentWindow.h"
#include "widgets/popovers/ChipTooltipController.h"

#include <QtCore/QEvent>
#include <QtGui/QColor>
#include <cmath>

namespace {

struct ChipKindTexts
{
    const char *tooltip;
    const char *label; // none: the tooltip
    const char *help;
};

// peek changes the texts of the two collapse kinds only, and compressed those of
// ToggleStackCompression only, which is why each refresh method checks for those kinds.
ChipKindTexts chipKindTexts(StackPeekActionChipView::Kind kind, bool peek, bool compressed)
{
    using Kind = StackPeekActionChipView::Kind;
    switch (kind) {
    case Kind::ReturnToStack:
        return {QT_TR_NOOP("Return to Stack"), nullptr, QT_TR_NOOP("Returns this note to its stack")};
    case Kind::RemoveFromStack:
        return {QT_TR_NOOP("Remove from Stack"), QT_TR_NOOP("Remove from stack"),
                QT_TR_NOOP("Removes this note from its stack, leaving it where it is")};
    case Kind::CollapseNote:
        return peek ? ChipKindTexts{QT_TR_NOOP("Peek Note"), nullptr,
                                    QT_TR_NOOP("Peeks this note out of view")}
                    : ChipKindTexts{QT_TR_NOOP("Collapse"), nullptr,
                                    QT_TR_NOOP("Collapses this note into a desktop bubble")};
    case Kind::AddToFolder:
        return {QT_TR_NOOP("Folder"), nullptr,
                QT_TR_NOOP("Opens a menu to change this note's folder")};
    case Kind::Library:
        return {QT_TR_NOOP("Library"), nullptr, QT_TR_NOOP("Opens the Mirvo Library")};
    case Kind::CloseStack:
        return {QT_TR_NOOP("Close or Unstack"), QT_TR_NOOP("Close or unstack the stack"),
                QT_TR_NOOP("Opens stack closing options")};
    case Kind::CollapseStack:
        return peek ? ChipKindTexts{QT_TR_NOOP("Peek Stack"), nullptr,
                                    QT_TR_NOOP("Peeks this stack out of view")}
                    : ChipKindTexts{QT_TR_NOOP("Collapse Stack"), nullptr,
                                    QT_TR_NOOP("Collapses this stack into a desktop bubble")};
    case Kind::RecallStackNotes:
        return {QT_TR_NOOP("Recall Notes"), nullptr, QT_TR_NOOP("Recall Notes")};
    case Kind::ToggleStackCompression:
        return compressed ? ChipKindTexts{QT_TR_NOOP("Expand Stack"), nullptr,
                                          QT_TR_NOOP("Expands the stack to its spread layout")}
                          : ChipKindTexts{QT_TR_NOOP("Compress Stack"), nullptr,
                                          QT_TR_NOOP("Compresses the stack into a compact deck")};
    case Kind::StackMore:
        return {QT_TR_NOOP("More"), nullptr, QT_TR_NOOP("Opens stack options")};
    }
    // The switch has no default, so compilers can warn about a kind without texts; only a value
    // outside the enum gets here.
    return {"", nullptr, ""};
}

constexpr TranslationContext chipText("StackPeekActionChipView");

} // namespace

StackPeekActionChipView::StackPeekActionChipView(Kind kind, PeekSide direction,
                                                 const QString &textHex,
                                                 std::function<void()> chipAction,
                                                 double noteOpacity, double chipDiameter,
                                                 QWidget *parent)
    : QWidget(parent),
      action(std::move(chipAction)),
      m_kind(kind),
      m_direction(direction),
      m_textHex(textHex),
      m_noteOpacity(noteOpacity),
      m_chipDiameter(chipDiameter),
      m_scheduler(&Scheduler::main())
{
    resize(int(initialSide), int(initialSide));
    setAttribute(Qt::WA_NoSystemBackground);
    // A stack drag whose release went astray ends at the next move, which comes without a
    // button held.
    setMouseTracking(true);
    WidgetAccessibility::install();
    // Both flags still have their false defaults here, so the texts start with the collapse and
    // compress wordings until a refresh.
    applyKindTexts();
    updateCursor();
}

StackPeekActionChipView::~StackPeekActionChipView()
{
    popClosedHand();
    m_tooltipTimer.cancel();
}

void StackPeekActionChipView::setScheduler(Scheduler &scheduler)
{
    m_scheduler = &scheduler;
    // The pulse runs on the scheduler it was made with.
    delete m_pulse;
    // Cleared so that startPulseCycle makes a new tween on the new scheduler; with the flag set,
    // the next call does that at once unless motion is reduced.
    m_pulse = nullptr;
    applyOnboardingPulse();
}

void StackPeekActionChipView::setTooltipController(ChipTooltipController &tooltips)
{
    m_tooltips = &tooltips;
}

bool StackPeekActionChipView::isNoteKind(Kind kind)
{
    switch (kind) {
    case Kind::ReturnToStack:
    case Kind::RemoveFromStack:
    case Kind::CollapseNote:
    case Kind::AddToFolder:
    case Kind::Library:
        return true;
    default:
        return false;
    }
}

bool StackPeekActionChipView::drawsStackStyle() const
{
    return !isNoteKind(m_kind) || bool(stackDragBegan);
}

void StackPeekActionChipView::setDirection(PeekSide direction)
{
    // std::exchange stores the new value and returns the old one, so an equal value costs no
    // repaint. Several setters below use the same test.
    if (std::exchange(m_direction, direction) != direction)
        update();
}

void StackPeekActionChipView::setTextHex(const QString &hex)
{
    if (std::exchange(m_textHex, hex) == hex)
        return;
    update();
    // The ring takes its colour from the text when no outline colour is set, and a running pulse
    // starts over with the new one.
    if (m_onboardingPulseActive)
        applyOnboardingPulse();
}

void StackPeekActionChipView::setNoteHex(const QString &hex)
{
    if (std::exchange(m_noteHex, hex) != hex)
        update();
}

void StackPeekActionChipView::setOutlineHex(const QString &hex)
{
    if (std::exchange(m_outlineHex, hex) == hex)
        return;
    update();
    if (m_onboardingPulseActive)
        applyOnboardingPulse();
}

void StackPeekActionChipView::setNoteOpacity(double opacity)
{
    if (std::exchange(m_noteOpacity, opacity) != opacity)
        update();
}

void StackPeekActionChipView::setAccentStyle(const std::optional<NoteRailAccentStyle> &style)
{
    if (std::exchange(m_accentStyle, style) != style)
        update();
}

void StackPeekActionChipView::setForcedDarkNote(std::optional<bool> dark)
{
    if (std::exchange(m_forcedDarkNote, dark) != dark)
        update();
}

void StackPeekActionChipView::setStackIsCompressed(bool compressed)
{
    // The symbol follows at once, but tooltip and accessible texts wait for
    // refreshCompressionTexts().
    if (std::exchange(m_stackIsCompressed, compressed) != compressed)
        update();
}

void StackPeekActionChipView::setUsesPeekAction(bool peek)
{
    if (std::exchange(m_usesPeekAction, peek) != peek)
        update();
}

void StackPeekActionChipView::setProminentShadow(bool prominent)
{
    if (std::exchange(m_prominentShadow, prominent) != prominent)
        update();
}

void StackPeekActionChipView::setDrawsShadow(bool draws)
{
    if (std::exchange(m_drawsShadow, draws) != draws)
        update();
}

void StackPeekActionChipView::setChipDiameter(double diameter)
{
    if (std::exchange(m_chipDiameter, diameter) == diameter)
        return;
    // The widget's size stays as it is; only the disc and its outline change.
    TranslucentWindow::outlineChanged(*this);
    update();
}

void StackPeekActionChipView::setActionEnabled(bool enabled)
{
    if (!assignIfChanged(m_isActionEnabled, enabled))
        return;
    if (!enabled) {
        // Re-enabling does not bring the hover back until the pointer enters again. With
        // m_isPressed cleared, a press in progress loses its click while the chip is disabled.
        m_isHovered = false;
        m_isPressed = false;
        cancelTooltip();
    }
    updateCursor();
    update();
}

void StackPeekActionChipView::applyKindTexts()
{
    const ChipKindTexts texts = chipKindTexts(m_kind, m_usesPeekAction, m_stackIsCompressed);
    // This replaces a text given through setTooltipText(), so a custom tooltip has to be set again
    // after a refresh.
    m_tooltipText = chipText(texts.tooltip);
    setAccessibleName(chipText(texts.label ? texts.label : texts.tooltip));
    m_accessibleHelp = chipText(texts.help);
    setAccessibleDescription(m_accessibleHelp);
}

void StackPeekActionChipView::refreshCollapseTexts()
{
    if (m_kind == Kind::CollapseNote || m_kind == Kind::CollapseStack) {
        applyKindTexts();
        update();
    }
}

void StackPeekActionChipView::refreshCompressionTexts()
{
    if (m_kind == Kind::ToggleStackCompression) {
        applyKindTexts();
        update();
    }
}

QString StackPeekActionChipView::symbolName() const
{
    switch (m_kind) {
    case Kind::ReturnToStack:
        // The chevron points away from the side held in m_direction: Right gives the left one.
        return m_direction == PeekSide::Right ? QStringLiteral("chevron.left")
                                              : QStringLiteral("chevron.right");
    case Kind::RemoveFromStack:
    case Kind::CloseStack:
        return QStringLiteral("xmark");
    case Kind::CollapseNote:
    case Kind::CollapseStack:
        return m_usesPeekAction ? QStringLiteral("eye") : QStringLiteral("chevron.down");
    case Kind::AddToFolder:
        return QStringLiteral("folder");
    case Kind::Library:
        return QStringLiteral("house");
    case Kind::RecallStackNotes:
        return QStringLiteral("arrow.counterclockwise");
    case Kind::ToggleStackCompression:
        return m_stackIsCompressed ? QStringLiteral("rectangle.compress.vertical")
                                   : QStringLiteral("rectangle.expand.vertical");
    case Kind::StackMore:
        return QStringLiteral("ellipsis");
    }
    return {};
}

double StackPeekActionChipView::symbolPointSize() const
{
    switch (m_kind) {
    case Kind::ReturnToStack:
        return 14;
    case Kind::CollapseNote:
    case Kind::CollapseStack:
        return m_usesPeekAction ? 12 : 13;
    case Kind::Library:
    case Kind::ToggleStackCompression:
    case Kind::StackMore:
        return 12.5;
    default:
        return 12;
    }
}

double StackPeekActionChipView::discDiameter() const
{
    double scale = 1;
    // A 30 wide note chip grows to 32.4 under the pointer, a stack chip or drag handle to 32.1;
    // painting, outline and hit test all use this size.
    if (m_isHovered)
        scale = stackDragBegan ? 1.07 : isNoteKind(m_kind) ? 1.08 : 1.07;
    return m_chipDiameter * scale;
}

QPainterPath StackPeekActionChipView::paintedOutline() const
{
    const double radius = discDiameter() / 2;
    QPainterPath disc;
    // The shadow and the pulse ring reach beyond this ellipse and are not part of the outline.
    disc.addEllipse(QRectF(rect()).center(), radius, radius);
    return disc;
}

bool StackPeekActionChipView::hitsDisc(const QPointF &point) const
{
    const QPointF centre = QRectF(rect()).center();
    // The slop widens the radius of a 30 wide disc from 15 to 19; a 38 wide one would reach 23,
    // but a 44 wide widget caps it at 22.
    const double radius =
        std::min(std::min(width(), height()) / 2.0, discDiameter() / 2 + hitSlop);
    return std::hypot(point.x() - centre.x(), point.y() - centre.y()) <= radius;
}

bool StackPeekActionChipView::accessibilityPress()
{
    if (!m_isActionEnabled)
        return false;
    // Unlike performClick(), this does not first ask the note's editor to give up the keyboard.
    if (action)
        action();
    return true;
}

void StackPeekActionChipView::setHovered(bool hovered)
{
    if (std::exchange(m_isHovered, hovered) == hovered)
        return;
    // discDiameter() depends on the hover, so the outline has just changed size.
    TranslucentWindow::outlineChanged(*this);
    update();
}

void StackPeekActionChipView::setPressed(bool pressed)
{
    if (std::exchange(m_isPressed, pressed) != pressed)
        update();
}

void StackPeekActionChipView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (!m_isActionEnabled || m_isHovered)
        return;
    setHovered(true);
    cancelTooltip();
    // Without a text no timer is started; cancelTooltip() above has already dropped an older one.
    if (m_tooltipText)
        m_tooltipTimer = m_scheduler->schedule(Clock::seconds(m_tooltipDelay), this,
                                               [this] { showTooltipIfStillHovered(); });
}

void StackPeekActionChipView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!m_isHovered)
        return;
    setHovered(false);
    cancelTooltip();
}

void StackPeekActionChipView::showTooltipIfStillHovered()
{
    // The text, the hover and the visibility may all have changed during the delay.
    if (!m_tooltipText || !m_isHovered || !isVisible())
        return;
    ChipTooltipController &tooltips = m_tooltips ? *m_tooltips : ChipTooltipController::shared();
    if (m_railOnLeft)
        tooltips.showBeside(*m_tooltipText, this, *m_railOnLeft);
    else
        tooltips.showBelow(*m_tooltipText, this);
}

void StackPeekActionChipView::cancelTooltip()
{
    m_tooltipTimer.cancel();
    ChipTooltipController &tooltips = m_tooltips ? *m_tooltips : ChipTooltipController::shared();
    tooltips.hide();
}

void StackPeekActionChipView::updateCursor()
{
    // A disabled handle can still start a stack drag, as the press handling asks stackDragBegan
    // without looking at the enabled flag; hence the open hand.
    if (m_isActionEnabled)
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(stackDragBegan ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void StackPeekActionChipView::pushClosedHand()
{
    m_heldCursor.hold(QCursor(Qt::ClosedHandCursor));
}

void StackPeekActionChipView::popClosedHand()
{
    m_heldCursor.release();
}

bool StackPeekActionChipView::event(QEvent *event)
{
    // Leaving its window: a pushed cursor and a pending tooltip go with it.
    if (event->type() == QEvent::ParentAboutToChange) {
        // Done before the base class handles the event, while the chip still belongs to its old
        // window.
        popClosedHand();
        cancelTooltip();
    }
    // The base class runs hideEvent() first, so after a Hide the outline is reported with the
    // hover already cleared.
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        TranslucentWindow::outlineChanged(*this);
        break;
    default:
        break;
    }
    return handled;
}

void StackPeekActionChipView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    popClosedHand();
    // cancelTooltip() also calls hide() on the controller, which other chips may share, so a chip
    // with neither a pending tooltip nor the pointer leaves it alone.
    if (m_tooltipTimer.isPending() || m_isHovered)
        cancelTooltip();
    m_isHovered = false;
}

void StackPeekActionChipView::applyOnboardingPulse()
{
    // Stopped first in each case, so a cycle under way does not go on changing the values set
    // below.
    if (m_pulse)
        m_pulse->stop();
    if (!m_onboardingPulseActive) {
        m_pulseVisible = false;
        m_pulseOpacity = 0;
        update();
        return;
    }
    m_pulseVisible = true;
    if (AccessibilitySettings::reduceMotion()) {
        m_pulseOpacity = reducedMotionPulseOpacity;
        m_pulseScale = 1;
        update();
        return;
    }
    startPulseCycle();
}

void StackPeekActionChipView::startPulseCycle()
{
    if (!m_pulse)
        m_pulse = new ScheduledTween(
            *m_scheduler,
            [this](double phase) {
                // One breath: opacity and scale rise to the middle of the cycle and fall back.
                const double swing = phase <= 0.5 ? phase * 2 : (1 - phase) * 2;
                // Phases 0.25 and 0.75 both give a swing of 0.5, so opacity 0.61 and scale 1.0;
                // the middle of the cycle peaks at 0.94 and 1.08.
                m_pulseOpacity = 0.28 + (0.94 - 0.28) * swing;
                m_pulseScale = 0.92 + (1.08 - 0.92) * swing;
                update();
            },
            this);
    // These are the values of phase 0, so a paint before the first tick shows the start of the
    // breath.
    m_pulseOpacity = 0.28;
    m_pulseScale = 0.92;
    // Clearing the flag without applying it lets the running cycle finish and starts no other.
    m_pulse->start(0, 1, pulsePeriod, QEasingCurve::InOutQuad, [this] {
        if (m_onboardingPulseActive && m_pulseVisible)
            startPulseCycle();
    });
}
