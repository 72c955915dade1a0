/*
 * Builds the bubble of a stack or a note and keeps the state its drawing, hit areas and accessible
 * name are made from. The factories set either m_stack or m_bubbledNoteID, and that choice steers
 * the pill, the label and the actions. Setters update m_look, ease the alpha to its resting value
 * and repaint, and emit shapeChanged where the outline depends on the change. Model changes go
 * through the owner, which refreshFromModel asks to configure the bubble again.
 */
#include "widgets/bubbles/StackBubbleView.h"

#include "model/appearance/SurfaceColors.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/ScheduledTween.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleViewOwner.h"

#include <QtGui/QPalette>

// The bubble's layout is given with y upward from the bottom edge; Qt paints from the top.
QRectF StackBubbleView::viewRect(const Rect &rect)
{
    // The rect's upper edge becomes its top: with a side of 67.2, a rect at y 10 and 20 high lands
    // at 67.2 - 30 = 37.2.
    return {rect.x(), StackBubbleLook::viewSide - rect.maxY(), rect.width(), rect.height()};
}

QPointF StackBubbleView::viewPoint(Point point)
{
    return {point.x, StackBubbleLook::viewSide - point.y};
}

std::unique_ptr<StackBubbleView> StackBubbleView::makeStackBubble(StackBubbleViewOwner &owner,
                                                                  QObject &stack,
                                                                  Scheduler &scheduler)
{
    // Without a note id the pill is shown from the start, for the count.
    return std::make_unique<StackBubbleView>(
        owner, &stack, std::nullopt, QStringLiteral("square.3.layers.3d.top.filled"),
        tr("Collapsed stack"), tr("Expand stack"), scheduler);
}

std::unique_ptr<StackBubbleView> StackBubbleView::makeNoteBubble(StackBubbleViewOwner &owner,
                                                                 const QUuid &noteID,
                                                                 Scheduler &scheduler)
{
    // With a note id the pill stays off until setLocked turns the lock on.
    return std::make_unique<StackBubbleView>(owner, nullptr, noteID, QStringLiteral("note.text"),
                                             tr("Collapsed note"), tr("Expand note"), scheduler);
}

// The callbacks capture this and run later, from the scheduler or the hover area. Each corner
// tween passes the other's current alpha along unchanged, so the x and the pill can fade at the
// same time without undoing each other.
StackBubbleView::StackBubbleView(StackBubbleViewOwner &owner, QObject *stack,
                                 const std::optional<QUuid> &bubbledNoteID,
                                 const QString &glyphSymbol, const QString &glyphDescription,
                                 const QString &baseLabel, Scheduler &scheduler)
    : BubbleView(dragThreshold, scheduler), m_owner(owner), m_stack(stack),
      m_bubbledNoteID(bubbledNoteID), m_glyphSymbol(glyphSymbol), m_pillShown(!bubbledNoteID),
      m_baseLabel(baseLabel),
      m_glyphTween(ScheduledTween::redrawing(scheduler, *this, m_glyphScale)),
      m_hoverArea([this] { beginHover(); }, [this] { endHover(); }),
      m_removeXDwell(
          scheduler, *this, [this] { updateRemoveXVisibility(); },
          [this] { return m_removeXEnabled && isHovered() && !drag().hasBegun(); }),
      m_removeXTween(new ScheduledTween(
          scheduler, [this](double alpha) { setCornerAlphas(alpha, m_pillAlpha); }, this)),
      m_pillTween(new ScheduledTween(
          scheduler, [this](double alpha) { setCornerAlphas(m_removeX.alpha, alpha); }, this))
{
    const int side = int(StackBubbleLook::viewSide);
    resize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // Hover is followed by the pointer's moves over the bubble, not only its entry.
    setMouseTracking(true);
    // Until the owner's first configure the accent is the desktop's own.
    m_look.accent = Rgb::fromQColor(palette().color(QPalette::Highlight));
    // Kept out of drawing and hit tests until updateRemoveXVisibility first has a reason to show
    // it.
    m_removeX.hidden = true;
    m_removeX.alpha = 0;
    // The x waits at the upper left until the Spring places and shows it.
    m_removeX.frame = viewRect(StackBubbleLook::removeXFrame(true));
    setAccessibleDescription(glyphDescription);
    // For a note this already asks the owner about Spring membership, so the owner must be able to
    // answer while the bubble is being built.
    updateAccessibleName();
    updateRestingAlpha();
}

StackBubbleView::~StackBubbleView() = default;

void StackBubbleView::applyAppearance(int count, const Rgb &accent, bool isDark,
                                      const std::optional<Rgb> &gradientTop,
                                      const std::optional<Rgb> &gradientBottom,
                                      const std::optional<Rgb> &ringColor)
{
    // Set before the branches, since the accent without a gradient is derived from the new theme.
    m_look.theme = StackBarTheme{.isDark = isDark};
    // The top colour alone decides. With it the note's colours are taken as given, bottom and ring
    // included even when empty. Without it the three are cleared, so a bubble that loses its
    // colours keeps no trace of them.
    if (gradientTop) {
        m_look.gradientTop = gradientTop;
        m_look.gradientBottom = gradientBottom;
        m_look.ringColor = ringColor;
        m_look.accent = accent;
    } else {
        m_look.gradientTop.reset();
        m_look.gradientBottom.reset();
        m_look.ringColor.reset();
        m_look.accent = m_look.theme.accentColor(accent);
    }
    // Taken from m_look rather than the parameter, so the x matches the accent the theme may have
    // adjusted.
    m_removeX.discColor = m_look.accent;
    m_removeX.glyphColor = SurfaceColors::contrastingTextColor(m_look.accent);
    m_countText = QString::number(count);
    m_axCount = count;
    updateAccessibleName();
    updateRestingAlpha();
    update();
}

