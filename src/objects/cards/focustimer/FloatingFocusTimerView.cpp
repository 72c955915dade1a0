/*
 * Keeps a focus timer card running on screen: it lays the card out, turns clicks and keys into
 * record changes, and finishes a phase that has run out. Presses, resets and finishes build a
 * changed record and go through commitRunChange, while setRecord takes in a new record and
 * refreshes fade, repaint pace, picture and accessibility. One repaint schedule drives the clock:
 * updateRepaintTimer chooses the wait, and its callback re-arms itself and then calls tick, which
 * redraws or finishes the phase. A second schedule steps the surface fade, and both must be
 * cancelled before the view goes.
 */
#include "objects/cards/focustimer/FloatingFocusTimerView.h"

#include "model/objects/cards/FocusTimerFinish.h"
#include "model/values/text/TextCharacters.h"
#include "objects/cards/SoundPlayer.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/input/HapticFeedback.h"
#include "platform/input/StoredKeys.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <cmath>
#include <numbers>

namespace {

// The dial's design side; inner offsets scale with it.
constexpr double ringDesignSide = 159.885;
constexpr double visibleRepaintSeconds = 0.5;
// One step of the surface fade, so a fade of 0.3 s takes about 18 steps and one of 0.7 s about 42.
constexpr double frameSeconds = 1.0 / 60;

QFont timerLabelFont()
{
    return Fonts::system(10.1745, QFont::Medium);
}

QFont timerButtonFont()
{
    return Fonts::system(10.1745, QFont::DemiBold);
}

} // namespace

FloatingFocusTimerView::FloatingFocusTimerView(const FloatingFocusTimer &timer, Delegate delegate,
                                               Scheduler &scheduler)
    : RecordCardView(
          timer, std::move(delegate.card), scheduler,
          {tr("Timer"), QStringLiteral("Rename Timer"), QStringLiteral("Change Timer Color")}),
      m_didFinish(std::move(delegate.didFinish))
{
    followVisibility([this] {
        // Cancelling first gets past the early return in updateRepaintTimer, so the new wait
        // counts from the change of visibility and not from an older schedule.
        m_repaint.cancel();
        updateRepaintTimer();
        update();
    });
    updateAccessibility();
    updatePresence();
    updateRepaintTimer();
}

FloatingFocusTimerView::~FloatingFocusTimerView()
{
    // Both pending callbacks capture this view and must not outlive it.
    m_repaint.cancel();
    m_presenceAnimator.cancel();
}

const CardChromeView::Look &FloatingFocusTimerView::look() const
{
    // Built on the first call and then shared by all timer cards, so nothing that depends on a
    // single record may go in here.
    static const Look timerLook = [] {
        Look made;
        made.cornerRadius = 10.1745;
        made.ringRadius = 12.1745;
        made.shadowOffset = {0, 1.4535};
        made.shadowRadius = 3.997125;
        made.borderWidth = 0.72675;
        made.dividerWidth = 0.363375;
        made.gearPointSize = 10.1745;
        made.gearMenuOffset = {0, 4};
        made.titlePointSize = 11.628;
        made.placeholderStrength = 0.72;
        made.hoveredPlaceholderStrength = 0.82;
        made.titleLimit = std::nullopt;
        return made;
    }();
    return timerLook;
}

CardChromeView::PressRules FloatingFocusTimerView::pressRules() const
{
    return {true, true, true, true};
}

bool FloatingFocusTimerView::pressSelects(CardZone zone) const
{
    // The three button zones act without selecting the card; a press on the duration pencil, the
    // title or the body does select it.
    return zone != CardZone::gear && zone != CardZone::primary && zone != CardZone::reset;
}

double FloatingFocusTimerView::primaryTitleWidth() const
{
    // The title depends on the record and the current time, so the button can change width between
    // two layouts with no change to the record.
    return QFontMetricsF(timerButtonFont()).horizontalAdvance(record().primaryTitle(now()));
}

