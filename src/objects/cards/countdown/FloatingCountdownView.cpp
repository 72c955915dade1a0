/*
 * Runs the countdown card's hit testing, clicks, keys, record changes and ticking. Each wake-up
 * arms the next one, reads the clock, adjusts the pace to the time left and repaints only if the
 * display differs from m_lastDisplay. A change of visibility, target or seconds switch stops this
 * chain and starts it afresh, and removal ends it. Clicks arrive with a zone and end in the menu
 * or in editTarget, which hands its change to commitChange.
 */
#include "objects/cards/countdown/FloatingCountdownView.h"

#include "model/objects/cards/CardTimeTexts.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/text/TextCharacters.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "platform/input/StoredKeys.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetricsF>

namespace {

// The card in card units; the body is always (6, 6, 205, 102).
constexpr QRectF countdownBand(6, 6, 205, 40);
constexpr QRectF countdownGear(181, 16.5, 19, 19);
constexpr QRectF countdownBadge(17, 14, 24, 24);
constexpr QRectF countdownTitleHit(48, 11, 125, 14);
constexpr QRectF countdownDateLine(48, 28, 125, 16);
// Starts where the band ends, at 6 + 40 = 46, and reaches the body's bottom edge at 46 + 62 = 108.
constexpr QRectF countdownLowerArea(6, 46, 205, 62);

} // namespace

FloatingCountdownView::FloatingCountdownView(const FloatingCountdown &countdown, Delegate delegate,
                                             Scheduler &scheduler)
    : RecordCardView(countdown, std::move(delegate.card), scheduler,
                     {tr("Countdown"), QStringLiteral("Rename Countdown"),
                      QStringLiteral("Change Countdown Color")}),
      m_askDate(std::move(delegate.askDate))
{
    // The constructor arms no tick itself; visibilityChanged does that once the card is seen.
    followVisibility([this] { visibilityChanged(); });
    updateAccessibility();
}

FloatingCountdownView::~FloatingCountdownView()
{
    // The waiting callback captures this, so it must not outlive the card.
    m_tick.cancel();
}

const CardChromeView::Look &FloatingCountdownView::look() const
{
    // One Look is built on first use and shared by all countdown cards, which keeps the returned
    // reference valid.
    static const Look countdownLook = [] {
        Look made;
        made.gearPointSize = 11;
        made.editorStrength = 0.95;
        return made;
    }();
    return countdownLook;
}

QRectF FloatingCountdownView::bandRect() const
{
    return countdownBand;
}

QRectF FloatingCountdownView::gearRect() const
{
    return countdownGear;
}

QRectF FloatingCountdownView::titleRect() const
{
    const QFontMetricsF metrics(titleFont());
    // The height follows the title font, rounded up to whole units: an ascent of 11.2 and a
    // descent of 2.9 give 15.
    return {48, 12, 125, std::ceil(metrics.ascent() + metrics.descent())};
}

std::pair<QRectF, QRectF> FloatingCountdownView::dateZoneRects()
{
    return {countdownBadge.adjusted(-3, -3, 3, 3), countdownDateLine};
}

// The order of the tests settles shared edges: the title's grown area ends at 11 + 14 + 3 = 28,
// just where the date line begins, and a point at 28 goes to the date. The gear's grown area
// begins at 177, clear of the date line's end at 173.
std::optional<CardZone> FloatingCountdownView::zoneAt(const QPointF &cardPoint) const
{
    if (!cardTransform().inverted().mapRect(frameInWidget()).contains(cardPoint))
        return std::nullopt;
    if (countdownGear.adjusted(-4, -4, 4, 4).contains(cardPoint))
        return CardZone::gear;
    const auto [badge, dateLine] = dateZoneRects();
    if (badge.contains(cardPoint) || dateLine.contains(cardPoint))
        return CardZone::date;
    QRectF title = countdownTitleHit;
    // Only the text actually shown counts as title. With a shown width of 60 the zone runs from 46
    // to 110, and the rest of the row falls through to the body.
    title.setWidth(shownTitleWidth());
    if (title.adjusted(-2, -3, 2, 3).contains(cardPoint))
        return CardZone::title;
    return CardZone::body;
}

void FloatingCountdownView::performClick(const Click &click)
{
    switch (click.zone) {
    case CardZone::gear:
        showSettingsMenu();
        break;
    case CardZone::date:
        editTarget();
        break;
    case CardZone::body:
        // Exactly two clicks, so a third does not ask again; a double click on the header's free
        // space does nothing here.
        if (click.clickCount == 2 && countdownLowerArea.contains(click.cardPoint))
            editTarget();
        break;
    default:
        break;
    }
}

void FloatingCountdownView::setRecord(const FloatingCountdown &countdown)
{
    // Compared before takeRecord, while record() still gives the old values.
    const bool retime = countdown.targetDate != record().targetDate ||
                        countdown.showsSeconds != record().showsSeconds;
    if (!takeRecord(countdown))
        return;
    update();
    updateAccessibility();
    if (retime && window()) {
        // Without the stop, startTicking would return early on the pending tick and the old pace
        // would last until it fired.
        stopTicking();
        startTicking();
    }
}

