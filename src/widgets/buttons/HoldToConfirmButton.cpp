/*
 * Draws a button that fills from left to right while the mouse is held and runs its action once
 * full, directly or after one or two alerts. An early release lets the fill drain, and a new press
 * picks it up where it stands. Progress is worked out from the clock and the start of the current
 * run, so late ticks change only how often it repaints. m_isHolding marks a press under way and
 * m_didFire a completed one; while m_didFire is set, presses are ignored. Ctrl or instant fire
 * replaces the hold with a plain click that asks nothing.
 */
#include "widgets/buttons/HoldToConfirmButton.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/SystemColors.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/buttons/PressedLook.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/popovers/AnchoredAlert.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QFontMetricsF>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <algorithm>
#include <cmath>

namespace {

// Shared by all buttons of this class: set when an alert opens and cleared by its answer, even if
// the button that asked is gone by then.
bool alertShowing = false;

constexpr double cornerRadius = 9;
constexpr double fillAlpha = 0.22;
constexpr double labelFontSize = 13;
constexpr double iconPointSize = 12;
constexpr double iconWidth = 16;
constexpr double iconGap = 7;
// Icon and text together sit centred: the text is centred 12 points right of the middle.
constexpr double labelShift = 12;

// Uses the monotonic clock, so a change of the system time cannot make a fill jump.
double secondsSince(const Scheduler &scheduler, Clock::Instant start)
{
    return std::chrono::duration<double>(scheduler.clock().monotonicNow() - start).count();
}

} // namespace