// Computed afresh at each call, because the mode, the button title and the phase label all move
// parts of it. Painting and hit testing have to read the same layout, or clicks would miss what is
// drawn.
FloatingFocusTimerView::Layout FloatingFocusTimerView::cardLayout() const
{
    const QRectF body(margin, margin, baseBodyWidth, baseBodyHeight);
    Layout parts;
    parts.band = QRectF(body.left(), body.top(), body.width(), 26.163);
    const double bandMiddle = parts.band.center().y();
    parts.gear = QRectF(parts.band.right() - 8.721 - 14.535, bandMiddle - 7.2675, 14.535, 14.535);
    const double titleLeft = parts.band.left() + 11.628;
    parts.title = QRectF(titleLeft, bandMiddle - 7.2675,
                         std::max(parts.gear.left() - 5.814 - titleLeft, 0.0), 14.535);

    // Band, gaps and dots take 63.954 of the 223.839 height, which leaves 159.885. The free width
    // is 180.234, so the height decides the ring's side and k comes out as exactly the design
    // scale of 1.
    const double freeHeight =
        std::max(body.height() - 26.163 - 11.628 - 10.1745 - 4.3605 - 11.628, 0.0);
    const double freeWidth = body.width() - 23.256;
    const double side = std::min({freeHeight, freeWidth, baseBodyWidth});
    // Focus mode keeps room under the ring for the dots, so the ring starts 11.628 below the band.
    // Other modes centre it in the space under the band: (197.676 - 159.885) / 2 puts it 18.8955
    // below.
    const double ringTop =
        record().mode == FloatingFocusTimer::Mode::focus
            ? parts.band.bottom() + 11.628 + (freeHeight - side) / 2
            : parts.band.bottom() + (body.bottom() - parts.band.bottom() - side) / 2;
    parts.ring = QRectF(body.center().x() - side / 2, ringTop, side, side);
    parts.k = std::min(side / ringDesignSide, 1.0);
    const QPointF centre = parts.ring.center();

    // The button never gets lower than 24.7095, even where k shrinks the other offsets. Its width
    // is the title plus 33.4305, at least 81.396 and at most the ring's side less 17.442: a title
    // 40 wide gives 81.396, one 60 wide gives 93.4305, and a very long one stops at 142.443.
    const double height = std::max(26.163 * parts.k, 24.7095);
    const double width =
        std::min(std::max(primaryTitleWidth() + 33.4305, 81.396), std::max(side - 17.442, 0.0));
    parts.primary =
        QRectF(centre.x() - width / 2, centre.y() + 31.25025 * parts.k - height / 2, width, height);
    parts.reset = QRectF(centre.x() - 13.0815 / 2, centre.y() + 61.047 * parts.k - 13.0815 / 2,
                         13.0815, 13.0815);
    parts.dots = QRectF(body.left(), parts.ring.bottom() + 10.1745, body.width(), 4.3605);
    const double labelWidth =
        QFontMetricsF(timerLabelFont()).horizontalAdvance(record().phaseLabel());
    // The pencil follows the end of the centred phase label: with a label 40 wide its box starts
    // 20 - 5.814 = 14.186 right of the centre, so a longer phase name pushes it outwards.
    parts.duration = QRectF(centre.x() + labelWidth / 2 - 5.814,
                            centre.y() + 2.907 * parts.k - 7.2675, 14.535, 14.535);
    return parts;
}

QRectF FloatingFocusTimerView::titleRect() const
{
    // The line box is centred on the band.
    const Layout parts = cardLayout();
    const QFontMetricsF metrics(titleFont());
    // Rounded up to whole units so that the font's ascent and descent fit: 13.2 becomes 14, with 7
    // on either side of the band's middle.
    const double height = std::ceil(metrics.ascent() + metrics.descent());
    return {parts.title.left(), parts.band.center().y() - height / 2, parts.title.width(), height};
}

std::optional<CardZone> FloatingFocusTimerView::zoneAt(const QPointF &cardPoint) const
{
    if (!cardBodyRect().contains(cardPoint))
        return std::nullopt;
    const Layout parts = cardLayout();
    const auto grown = [](const QRectF &r, double by) {
        return r.adjusted(-by, -by, by, by);
    };
    if (record().mode != FloatingFocusTimer::Mode::stopwatch && parts.duration.contains(cardPoint))
        return CardZone::duration;
    if (grown(parts.gear, 4).contains(cardPoint))
        return CardZone::gear;
    // Reset can be hit just while the timer is paused; at other times the same spot counts as
    // body.
    if (record().isPaused() && grown(parts.reset, 5).contains(cardPoint))
        return CardZone::reset;
    if (grown(parts.primary, 3).contains(cardPoint))
        return CardZone::primary;
    QRectF title = parts.title;
    // Narrowed to the text as shown, so the empty band beside a short title counts as body.
    title.setWidth(shownTitleWidth());
    if (grown(title, 4).contains(cardPoint))
        return CardZone::title;
    return CardZone::body;
}

void FloatingFocusTimerView::performClick(const Click &click)
{
    switch (click.zone) {
    case CardZone::gear:
        showSettingsMenu();
        break;
    case CardZone::primary:
        performPrimaryAction();
        break;
    case CardZone::reset:
        resetTimer();
        break;
    case CardZone::duration:
        editDuration();
        break;
    default:
        break;
    }
}

void FloatingFocusTimerView::setRecord(const FloatingFocusTimer &timer)
{
    if (!takeRecord(timer))
        return;
    updatePresence();
    updateRepaintTimer();
    update();
    updateAccessibility();
}

// Running.