void FloatingCountdownView::editTarget()
{
    if (!m_askDate)
        return;
    // The card can be deleted while the prompt is open. The pointer then turns null and is tested
    // before any member is touched.
    const QPointer<FloatingCountdownView> self(this);
    const auto answer =
        m_askDate({tr("Countdown Target"), QString(), record().targetDate, false, now()});
    // The sheet ran its own event loop: commit against the card as it is now.
    if (!self || !answer)
        return;
    commitChange(QStringLiteral("Change Countdown Target"),
                 [&answer](FloatingCountdown &countdown) { countdown.targetDate = answer->date; });
}

QString FloatingCountdownView::targetDateText(Date target, bool dateOnly)
{
    return CardTimeTexts::current().targetDate(target, dateOnly);
}

// Ticking: only while the card can be seen, at the pace of what it shows.

CountdownDisplay FloatingCountdownView::shownDisplay() const
{
    // Computed from the clock, not from m_lastDisplay, so it is current even while no tick runs.
    return CountdownDisplay::shown(record().targetDate, now(), record().showsSeconds);
}

void FloatingCountdownView::visibilityChanged()
{
    // Stopping first covers both directions: a hidden card stays stopped because startTicking
    // checks isSeen, and a card that comes into view gets an immediate tick.
    stopTicking();
    update();
    startTicking();
}

void FloatingCountdownView::startTicking()
{
    if (m_tick.isPending() || !isSeen())
        return;
    // A provisional pace that tick replaces at once. Arming comes first so that setTickCadence
    // finds a pending tick: it keeps it if 0.1 suits, or cancels and rearms it if, say, 1 second
    // is wanted.
    m_tickCadence = 0.1;
    armTick();
    tick();
}

void FloatingCountdownView::stopTicking()
{
    m_tick.cancel();
}

// Schedules a single wake-up. The callback arms its successor before ticking, so tick can still
// change the pace of the one to come.
void FloatingCountdownView::armTick()
{
    m_tick = scheduler().schedule(Clock::seconds(m_tickCadence), this, [this] {
        armTick();
        tick();
    });
}

void FloatingCountdownView::setTickCadence(double seconds)
{
    // An equal pace is not enough to return: with nothing pending, the chain would end here.
    if (seconds == m_tickCadence && m_tick.isPending())
        return;
    m_tickCadence = seconds;
    m_tick.cancel();
    armTick();
}

void FloatingCountdownView::tick()
{
    // The pace comes from the exact time left, the comparison from what is shown, so a wake-up
    // that changes nothing visible causes neither a repaint nor an accessibility update.
    const CountdownDisplay exact = CountdownDisplay::forTarget(record().targetDate, now());
    setTickCadence(exact.tickCadence(record().showsSeconds));
    const CountdownDisplay shown = record().showsSeconds ? exact : exact.roundedUpToMinute();
    if (!assignIfChanged(m_lastDisplay, shown))
        return;
    update();
    updateAccessibility();
}

void FloatingCountdownView::aboutToBeRemoved()
{
    stopTicking();
    RecordCardView::aboutToBeRemoved();
}

// Keys and accessibility.

bool FloatingCountdownView::performCardKey(quint16 keyCode)
{
    // Other keys return false, which reports them as not handled here.
    if (keyCode != StoredKeys::returnKey && keyCode != StoredKeys::keypadEnter)
        return false;
    showSettingsMenu();
    return true;
}

void FloatingCountdownView::activateFromKeyboard(bool)
{
    showSettingsMenu();
}

QString FloatingCountdownView::accessibleValue() const
{
    // One clock reading serves both the completed test and the remaining time, so the two cannot
    // disagree as the target passes.
    const Date at = now();
    QString value =
        CountdownDisplay::forTarget(record().targetDate, at).isDone()
            ? tr("Completed")
            : tr("%1 remaining")
                  .arg(CardTimeTexts::current().timeLeft(record().targetDate.secondsSince(at)));
    if (isSelected())
        value += QStringLiteral(", ") + tr("selected");
    return value;
}

QList<FloatingObjectView::AccessibleAction> FloatingCountdownView::accessibleActions() const
{
    // An accessibility client may hold an action longer than the card lives, hence the
    // whileViewExists wrapper. The generic parameter takes member pointers and lambdas alike.
    const auto run = [this](auto action) {
        return whileViewExists(*this, action);
    };
    return {
        {tr("Rename"), run(&FloatingCountdownView::beginTitleEditing)},
        {tr("Set Date & Time"), run(&FloatingCountdownView::editTarget)},
        {tr("Countdown Settings"),
         run([](FloatingCountdownView &view) { view.showSettingsMenu(); })},
        {tr("Delete Countdown"), run(&FloatingCountdownView::removeCard)},
    };
}
