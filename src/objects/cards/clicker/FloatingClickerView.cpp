/*
 * Turns presses, taps, keys and accessibility actions into changes of the clicker's count, and
 * works out where the card's parts lie. A single change goes through changeCount, which gives
 * feedback, starts the pulse and commits at once. A held step button instead counts in m_hold,
 * leaving the record alone until commitHold writes the result as one change. The layout and the
 * fitted font follow the shown number and are cached by its text. A count changed from elsewhere
 * during a hold ends the hold and drops its steps.
 */
#include "objects/cards/clicker/FloatingClickerView.h"

#include "editor/textview/reach/TextViewPointerButtons.h"
#include "model/values/text/TextCharacters.h"
#include "objects/cards/clicker/ClickerFeedback.h"
#include "objects/cards/clicker/ClickerSound.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/input/HapticFeedback.h"
#include "platform/input/PointerButtons.h"
#include "platform/input/StoredKeys.h"
#include "platform/time/Scheduler.h"
#include "widgets/CardFonts.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QKeyEvent>
#include <algorithm>

namespace {

constexpr qint64 clickerLimit = FloatingClicker::countLimit;
constexpr double pulseSeconds = 0.12;
constexpr double counterFitWidth = 80;
constexpr double counterSizes[] = {28, 23, 19, 15, 13, 12, 11, 10};

// The reset button's width: its label in 11 pt with the symbol before it, 12 units of air.
double clickerResetWidth()
{
    // Measured on first use and then kept, since layout() asks for it whenever the number changes.
    static const double width =
        QFontMetricsF(Fonts::system(11)).horizontalAdvance(FloatingClickerView::tr("Reset")) +
        CardSymbols::naturalSize(9).width() + 4 + 12;
    return std::min(width, FloatingClickerView::baseBodyWidth);
}

} // namespace

FloatingClickerView::FloatingClickerView(const FloatingClicker &clicker, RecordDelegate delegate,
                                         Scheduler &scheduler)
    : RecordCardView(
          clicker, std::move(delegate), scheduler,
          {tr("Clicker"), QStringLiteral("Rename Clicker"), QStringLiteral("Change Clicker Color")})
{
    updateAccessibility();
}

FloatingClickerView::~FloatingClickerView() = default;

// Seconds until the next step of a hold, falling in a straight line over the first 20 ticks and
// then staying level: 0.14 at 0, 0.095 at 10 and 0.05 from 20 on. Negative ticks count as 0.
double FloatingClickerView::holdInterval(qint64 ticks)
{
    return 0.14 - 0.09 * std::min(1.0, double(std::max<qint64>(0, ticks)) / 20);
}

const CardChromeView::Look &FloatingClickerView::look() const
{
    static const Look clickerLook;
    return clickerLook;
}

void FloatingClickerView::setRecord(const FloatingClicker &clicker)
{
    // Must be read before takeRecord, which replaces the record it is compared with.
    const qint64 oldCount = record().count;
    if (!takeRecord(clicker))
        return;
    // A new count from outside, such as an undo, outweighs the running hold, whose uncommitted
    // steps are dropped. A change of another field leaves the hold going.
    if (m_hold && clicker.count != oldCount)
        cancelHold();
    update();
    updateAccessibility();
}

