/*
 * Paints the settings glyph and handles its pointer input, tooltip, fades and assistive press.
 * Hover and visibility each live in an OpacityFader whose value changes trigger repaints, and
 * paintEvent multiplies them with the press, chrome and tint alphas. The owner's wish and the open
 * menu meet in visibilityTarget(), which applyChromeVisibility turns into a fade or a jump. Hit
 * testing follows that state, so a button on its way out stops taking the pointer before it has
 * faded.
 */
#include "windows/chrome/NoteSettingsButton.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/opacity/OpacityFader.h"
#include "windows/chrome/NoteSettingsGlyph.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>
#include <cmath>

namespace {

// A button whose press reports the click it made.
class SettingsButtonAccessible final : public QAccessibleWidget
{
public:
    explicit SettingsButtonAccessible(NoteSettingsButton *button)
        : QAccessibleWidget(button, QAccessible::Button), m_button(button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Reports the logical state, not the fade: a button told to hide counts as invisible at
        // once. The QPointer covers a button already destroyed.
        state.invisible = !m_button || !m_button->isChromeVisible();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && m_button)
            m_button->accessibilityPress();
    }

private:
    QPointer<NoteSettingsButton> m_button;
};

QAccessibleInterface *settingsButtonAccessibleFactory(const QString &, QObject *object)
{
    // Qt offers every kind of object to the factory; returning null leaves the others to the
    // remaining factories.
    if (auto *button = qobject_cast<NoteSettingsButton *>(object))
        return new SettingsButtonAccessible(button);
    return nullptr;
}

} // namespace