void FloatingFocusTimerView::performPrimaryAction()
{
    // The record works out the whole next state and the action's name from a single reading of the
    // clock, so the two agree. The change below holds press by reference and has to run before
    // commitRunChange returns.
    const FloatingFocusTimer::PrimaryPress press = record().primaryPressed(now());
    commitRunChange(press.actionName, [&press](FloatingFocusTimer &timer) { timer = press.timer; });
}

void FloatingFocusTimerView::resetTimer()
{
    commitRunChange(QStringLiteral("Reset Timer"),
                    [](FloatingFocusTimer &timer) { timer = timer.reset(); });
}

std::optional<double> FloatingFocusTimerView::repaintInterval() const
{
    // m_repaintInterval keeps its last value after a cancel, so the pending state decides whether
    // there is an interval to report.
    return m_repaint.isPending() ? std::optional(m_repaintInterval) : std::nullopt;
}

// Can be called at any time and as often as needed: it stops the schedule, leaves it alone or arms
// it again to suit the present state.
void FloatingFocusTimerView::updateRepaintTimer()
{
    const Date at = now();
    const bool visible = isSeen();
    const bool stopwatch = record().mode == FloatingFocusTimer::Mode::stopwatch;
    // A paused timer, a card without a host and a phase long over have nothing to wake for. A
    // hidden stopwatch has no end to wait for either, and its time is worked out from the clock
    // once it is seen again.
    if (!record().isRunning() || !hostTextView() || (!visible && stopwatch) ||
        FocusTimerFinish::isStale(record(), at)) {
        m_repaint.cancel();
        return;
    }
    // Hidden, the card wakes just when its phase ends, and at least once a minute.
    const double interval =
        visible ? visibleRepaintSeconds : std::clamp(record().clockInterval(at), 0.1, 60.0);
    // A wait of unchanged length is left to run. Arming it anew would push the next tick back at
    // each call, and calls closer together than the interval could hold it off for good.
    if (m_repaint.isPending() && std::abs(interval - m_repaintInterval) < 0.0001)
        return;
    m_repaint.cancel();
    m_repaintInterval = interval;
    m_repaint = scheduler().schedule(Clock::seconds(interval), this, [this] {
        // Repeats at its interval until the next evaluation re-times or stops it.
        m_repaint = ScheduledWork();
        // The next wake is armed before tick runs, since tick can end with this view destroyed and
        // nothing here may touch it afterwards.
        updateRepaintTimer();
        tick(now());
    });
}

void FloatingFocusTimerView::tick(Date at)
{
    updateRepaintTimer();
    // A stopwatch has no end, so it can't run out. A countdown has run out at exactly zero, not
    // just below it.
    const bool runOut = record().mode != FloatingFocusTimer::Mode::stopwatch &&
                        record().isRunning() && record().clockInterval(at) <= 0;
    if (!runOut) {
        if (isSeen())
            update();
        return;
    }
    // Ended more than a minute ago (the machine slept through it): shown as 00:00 and left to
    // the user's next press, without a sound.
    if (FocusTimerFinish::isStale(record(), at)) {
        update();
        updateAccessibility();
        return;
    }
    const Date finishedAt = FocusTimerFinish::finishDate(record().runMark, at);
    // If the finish isn't stored, runMark stays as it was and the next tick comes here again. It
    // then retries the commit, but without a second sound, haptic or didFinish call.
    const bool firstNotice = m_soundedRunMark != record().runMark;
    if (firstNotice) {
        m_soundedRunMark = record().runMark;
        SoundPlayer::shared().play(record().finishSound);
        HapticFeedback::shared().perform(HapticFeedback::Pattern::levelChange);
    }
    // Storing the change can destroy this view, so self is tested before a member is read again.
    const QPointer<FloatingFocusTimerView> self(this);
    commitRunChange(QStringLiteral("Timer Finished"), [finishedAt](FloatingFocusTimer &timer) {
        timer = timer.advanced(finishedAt);
    });
    if (self && firstNotice && m_didFinish)
        m_didFinish(*this);
}

bool FloatingFocusTimerView::event(QEvent *event)
{
    switch (event->type()) {
    // Where the card sits, and whether it is seen, set the pace of its repaints.
    case QEvent::ParentChange:
    case QEvent::Show:
    case QEvent::Hide:
        updateRepaintTimer();
        break;
    default:
        break;
    }
    return RecordCardView::event(event);
}

void FloatingFocusTimerView::aboutToBeRemoved()
{
    // Both schedules stop before the base class begins the removal, so no tick or fade step is
    // left over from the card's active time.
    m_repaint.cancel();
    m_presenceAnimator.cancel();
    RecordCardView::aboutToBeRemoved();
}

// The fade of a running card that nobody attends to.