// Places the parts in unscaled card units from two measured widths only, so it needs no view
// state. The header band takes the top 28, the counter row starts 16 below it, and the reset
// button follows 2 below the row.
FloatingClickerView::Layout FloatingClickerView::layoutFor(double counterTextWidth,
                                                           double resetWidth)
{
    const QRectF body(margin, margin, baseBodyWidth, baseBodyHeight);
    Layout parts;
    parts.band = QRectF(body.left(), body.top(), body.width(), 28);
    parts.gear = QRectF(body.right() - 12 - 20, parts.band.center().y() - 10, 20, 20);
    // The 18 is the editor's own left edge, the margin of 6 plus 12. With a body 184 wide the gear
    // starts at 158, so the editor is 132 wide and ends at 150, 8 short of the gear.
    parts.titleEditor = QRectF(body.left() + 12, parts.band.center().y() - 10,
                               std::max(parts.gear.left() - 18 - 8, 0.0), 20);
    parts.counterRow = QRectF(body.left(), parts.band.bottom() + 16, body.width(), 34);
    // Distance from the middle to each button's centre: half the text, a gap of 20 and the
    // button's radius of 16. Text 34 wide gives 17 + 36 = 53. From a width of 56 on the cap of 92
    // - 28 = 64 holds, which keeps the buttons 12 inside the body's edges.
    const double offset = std::min(baseBodyWidth / 2 - 12 - 16, counterTextWidth / 2 + 20 + 16);
    const double middle = body.center().x();
    const double buttonTop = parts.counterRow.center().y() - 16;
    parts.minus = QRectF(middle - offset - 16, buttonTop, 32, 32);
    parts.plus = QRectF(middle + offset - 16, buttonTop, 32, 32);
    // Leaves 8 free on both sides, so the button zones, grown by 4 in zoneAt, don't reach into the
    // counter. At the widest button distance this area is 96 - 16 = 80 wide, the same as
    // counterFitWidth.
    parts.counterHit = QRectF(parts.minus.right() + 8, parts.counterRow.top(),
                              std::max(parts.plus.left() - parts.minus.right() - 16, 0.0),
                              parts.counterRow.height());
    parts.reset = QRectF(middle - resetWidth / 2, parts.counterRow.bottom() + 2, resetWidth, 18);
    return parts;
}

FloatingClickerView::Layout FloatingClickerView::layout() const
{
    const QRectF bounds = rect();
    const QString text = formattedClickerNumber(displayedCount());
    // Painting and hit testing ask for the layout often, and measuring text is the costly part.
    // The text belongs to the key because the buttons move with the number's width.
    if (m_layoutCache && m_layoutCache->first.bounds == bounds && m_layoutCache->first.text == text)
        return m_layoutCache->second;
    const Layout parts = layoutFor(counterTextWidth(), clickerResetWidth());
    m_layoutCache = {{bounds, text}, parts};
    return parts;
}

QRectF FloatingClickerView::titleRect() const
{
    const Layout parts = layout();
    // The capitals sit on the band's middle.
    const QFontMetricsF metrics(titleFont());
    const double height = std::ceil(metrics.ascent() + metrics.descent());
    const double top = parts.band.center().y() - metrics.ascent() + metrics.capHeight() / 2;
    return {parts.titleEditor.left(), top, parts.titleEditor.width(), height};
}

// Picks the first size, going down from 28, at which the text is at most 80 wide. If even 10 is
// too wide the text is still set in 10 and runs over.
QFont FloatingClickerView::fittedCounterFont(const QString &text)
{
    for (const double size : counterSizes) {
        const QFont font = CardFonts::digits(size, QFont::DemiBold);
        if (QFontMetricsF(font).horizontalAdvance(text) <= counterFitWidth)
            return font;
    }
    return CardFonts::digits(counterSizes[std::size(counterSizes) - 1], QFont::DemiBold);
}

QFont FloatingClickerView::fittedFont() const
{
    const QString text = formattedClickerNumber(displayedCount());
    if (!m_fittedFontCache || m_fittedFontCache->first != text)
        m_fittedFontCache = {text, fittedCounterFont(text)};
    return m_fittedFontCache->second;
}

// The fitted font, enlarged by the pulse on request. Measuring must ask for the unpulsed one, or
// the buttons would shift with each pulse.
QFont FloatingClickerView::counterFont(bool pulsed) const
{
    const QFont fitted = fittedFont();
    if (!pulsed || m_countPulse == 1)
        return fitted;
    return CardFonts::digits(fitted.pixelSize() * m_countPulse, QFont::DemiBold);
}