// The parameters are moved from first, so the later initialisers read m_texts and m_idleIconName
// instead; those members must stay declared ahead of m_text and m_iconName.
HoldToConfirmButton::HoldToConfirmButton(Texts texts, QString icon, HoldToConfirmTint tint,
                                         bool bare, Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_texts(std::move(texts)), m_idleIconName(std::move(icon)),
      m_tint(tintColor(tint)), m_bare(bare), m_scheduler(scheduler),
      m_pressedLook(new PressedLook(
          scheduler, [this] { update(); }, this)),
      m_text(m_texts.label), m_iconName(m_idleIconName)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(int(height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(m_texts.label);
    WidgetAccessibility::install();
}

HoldToConfirmButton::~HoldToConfirmButton()
{
    stopTimers();
    // A button destroyed while shown is still installed as a filter, because its own hideEvent no
    // longer runs once destruction has passed to QWidget.
    if (m_watchesModifiers)
        qApp->removeEventFilter(this);
}

void HoldToConfirmButton::setSkipsAlert(bool skips)
{
    m_skipsAlert = skips;
}

void HoldToConfirmButton::setInstantFire(bool instant)
{
    // The old value comes back from the exchange, so the label is refreshed only on a real change.
    if (std::exchange(m_instantFire, instant) != instant)
        refreshIdleLabel(QGuiApplication::queryKeyboardModifiers());
}

void HoldToConfirmButton::setContentCenterOffset(double offset)
{
    if (std::exchange(m_contentCenterOffset, offset) != offset)
        update();
}

void HoldToConfirmButton::setHoldDuration(double seconds)
{
    // A zero, negative or NaN duration would make the fill NaN and the hold never end.
    m_holdDuration = seconds > 0 && std::isfinite(seconds) ? seconds : defaultHoldSeconds;
}

bool HoldToConfirmButton::isPressedLook() const
{
    return m_pressedLook->isPressed();
}

// Darkens the tint so that text stays readable on a light background. A full value of 1 becomes
// 0.7; a value of 0.6 would give 0.42 and is held at 0.5.
Rgb HoldToConfirmButton::lightContentColor(const Rgb &tint)
{
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(tint.red, tint.green, tint.blue);
    return ColorMath::rgbFromHsv(hsv.hue, std::min(1.0, hsv.saturation + 0.05),
                                 std::max(0.5, hsv.value * 0.7))
        .withAlpha(tint.alpha);
}

Rgb HoldToConfirmButton::tintColor(HoldToConfirmTint tint)
{
    switch (tint) {
    case HoldToConfirmTint::Destructive:
        return Rgb::fromBytes(255, 59, 48);
    case HoldToConfirmTint::Archive:
        return SystemColors::systemOrange;
    }
    // Reached only by a value outside the enumeration, which gets the destructive red.
    return Rgb::fromBytes(255, 59, 48);
}

bool HoldToConfirmButton::isHoldToConfirmAlertShowing()
{
    return alertShowing;
}

QSize HoldToConfirmButton::sizeHint() const
{
    const double textWidth =
        QFontMetricsF(Fonts::system(labelFontSize, QFont::Medium)).horizontalAdvance(m_text);
    // The shift is counted on both sides because the text is off centre. The width is the text
    // plus 70, which leaves 24 points left of the icon's slot and 23 right of the text.
    return {int(std::ceil(textWidth + 2 * (iconWidth + iconGap + labelShift))), int(height)};
}

HoldToConfirmButton::Colors HoldToConfirmButton::colors() const
{
    Colors colors;
    if (appIsInDarkMode()) {
        colors = {Rgb{1, 1, 1, 0.07}, Rgb{1, 1, 1, 0.08}, m_tint};
    } else {
        colors = {m_tint.withAlpha(0.1), m_tint.withAlpha(0.32), lightContentColor(m_tint)};
    }
    // A bare button loses only its background and border; the progress fill, text and icon are
    // still painted.
    if (m_bare)
        colors.background = colors.border = Rgb{0, 0, 0, 0};
    return colors;
}

void HoldToConfirmButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    m_pressedLook->apply(painter, bounds);
    const Colors look = colors();

    QPainterPath shape;
    shape.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.save();
    // The clip gives the square-edged progress fill the button's rounded corners. At progress 0.4
    // a button 200 wide is filled to 80.
    painter.setClipPath(shape);
    painter.fillRect(bounds, look.background.toQColor());
    painter.fillRect(QRectF(0, 0, bounds.width() * m_progress, bounds.height()),
                     m_tint.withAlpha(fillAlpha).toQColor());
    painter.restore();
    if (look.border.alpha > 0) {
        painter.setPen(QPen(look.border.toQColor(), 0.5));
        // Inset by half the pen's width, so the whole 0.5 stroke lies inside the widget and is not
        // cut off at its edge.
        painter.drawRoundedRect(bounds.adjusted(0.25, 0.25, -0.25, -0.25), cornerRadius,
                                cornerRadius);
    }

    const QFont font = Fonts::system(labelFontSize, QFont::Medium);
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(m_text);
    const double centreX = bounds.center().x() + labelShift + m_contentCenterOffset;
    const QRectF textBox(centreX - textWidth / 2, 0, textWidth, bounds.height());
    const QColor content = look.content.toQColor();
    painter.setFont(font);
    painter.setPen(content);
    painter.drawText(textBox, Qt::AlignCenter, m_text);
    // The icon is placed from the measured text, so it keeps its gap when the label changes. It is
    // drawn 12 points wide in the middle of a 16 point slot.
    const QPointF iconCentre(textBox.left() - iconGap - iconWidth / 2, bounds.center().y());
    SymbolRegistry::draw(painter, m_iconName,
                         QRectF(iconCentre.x() - iconPointSize / 2,
                                iconCentre.y() - iconPointSize / 2, iconPointSize, iconPointSize),
                         content);
}

void HoldToConfirmButton::refreshIdleLabel(Qt::KeyboardModifiers modifiers)
{
    // During a hold and after firing the text belongs to that state, so a Ctrl key must not
    // replace it.
    if (m_isHolding || m_didFire)
        return;
    setText(m_instantFire || modifiers.testFlag(Qt::ControlModifier) ? m_texts.confirmAction
                                                                     : m_texts.label);
}

void HoldToConfirmButton::setText(const QString &text)
{
    if (!assignIfChanged(m_text, text))
        return;
    update();
    // sizeHint measures the current text, so a layout has to ask for it again.
    updateGeometry();
}

void HoldToConfirmButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_watchesModifiers) {
        qApp->installEventFilter(this);
        m_watchesModifiers = true;
    }
    // Ctrl may have gone down before the filter was installed, so its state is queried once here.
    refreshIdleLabel(QGuiApplication::queryKeyboardModifiers());
}

void HoldToConfirmButton::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Its window went mid-press: no release will come, and a hold must not finish unseen.
    if (m_isHolding) {
        m_pressedLook->setPressed(false);
        resetToIdle();
    }
    if (m_watchesModifiers) {
        qApp->removeEventFilter(this);
        m_watchesModifiers = false;
    }
}

void HoldToConfirmButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The colours follow the appearance at every paint.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        update();
}

// Ctrl pressed or released anywhere in the program switches the idle text.
bool HoldToConfirmButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Control) {
            // Platforms differ on whether the key's own event carries its modifier.
            Qt::KeyboardModifiers modifiers = key->modifiers();
            modifiers.setFlag(Qt::ControlModifier, event->type() == QEvent::KeyPress);
            refreshIdleLabel(modifiers);
        }
    }
    // The event is only observed and still reaches its receiver.
    return QWidget::eventFilter(watched, event);
}

void HoldToConfirmButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || m_didFire)
        return;
    m_pressedLook->setPressed(true);
    // The last tick may be a little old, so the fill is brought up to now before the hold resumes.
    // Released at 0.5 and pressed again after 0.15 s of a 0.6 s drain, it goes on from 0.25.
    if (m_rollbackTick.isPending()) {
        m_rollbackTick.cancel();
        setProgress(drainedProgress()); // a new hold goes on from here
    }
    // Ctrl counts as it was at the press; letting it go before the release does not turn the click
    // back into a hold.
    m_ctrlBypass = event->modifiers().testFlag(Qt::ControlModifier);
    m_isHolding = true;
    if (m_ctrlBypass || m_instantFire)
        return; // decided on release
    setText(m_texts.holdingLabel);
    startHold();
}

void HoldToConfirmButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // A pending tick means a timed hold is still running; Ctrl and instant presses never start
    // one.
    if (m_holdTick.isPending()) {
        m_holdTick.cancel();
        setProgress(heldProgress()); // the fill as it stands at the release
        // The hold may have become full between the last tick and the release, and then it counts
        // as completed.
        if (m_progress >= 1) {
            finishHold();
            return;
        }
    }
    m_pressedLook->setPressed(false);
    // A hold that completed with the button still down has already fired, so its release only
    // lifts the pressed look.
    if (m_didFire || !m_isHolding)
        return;
    m_isHolding = false;
    if (m_instantFire || m_ctrlBypass) {
        // As with an ordinary button, moving off before the release calls the click off.
        if (!rect().contains(event->position().toPoint())) {
            refreshIdleLabel(event->modifiers());
            return;
        }
        // Set before the action runs, so that another press meanwhile is ignored.
        m_didFire = true;
        setProgress(1);
        confirm();
        return;
    }
    refreshIdleLabel(event->modifiers());
    // With a second confirmation the drain takes a fixed time however full the button is;
    // otherwise it runs at a constant speed, a half fill taking half as long as a full one.
    startRollback(m_secondConfirmation ? std::optional(releaseDrainSeconds) : std::nullopt);
}

// Starts from the present fill, so a resumed hold needs only the remaining share of the duration.
void HoldToConfirmButton::startHold()
{
    m_runStart = m_scheduler.clock().monotonicNow();
    m_runStartProgress = m_progress;
    m_holdTick = m_scheduler.schedule(Clock::seconds(tickSeconds), this, [this] { holdTick(); });
}

// Not clamped: the value can pass 1 when a tick is late. setProgress limits it, and callers then
// test m_progress.
double HoldToConfirmButton::heldProgress() const
{
    return m_runStartProgress + secondsSince(m_scheduler, m_runStart) / m_holdDuration;
}

void HoldToConfirmButton::holdTick()
{
    // Each tick schedules the next, so cancelling the one pending tick stops the hold.
    setProgress(heldProgress());
    if (m_progress < 1)
        m_holdTick =
            m_scheduler.schedule(Clock::seconds(tickSeconds), this, [this] { holdTick(); });
    else
        finishHold();
}

// Reached from the last tick or from a release that finds the fill complete. m_didFire stays set
// while the alert is open, which keeps the button from being pressed again.
void HoldToConfirmButton::finishHold()
{
    qCInfo(lcWindows).noquote() << QStringLiteral("hold completed: %1").arg(m_texts.label);
    m_didFire = true;
    m_isHolding = false;
    m_pressedLook->setPressed(false);
    if (m_skipsAlert)
        confirm();
    else
        presentConfirmAlert();
}

// A full fill drains in 0.6 s whatever the hold duration, unless told how long to take.
void HoldToConfirmButton::startRollback(std::optional<double> seconds)
{
    m_rollbackTick.cancel();
    m_runStart = m_scheduler.clock().monotonicNow();
    m_runStartProgress = m_progress;
    // m_runDrainSeconds is the time a full fill would take. To empty a fill of 0.25 in 0.5 s it
    // becomes 2 s, since 0.25 minus 0.5 / 2 is 0. An empty fill takes the default, which avoids
    // dividing by zero.
    m_runDrainSeconds = seconds && m_progress > 0 ? *seconds / m_progress : drainSeconds;
    m_rollbackTick =
        m_scheduler.schedule(Clock::seconds(tickSeconds), this, [this] { rollbackTick(); });
}

double HoldToConfirmButton::drainedProgress() const
{
    return m_runStartProgress - secondsSince(m_scheduler, m_runStart) / m_runDrainSeconds;
}

void HoldToConfirmButton::rollbackTick()
{
    setProgress(drainedProgress());
    if (m_progress > 0)
        m_rollbackTick =
            m_scheduler.schedule(Clock::seconds(tickSeconds), this, [this] { rollbackTick(); });
}

void HoldToConfirmButton::stopTimers()
{
    m_holdTick.cancel();
    m_rollbackTick.cancel();
}

void HoldToConfirmButton::setProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (assignIfChanged(m_progress, progress))
        update();
}

void HoldToConfirmButton::presentConfirmAlert()
{
    presentAlert(m_texts.confirmTitle, m_texts.confirmMessage,
                 [this](int response) { handleAlertResponse(response); });
}