NoteSettingsButton::NoteSettingsButton(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_hover(new OpacityFader(0, this)),
      m_visibility(new OpacityFader(1, this))
{
    // A function-local static runs its initialiser once, so the factory is installed with the
    // first button and not again for later ones.
    static const bool accessibilityInstalled = [] {
        QAccessible::installFactory(settingsButtonAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibilityInstalled);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Note Settings"));
    setAccessibleDescription(tr("Opens note settings and actions"));
    connect(m_hover, &OpacityFader::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_visibility, &OpacityFader::valueChanged, this, [this] {
        // Every fade step can cross the alpha threshold in updateHitTesting, so the pointer
        // attribute is checked along with the repaint.
        updateHitTesting();
        update();
    });
}

void NoteSettingsButton::setTint(const Rgb &tint)
{
    if (assignIfChanged(m_tint, tint))
        update();
}

void NoteSettingsButton::setChromeAlpha(double alpha)
{
    if (assignIfChanged(m_chromeAlpha, alpha))
        update();
}

void NoteSettingsButton::setGlyphSide(double side)
{
    if (assignIfChanged(m_glyphSide, side))
        update();
}

double NoteSettingsButton::hoverProgress() const
{
    return m_hover->value();
}

double NoteSettingsButton::visibilityAlpha() const
{
    return m_visibility->value();
}

double NoteSettingsButton::glyphAlpha() const
{
    // With a chrome alpha of 1 and hover halfway, the glyph has 0.28 + 0.56 * 0.5 = 0.56; pressed,
    // that drops to 0.86 * 0.56, about 0.48.
    const double pressed = m_isPressed ? pressedGlyphScale : 1.0;
    return pressed * m_chromeAlpha *
           (restingGlyphAlpha + (hoveredGlyphAlpha - restingGlyphAlpha) * m_hover->value());
}

bool NoteSettingsButton::accessibilityPress()
{
    // Without a handler nothing can run, which the caller learns from the false result.
    if (!onClick)
        return false;
    onClick(this);
    return true;
}

void NoteSettingsButton::paintEvent(QPaintEvent *)
{
    // The tint's alpha is counted here, which is why the fill below uses the tint at alpha 1;
    // otherwise it would apply twice.
    const double opacity = m_visibility->value() * glyphAlpha() * m_tint.alpha;
    if (opacity <= 0)
        return;
    // The glyph's square is grown by 1.3 points on every side.
    const double side = m_glyphSide + 2.6;
    // A glyph side of 21.5 gives 24.1; at a pixel ratio of 2 that is 48.2, so a 49-pixel mask is
    // asked for and scaled smoothly into this rectangle.
    const QRectF glyphRect(width() / 2.0 - side / 2, height() / 2.0 - side / 2, side, side);
    const qreal ratio = devicePixelRatioF();
    const QImage mask = NoteSettingsGlyph::frame(m_currentFrame, int(std::ceil(side * ratio)));
    QImage tinted(mask.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(m_tint.withAlpha(1).toQColor());
    {
        // DestinationIn keeps the flat colour just where the mask has alpha. The inner scope ends
        // this painter before the image is drawn onto the widget.
        QPainter tint(&tinted);
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, mask);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity);
    painter.drawImage(glyphRect, tinted);
}

void NoteSettingsButton::enterEvent(QEnterEvent *event)
{
    // The exchange keeps a repeated enter from restarting the hover fade.
    if (!std::exchange(m_isHovering, true))
        m_hover->animateTo(1, hoverAnimationMs, QEasingCurve::OutCubic);
    scheduleDelayedToolTip();
    QWidget::enterEvent(event);
}

void NoteSettingsButton::leaveEvent(QEvent *event)
{
    endHover();
    QWidget::leaveEvent(event);
}

void NoteSettingsButton::endHover()
{
    // Also reached when the button is told to hide, as a button that lets the pointer through may
    // get no leave event. Dropping the press means a later release does not click.
    if (std::exchange(m_isHovering, false))
        m_hover->animateTo(0, hoverAnimationMs, QEasingCurve::OutCubic);
    setPressed(false);
    cancelDelayedToolTip();
}

void NoteSettingsButton::setPressed(bool pressed)
{
    if (std::exchange(m_isPressed, pressed) != pressed)
        update();
}

void NoteSettingsButton::scheduleDelayedToolTip()
{
    // Cancelling first restarts the full delay and clears the text, so no tooltip shows before the
    // pointer has rested.
    cancelDelayedToolTip();
    m_toolTipWork = m_scheduler.schedule(Clock::seconds(tooltipDelaySeconds), this, [this] {
        if (m_isHovering)
            setToolTip(tr("Note Settings"));
    });
}

void NoteSettingsButton::cancelDelayedToolTip()
{
    m_toolTipWork.cancel();
    setToolTip({});
}

void NoteSettingsButton::mousePressEvent(QMouseEvent *event)
{
    // Other buttons go to QWidget, which ignores the event and so lets the parent have it. A left
    // press stays here, and its release comes here too.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setPressed(true);
    cancelDelayedToolTip();
}

// Only a release inside the button's own rectangle clicks; there is no tolerance.
void NoteSettingsButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Read before setPressed clears it, since the test for a click below needs the old value.
    const bool wasPressed = m_isPressed;
    setPressed(false);
    const QPointF at = event->position();
    // The right and bottom edges are excluded: at a width of 28, x = 27.9 is inside and 28 is not.
    const bool inside = at.x() >= 0 && at.x() < width() && at.y() >= 0 && at.y() < height();
    if (!wasPressed || !inside)
        return;
    cancelDelayedToolTip();
    // The handler runs last, once the press and the tooltip are settled.
    if (onClick)
        onClick(this);
}

void NoteSettingsButton::setUsesExclusiveStackVisibility(bool exclusive)
{
    if (assignIfChanged(m_usesExclusiveStackVisibility, exclusive))
        applyChromeVisibility(false);
}

bool NoteSettingsButton::visibilityTarget() const
{
    // An open menu can keep the button shown but does not hide it: with the menu closed, the
    // owner's wish alone decides.
    return m_requestedChromeVisibility || (m_menuOpen && !m_usesExclusiveStackVisibility);
}

void NoteSettingsButton::setTitleHovered(bool hovered)
{
    if (std::exchange(m_titleHovered, hovered) != hovered)
        update();
}

void NoteSettingsButton::setChromeVisible(bool visible, bool animated, double durationSeconds)
{
    // Stored even when nothing else changes, because later menu changes fade with this duration
    // too.
    m_chromeVisibilitySeconds = std::max(durationSeconds, 0.0);
    if (assignIfChanged(m_requestedChromeVisibility, visible)) {
        applyChromeVisibility(animated);
    } else if (m_chromeIsVisible != visibilityTarget()) {
        applyChromeVisibility(animated);
    }
}

void NoteSettingsButton::applyChromeVisibility(bool animated)
{
    const bool target = visibilityTarget();
    const double alpha = target ? 1 : 0;
    // The fader's target is compared as well as the flag, so a fade already heading the right way
    // is left running instead of restarted.
    if (m_chromeIsVisible == target && std::abs(m_visibility->target() - alpha) <= 0.001)
        return;
    // Set before the fade starts, because updateHitTesting reads it on each value change.
    m_chromeIsVisible = target;
    if (!target)
        endHover();
    // The fader takes whole milliseconds: 0.14 s becomes 140.
    const int durationMs = int(std::lround(m_chromeVisibilitySeconds * 1000));
    // A button not shown yet has no fade to show: it appears as it ends.
    if (animated && durationMs > 0 && isVisible() && !AccessibilitySettings::reduceMotion())
        m_visibility->animateTo(alpha, durationMs, QEasingCurve::OutCubic);
    else
        m_visibility->jumpTo(alpha);
    // A fade may not have moved yet, but the flag has, so a hiding button gives up the pointer
    // now.
    updateHitTesting();
}

// A hidden or faded-out button lets the pointer through to what lies below.
void NoteSettingsButton::updateHitTesting()
{
    // Fading in, the button takes the pointer once its alpha passes 0.01; fading out, the flag is
    // already false whatever the alpha.
    const bool takesPointer = m_chromeIsVisible && m_visibility->value() > 0.01;
    // The attribute means the opposite of takesPointer, so equal values mean it is out of date.
    if (testAttribute(Qt::WA_TransparentForMouseEvents) == takesPointer)
        setAttribute(Qt::WA_TransparentForMouseEvents, !takesPointer);
}