// The floor of 34 keeps the buttons from closing in on a one-digit number.
double FloatingClickerView::counterTextWidth() const
{
    return std::max(QFontMetricsF(counterFont(false))
                        .horizontalAdvance(formattedClickerNumber(displayedCount())),
                    34.0);
}

// Finds the zone under a point in card coordinates, or none outside the card's frame. The controls
// are tested before the title and the body, so where areas meet the control wins.
std::optional<CardZone> FloatingClickerView::zoneAt(const QPointF &cardPoint) const
{
    // The frame is known in widget coordinates, so it is mapped back through the card's transform
    // to be compared with the point.
    if (!cardTransform().inverted().mapRect(frameInWidget()).contains(cardPoint))
        return std::nullopt;
    const Layout parts = layout();
    const auto grown = [](const QRectF &r, double by) {
        return r.adjusted(-by, -by, by, by);
    };
    if (grown(parts.gear, 4).contains(cardPoint))
        return CardZone::gear;
    if (grown(parts.minus, 4).contains(cardPoint))
        return CardZone::minus;
    if (grown(parts.plus, 4).contains(cardPoint))
        return CardZone::plus;
    if (parts.reset.adjusted(0, -1, 0, 1).contains(cardPoint))
        return CardZone::reset;
    if (parts.counterHit.contains(cardPoint))
        return CardZone::counter;
    // Only the shown title text, with 4 to each side, counts as title; the rest of the band is
    // body.
    const double left = parts.titleEditor.left();
    if (parts.band.contains(cardPoint) && cardPoint.x() >= left - 4 &&
        cardPoint.x() <= left + shownTitleWidth() + 4)
        return CardZone::title;
    return CardZone::body;
}

void FloatingClickerView::performClick(const Click &click)
{
    switch (click.zone) {
    case CardZone::gear:
        showSettingsMenu();
        break;
    case CardZone::minus:
        changeCount(-record().step, false);
        break;
    case CardZone::plus:
        changeCount(record().step, false);
        break;
    case CardZone::counter:
        tap();
        break;
    case CardZone::reset:
        resetCounter();
        break;
    // Clicks on the title or the body have no effect on the count.
    default:
        break;
    }
}

// A copy of the record with the count held within the limit on both sides, or nothing when
// changedRecord yields none. Callers treat nothing as no change.
std::optional<FloatingClicker> FloatingClickerView::withCount(qint64 count) const
{
    return changedRecord([count](FloatingClicker &changed) {
        changed.count = std::clamp(count, -clickerLimit, clickerLimit);
    });
}

void FloatingClickerView::changeCount(qint64 delta, bool isTap)
{
    const auto changed = withCount(record().count + delta);
    if (!changed)
        return;
    // True only when the count crosses the goal from below. With a goal of 10 and a step of 3,
    // going from 9 to 12 reaches it; 12 to 15 doesn't, nor does any step down. It has to be worked
    // out before the commit, while the record still holds the old count.
    const bool reachesGoal =
        changed->goal && changed->count >= *changed->goal && record().count < *changed->goal;
    // The click sounds for each change made here, but haptics come only with a tap.
    feedback(delta > 0, reachesGoal, true, isTap);
    pulseCount();
    commitRecord(*changed, QStringLiteral("Change Count"));
}

void FloatingClickerView::resetCounter()
{
    // Already at the starting value: no feedback and no undo step.
    if (record().count == record().startingValue)
        return;
    FloatingClicker changed = record();
    changed.count = record().startingValue;
    // A reset gives feedback that it happened, but makes no click.
    feedback(false, true, false, true);
    pulseCount();
    commitRecord(changed, QStringLiteral("Reset Counter"));
}

// Each kind of feedback needs both the caller's wish and the app-wide switch. The direction
// matters only to the sound and reachesGoal only to the haptic pattern, which is why a reset can
// pass true for it to get the stronger-marked pattern without any goal.
void FloatingClickerView::feedback(bool up, bool reachesGoal, bool sound, bool haptic)
{
    if (haptic && ClickerFeedback::hapticsEnabled())
        HapticFeedback::shared().perform(reachesGoal ? HapticFeedback::Pattern::levelChange
                                                     : HapticFeedback::Pattern::generic);
    if (sound && ClickerFeedback::soundEnabled())
        ClickerSound::shared().play(up);
}