void HoldToConfirmButton::presentAlert(const QString &title, const QString &message,
                                       std::function<void(int response)> answered)
{
    AlertRequest request;
    // Both questions look critical when a second one is set, not just the last.
    request.style =
        m_secondConfirmation ? AlertRequest::Style::Critical : AlertRequest::Style::Warning;
    request.message = title;
    request.informativeText = message;
    // The confirming button must stay first, because the answers are compared with
    // firstButtonResponse.
    request.buttons = {m_texts.confirmAction,
                       QCoreApplication::translate("HoldToConfirmButton", "Cancel")};
    QMessageBox *box = AnchoredAlert::make(request);
    alertShowing = true;
    // The button can be destroyed while the alert is open; its answer is then dropped. This check
    // also covers the callbacks that capture this.
    const QPointer<HoldToConfirmButton> self(this);
    AnchoredAlert::begin(box, QCursor::pos(), nullptr,
                         [self, answered = std::move(answered)](int response) {
                             // Cleared before the answer is handled, because the answer may open
                             // the second alert, which sets the flag again.
                             alertShowing = false;
                             if (self)
                                 answered(response);
                         });
}

void HoldToConfirmButton::handleAlertResponse(int response)
{
    const bool confirmed = response == AnchoredAlert::firstButtonResponse;
    if (!m_secondConfirmation) {
        if (confirmed)
            confirm();
        else
            resetToIdle();
        return;
    }
    if (!confirmed) {
        // Declining the first question drains the fill visibly, where a button with a single
        // question resets at once.
        drainAfterAnswer();
        return;
    }
    presentAlert(m_secondConfirmation->first, m_secondConfirmation->second, [this](int second) {
        // The button is idle again before the action runs.
        drainAfterAnswer();
        // The action's result is not used here: the button is already idle and does not show the
        // confirmed label on this path.
        if (second == AnchoredAlert::firstButtonResponse && m_onConfirm)
            m_onConfirm();
    });
}

// Clearing both flags before the drain lets a new press catch the fill on its way down.
void HoldToConfirmButton::drainAfterAnswer()
{
    m_didFire = false;
    m_isHolding = false;
    startRollback(answerDrainSeconds);
}

// Besides adding the second question, this changes the alert style and the drain times. Presses
// that skip the first alert skip this one too.
void HoldToConfirmButton::setSecondConfirmation(const QString &title, const QString &message)
{
    m_secondConfirmation = std::pair(title, message);
}

void HoldToConfirmButton::confirm()
{
    const QPointer<HoldToConfirmButton> self(this);
    // A missing action counts as one that did not start, so the button resets.
    const bool started = m_onConfirm && m_onConfirm();
    // The action may have closed the popover that holds this button.
    if (!self)
        return;
    if (!started) {
        resetToIdle();
        return;
    }
    // m_didFire is left set, so the button keeps the confirmed look and ignores presses until
    // something resets it.
    setText(m_texts.confirmedLabel);
    m_iconName = QStringLiteral("checkmark");
    update();
}

// For an action that reported a start but then came to nothing; a button that has not fired is
// left alone, even in the middle of a hold.
void HoldToConfirmButton::actionDidNotStart()
{
    if (m_didFire)
        resetToIdle();
}

void HoldToConfirmButton::resetToIdle()
{
    // Has to come first: a tick left pending would work out the fill from the old run and
    // overwrite the zero.
    stopTimers();
    m_didFire = false;
    m_isHolding = false;
    setProgress(0);
    m_iconName = m_idleIconName;
    setText(m_texts.label);
    // Works only after both flags are cleared, and shows the confirming text at once if Ctrl is
    // down.
    refreshIdleLabel(QGuiApplication::queryKeyboardModifiers());
    update();
}

// Stands in for the whole hold: the fill jumps to full and the alert follows unless it is skipped.
// Returns false when the button has already fired.
bool HoldToConfirmButton::accessibilityPress()
{
    if (m_didFire)
        return false;
    // Ends a running hold or drain, whose next tick would otherwise change the full fill or fire a
    // second time.
    stopTimers();
    m_didFire = true;
    setProgress(1);
    if (m_skipsAlert || m_instantFire)
        confirm();
    else
        presentConfirmAlert();
    return true;
}

QString HoldToConfirmButton::accessibleValueText() const
{
    // The idle label is already the accessible name, so only a differing text, such as the holding
    // or confirmed one, is reported as the value.
    return m_text == m_texts.label ? QString() : m_text;
}

QString HoldToConfirmButton::accessibleHelpText() const
{
    // Without an alert to announce there is no hint.
    if (m_skipsAlert || m_instantFire)
        return {};
    return QCoreApplication::translate("HoldToConfirmButton", "Shows a confirmation alert.");
}