double FloatingFocusTimerView::presenceTarget() const
{
    const bool attended = isHovering() || isSelected() || isMenuOpen() || titleEditor();
    // The target is 0 just when the option is on, the timer runs and nobody attends to the card.
    // Pausing, hovering, selecting, opening the menu or editing the title brings it back to 1.
    return record().fadeBorderWhileRunning && record().isRunning() && !attended ? 0 : 1;
}

void FloatingFocusTimerView::updatePresence()
{
    animatePresence(presenceTarget());
}

void FloatingFocusTimerView::animatePresence(double target)
{
    // The running fade is dropped but the presence it reached is kept, so a reversal starts from
    // there: a card faded to 0.4 returns from 0.4 to 1 without a jump.
    m_presenceAnimator.cancel();
    if (std::abs(target - m_surfacePresence) <= 0.001) {
        updateRepaintTimer();
        return;
    }
    // A card that is unseen, or a system set to reduce motion, takes the target at once.
    if (isSeen() && !AccessibilitySettings::reduceMotion()) {
        const bool fadingOut = m_surfacePresence > target;
        presenceStep(m_surfacePresence, target, fadingOut ? 0.7 : 0.3, 0);
    } else {
        m_surfacePresence = target;
        update();
    }
    updateRepaintTimer();
}

// Each step schedules the next and hands its state on through the arguments. Time is counted in
// nominal frames and not read from the clock, so late frames make the fade longer instead of
// making it skip.
void FloatingFocusTimerView::presenceStep(double start, double target, double duration,
                                          double elapsed)
{
    m_presenceAnimator = scheduler().schedule(Clock::seconds(frameSeconds), this, [=, this] {
        // Seconds since the fade began, not the clock reading that now() gives elsewhere.
        const double now = elapsed + frameSeconds;
        const double u = std::min(now / duration, 1.0);
        const bool fadingOut = start > target;
        // Fading out is slow at both ends, and half the time covers half the way. Fading in starts
        // fast: at half the time it has covered 1 - 0.125 = 0.875 of the way.
        const double eased =
            fadingOut ? 0.5 - 0.5 * std::cos(std::numbers::pi * u) : 1 - std::pow(1 - u, 3);
        // The last step sets the target itself, so rounding can't leave the surface slightly off
        // it.
        m_surfacePresence = u >= 1 ? target : start + (target - start) * eased;
        update();
        if (u >= 1) {
            updateRepaintTimer();
            return;
        }
        presenceStep(start, target, duration, now);
    });
}

// Keys and accessibility.

bool FloatingFocusTimerView::performCardKey(quint16 keyCode)
{
    switch (keyCode) {
    case StoredKeys::returnKey:
    case StoredKeys::keypadEnter:
        showSettingsMenu();
        return true;
    case StoredKeys::space:
        performPrimaryAction();
        return true;
    default:
        return false;
    }
}

// The flag has no name because the main button is pressed whatever its value.
void FloatingFocusTimerView::activateFromKeyboard(bool)
{
    performPrimaryAction();
}

QString FloatingFocusTimerView::accessibleValue() const
{
    const Date at = now();
    return (record().isRunning() ? tr("Running") : tr("Paused")) + QStringLiteral(", ") +
           record().phaseLabel() + QStringLiteral(", ") +
           FloatingFocusTimer::clockText(record().clockInterval(at));
}

QList<FloatingObjectView::AccessibleAction> FloatingFocusTimerView::accessibleActions() const
{
    // Callers may hold an action longer than the card lives, so each one is wrapped and receives
    // the card as an argument; a new action should not capture this itself.
    const auto act = [this](std::function<void(FloatingFocusTimerView &)> action) {
        return whileViewExists(*this, std::move(action));
    };
    QList<AccessibleAction> actions{
        {record().isTicking(now()) ? tr("Pause Timer") : tr("Start Timer"),
         act([](FloatingFocusTimerView &card) { card.performPrimaryAction(); })},
        {tr("Reset Timer"), act([](FloatingFocusTimerView &card) { card.resetTimer(); })},
        {tr("Rename"), act([](FloatingFocusTimerView &card) { card.beginTitleEditing(); })},
    };
    // A stopwatch has no length to set, which matches zoneAt giving it no duration zone.
    if (record().mode != FloatingFocusTimer::Mode::stopwatch)
        actions.append(
            {tr("Duration"), act([](FloatingFocusTimerView &card) { card.editDuration(); })});
    actions.append(
        {tr("Timer settings"), act([](FloatingFocusTimerView &card) { card.showSettingsMenu(); })});
    actions.append(
        {tr("Delete Timer"), act([](FloatingFocusTimerView &card) { card.removeCard(); })});
    // The default press of assistive tools is the main button.
    actions.append({QAccessibleActionInterface::pressAction(),
                    act([](FloatingFocusTimerView &card) { card.performPrimaryAction(); })});
    return actions;
}