void FloatingClickerView::pulseCount()
{
    if (AccessibilitySettings::reduceMotion())
        return;
    m_countPulse = 1.07;
    update();
    // Without this the end of an earlier pulse would cut short the one just started.
    m_pulseEnd.cancel();
    m_pulseEnd = scheduler().schedule(Clock::seconds(pulseSeconds), this, [this] {
        // During a hold the number settles at the slightly enlarged size that marks the hold, not
        // at its normal size.
        m_countPulse = m_hold ? 1.05 : 1;
        update();
    });
}

// Hold to repeat: a held minus or plus steps on after 0.4 s, faster and faster, and commits
// once when it ends.

void FloatingClickerView::controlPressBegan(CardZone zone)
{
    if (zone != CardZone::minus && zone != CardZone::plus)
        return;
    // A new press restarts the wait, so a timer left from an earlier press can't begin a hold.
    m_holdTimer.cancel();
    m_holdTimer =
        scheduler().schedule(Clock::seconds(holdDelay), this, [this, zone] { beginHold(zone); });
}

void FloatingClickerView::beginHold(CardZone zone)
{
    // The press may have ended, turned into a drag or left the button during the wait; then it is
    // no hold.
    if (!isPressTracked() || isDragging() || pressedZone() != zone)
        return;
    // The hold counts from the record's present count in its own field. Press tracking ends right
    // after, and from there takesDrag and takesRelease answer for the pointer as long as m_hold is
    // set.
    m_hold = Hold{zone, record().count, 0};
    endPressTracking();
    if (!AccessibilitySettings::reduceMotion()) {
        m_countPulse = 1.05;
        update();
    }
    // The first step comes at once, not one interval later.
    holdTick();
}

// Makes one step and schedules the next. The button's state is asked for each time, so a hold also
// ends when the release never arrived as an event.
void FloatingClickerView::holdTick()
{
    if (!m_hold)
        return;
    const MirvoTextView *text = hostTextView();
    const PointerButtons &buttons = text ? pointerButtons(*text) : PointerButtons::system();
    if (!buttons.primaryButtonPressed()) {
        commitHold();
        return;
    }
    // At a limit the hold stays, without steps, until it is let go.
    if (!holdStep(m_hold->zone == CardZone::plus))
        return;
    // The step has already raised ticks, so the first wait is holdInterval(1), about 0.136 s.
    m_holdTimer = scheduler().schedule(Clock::seconds(holdInterval(m_hold->ticks)), this,
                                       [this] { holdTick(); });
}

// Advances the held count by one step, stopping at the limit, and returns false only if it was
// there already. From 3 below the limit a step of 5 still moves by 3 and returns true; the next
// one returns false.
bool FloatingClickerView::holdStep(bool increase)
{
    const qint64 shown = m_hold->count;
    const qint64 next = std::clamp(shown + (increase ? record().step : -record().step),
                                   -clickerLimit, clickerLimit);
    if (next == shown)
        return false;
    // Compared with the held count, because the record keeps its old count until the hold is
    // committed and would report the goal again on later steps.
    const bool reachesGoal = record().goal && next >= *record().goal && shown < *record().goal;
    feedback(increase, reachesGoal, true, true);
    m_hold->count = next;
    ++m_hold->ticks;
    update();
    updateAccessibility();
    return true;
}

// Writes the held count as one change: four steps of 5 from 10 become a single "Change Count" to
// 30. Does nothing without a hold, so the several paths that end one may all call it.
void FloatingClickerView::commitHold()
{
    if (!m_hold)
        return;
    const qint64 reached = m_hold->count;
    // The count is copied out first because this clears m_hold. Clearing before the commit means a
    // setRecord that follows from it finds no hold to cancel.
    cancelHold();
    if (const auto changed = withCount(reached))
        commitRecord(*changed, QStringLiteral("Change Count"));
}

