#pragma once

#include "model/objects/cards/CountdownDisplay.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "objects/cards/RecordCardView.h"
#include "objects/cards/countdown/CountdownDatePrompt.h"
#include "platform/time/ScheduledWork.h"

#include <functional>
#include <memory>

// A countdown card over the note's text: a header with a calendar badge, the title, the
// target date and a gear, and the time left below in columns of days, hours, minutes and
// (optionally) seconds (205 × 102 card units). It ticks only while the user can see it, at the
// pace its display needs, always reading the time left from the clock; once the target has
// passed it shows zeros and "Completed". The finish's banner and sound are the finish
// scheduler's. Every change goes to the hosting as one named undo step.
class FloatingCountdownView final : public RecordCardView<FloatingCountdown>
{
    Q_OBJECT

public:
    static constexpr double baseBodyWidth = 205;
    static constexpr double baseBodyHeight = 102;

    struct Delegate
    {
        RecordDelegate card;
        // Where the card asks for a new target.
        std::function<std::optional<CountdownDatePrompt::Answer>(
            const CountdownDatePrompt::Request &)>
            askDate;
    };

    FloatingCountdownView(const FloatingCountdown &countdown, Delegate delegate,
                          Scheduler &scheduler);
    ~FloatingCountdownView() override;

    QUuid countdownID() const { return objectID(); }
    const FloatingCountdown &countdown() const { return record(); }
    // A changed target or seconds switch starts the ticking again at once.
    void setRecord(const FloatingCountdown &countdown);

    // Ticking: none while the card cannot be seen.
    bool isTicking() const { return m_tick.isPending(); }
    double tickCadence() const { return m_tickCadence; }
    std::optional<CountdownDisplay> lastDisplay() const { return m_lastDisplay; }
    // What the card shows now.
    CountdownDisplay shownDisplay() const;

    std::optional<CardZone> zoneAt(const QPointF &cardPoint) const override;
    // The calendar badge grown by 3 and the date line: where a click sets the target.
    static std::pair<QRectF, QRectF> dateZoneRects();

    // The date sheet for the target, then "Change Countdown Target".
    void editTarget();
    std::unique_ptr<QMenu> buildSettingsMenu() override;
    // The target's text as cards show it: "Jun 3, 9:00 AM", or the date alone.
    static QString targetDateText(Date target, bool dateOnly);

    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;
    void aboutToBeRemoved() override;

protected:
    const Look &look() const override;
    QRectF bandRect() const override;
    QRectF gearRect() const override;
    QRectF titleRect() const override;
    void performClick(const Click &click) override;
    void paintContent(QPainter &painter, const FloatingObjectPalette &palette) override;

    Size cardBaseSize() const override { return {baseBodyWidth, baseBodyHeight}; }
    bool performCardKey(quint16 keyCode) override;

private:
    void startTicking();
    void stopTicking();
    void armTick();
    void tick();
    void setTickCadence(double seconds);
    void visibilityChanged();
    void paintHeader(QPainter &painter, const FloatingObjectPalette &palette);
    void paintClock(QPainter &painter, const FloatingObjectPalette &palette,
                    const CountdownDisplay &display) const;

    decltype(Delegate::askDate) m_askDate;
    ScheduledWork m_tick;
    double m_tickCadence = 0;
    std::optional<CountdownDisplay> m_lastDisplay;
};