void StackBubbleView::setLocked(bool locked)
{
    if (!isNoteBubble())
        return;
    // One flag drives the pill and the other the spoken label. The badge is updated before the x,
    // because the pill's target alpha depends on whether the pill is shown.
    m_lockBadgeState = locked;
    m_axLocked = locked;
    updateBadgeVisibility();
    updateRemoveXVisibility();
    updateAccessibleName();
}

void StackBubbleView::setBaseLabel(const QString &text)
{
    m_baseLabel = text;
    updateAccessibleName();
}

void StackBubbleView::updateBadgeVisibility()
{
    const bool shown = !isNoteBubble() || m_lockBadgeState;
    // Without a change the shape is the same, and the window's mask need not be rebuilt.
    if (!assignIfChanged(m_pillShown, shown))
        return;
    update();
    refreshCursor();
    Q_EMIT shapeChanged();
}

QString StackBubbleView::composedAccessibilityLabel() const
{
    // Starts from the base label, which a note in the Spring replaces with what a press would do.
    // A stack of three reads "Expand stack, 3 notes"; a count of 0 or 1 adds nothing.
    QString label = m_baseLabel;
    if (m_bubbledNoteID && m_owner.isSpringMember(SpringMemberRef::note(*m_bubbledNoteID)))
        label = m_owner.isNoteWindowOnScreen(*m_bubbledNoteID) ? tr("Close Note")
                                                               : tr("Open Note");
    if (m_axCount > 1)
        label += QStringLiteral(", ") + tr("%n notes", nullptr, m_axCount);
    if (m_axLocked)
        label += QStringLiteral(", ") + tr("locked");
    return label;
}

void StackBubbleView::updateAccessibleName()
{
    setAccessibleName(composedAccessibilityLabel());
}

// A reference does not mean the bubble is in the Spring: a note yields one regardless, so callers
// ask isSpringMember as well. A stack's comes from the owner, and a stack that is gone has none.
std::optional<SpringMemberRef> StackBubbleView::springMemberRef() const
{
    if (m_bubbledNoteID)
        return SpringMemberRef::note(*m_bubbledNoteID);
    if (m_stack)
        return m_owner.springMemberRef(*m_stack);
    return std::nullopt;
}

// Answers whether there was something to act on, which is false once the stack is gone. No member
// is touched after the owner's call, which may take the bubble down.
bool StackBubbleView::performPrimaryAction()
{
    if (m_bubbledNoteID) {
        m_owner.expandNoteBubble(*m_bubbledNoteID);
        return true;
    }
    if (!m_stack)
        return false;
    m_owner.toggleStackCollapse(*m_stack);
    return true;
}

void StackBubbleView::refreshFromModel()
{
    if (m_stack)
        m_owner.configureStackBubbleView(*m_stack);
    else if (m_bubbledNoteID)
        m_owner.configureNoteBubbleView(*m_bubbledNoteID);
}

// Emits no shapeChanged, as the disc's bounds follow the press and the drop highlight but not the
// hover.
void StackBubbleView::setHovered(bool hovered)
{
    m_look.isHovered = hovered;
    updateRestingAlpha();
    update();
}

void StackBubbleView::setPressed(bool pressed)
{
    // Compared before the write: the outline changes with the press, and a repeated call should
    // not rebuild the window's shape.
    const bool changed = m_look.isPressed != pressed;
    m_look.isPressed = pressed;
    updateRestingAlpha();
    update();
    if (changed)
        Q_EMIT shapeChanged();
}

void StackBubbleView::setDropHighlighted(bool highlighted)
{
    const bool changed = m_look.isDropHighlighted != highlighted;
    m_look.isDropHighlighted = highlighted;
    updateRestingAlpha();
    update();
    if (changed)
        Q_EMIT shapeChanged();
}

bool StackBubbleView::isInWindow() const
{
    // A widget without a window around it is its own window().
    return window() != this;
}

StackBubblePanel *StackBubbleView::panel() const
{
    // Null while the bubble is outside a StackBubblePanel, so callers check it; panelOrigin then
    // answers the zero point.
    return qobject_cast<StackBubblePanel *>(window());
}

Point StackBubbleView::panelOrigin() const
{
    const StackBubblePanel *bubblePanel = panel();
    return bubblePanel ? bubblePanel->origin() : Point{};
}

void StackBubbleView::updateRestingAlpha()
{
    easeAlphaTo(StackBubbleLook::restingAlpha(m_look), alphaSeconds);
}

void StackBubbleView::pulseToRestingAlpha()
{
    // An engaged bubble is left alone, since the pulse would end by dimming it under the pointer
    // or the drag.
    if (StackBubbleLook::isEngaged(m_look) || !isInWindow() ||
        AccessibilitySettings::reduceMotion())
        return;
    // Jumps to full first, because the ease starts from the present alpha and would show no flash
    // from a dimmed one.
    setAlphaAtOnce(1);
    easeAlphaTo(StackBubbleLook::dimmedAlpha(m_look.theme), pulseSeconds);
}

void StackBubbleView::setGlyphPressed(bool pressed)
{
    const double target = pressed ? glyphPressedScale : 1.0;
    if (AccessibilitySettings::reduceMotion()) {
        // Stopped first, or a running step would write over the scale set here.
        m_glyphTween->stop();
        m_glyphScale = target;
        update();
        return;
    }
    // Starts from the scale reached so far, so a quick release turns the glyph back without a
    // jump.
    m_glyphTween->start(m_glyphScale, target, glyphPressSeconds, QEasingCurve::InOutQuad);
}