// Ends the hold without saving its steps, stops the timer and returns the number to its normal
// size.
void FloatingClickerView::cancelHold()
{
    m_holdTimer.cancel();
    m_hold.reset();
    m_countPulse = 1;
    update();
}

bool FloatingClickerView::takesDrag(const QPointF &cardPoint)
{
    if (!m_hold)
        return false;
    // Dragging off the held button ends the hold; the card never moves during one.
    if (zoneAt(cardPoint) != m_hold->zone)
        commitHold();
    // True even when the hold has just ended, so this same move isn't taken up as a drag of the
    // card.
    return true;
}

bool FloatingClickerView::takesRelease()
{
    if (!m_hold)
        return false;
    commitHold();
    return true;
}

bool FloatingClickerView::event(QEvent *event)
{
    // Leaving the window ends a hold: no release will come.
    if (event->type() == QEvent::Hide || event->type() == QEvent::ParentAboutToChange)
        commitHold();
    return RecordCardView::event(event);
}

void FloatingClickerView::aboutToBeRemoved()
{
    // Steps not yet committed must reach the record before the base class goes on with the
    // removal.
    commitHold();
    RecordCardView::aboutToBeRemoved();
}

// Keys.

bool FloatingClickerView::handleCharacterKey(const QKeyEvent &event)
{
    // Keys that are part of a chord are left to others.
    if (holdsChord(event))
        return false;
    const QString typed = event.text();
    // The equals sign counts as plus because on many keyboards the two share a key, and plus would
    // need Shift.
    if (typed == u"+" || typed == u"=") {
        changeCount(record().step, false);
        return true;
    }
    // Accepts the typographic minus sign U+2212 besides the hyphen.
    if (typed == u"-" || typed == QStringView(u"\u2212")) {
        changeCount(-record().step, false);
        return true;
    }
    return false;
}

// Handles keys by their code and returns false for those it doesn't use. The arrows step in a
// fixed direction, while Return, Space and Enter act as a tap on the counter.
bool FloatingClickerView::performCardKey(quint16 keyCode)
{
    switch (keyCode) {
    case StoredKeys::returnKey:
    case StoredKeys::space:
    case StoredKeys::keypadEnter:
        tap();
        return true;
    case StoredKeys::downArrow:
        changeCount(-record().step, false);
        return true;
    case StoredKeys::upArrow:
        changeCount(record().step, false);
        return true;
    default:
        return false;
    }
}

void FloatingClickerView::activateFromKeyboard(bool)
{
    tap();
}

// Accessibility.

QString FloatingClickerView::accessibleValue() const
{
    QString value = tr("Count %1").arg(displayedCount());
    if (record().goal)
        value += QStringLiteral(", ") + tr("goal %1").arg(*record().goal);
    if (isSelected())
        value += QStringLiteral(", ") + tr("selected");
    return value;
}

QList<FloatingObjectView::AccessibleAction> FloatingClickerView::accessibleActions() const
{
    // The returned actions may be kept longer than the view, so each is wrapped to run only while
    // it exists.
    const auto act = [this](auto action) {
        return whileViewExists(*this, action);
    };
    return {
        {tr("Rename"), act(&FloatingClickerView::beginTitleEditing)},
        {tr("Clicker Settings"), act([](FloatingClickerView &view) { view.showSettingsMenu(); })},
        {tr("Increase"),
         act([](FloatingClickerView &view) { view.changeCount(view.record().step, false); })},
        {tr("Decrease"),
         act([](FloatingClickerView &view) { view.changeCount(-view.record().step, false); })},
        {tr("Reset Counter"), act(&FloatingClickerView::resetCounter)},
        {tr("Delete Clicker"), act(&FloatingClickerView::removeCard)},
    };
}
