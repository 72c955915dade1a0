#pragma once

#include "model/objects/cards/FloatingClicker.h"
#include "objects/cards/RecordCardView.h"
#include "platform/time/ScheduledWork.h"

#include <QtGui/QFont>
#include <functional>

// A clicker card over the note's text: a header with the title and a gear, then a minus
// button, the count and a plus button, and "Reset" below (184 × 110 card units). A click on a
// button steps the count, a click on the number taps it, a held button repeats, the keys and
// assistive technology count too; every change of the count goes to the hosting as one
// "Change Count" step (a whole hold is one), with the app's clicker sound and haptics.
class FloatingClickerView final : public RecordCardView<FloatingClicker>
{
    Q_OBJECT

public:
    static constexpr double baseBodyWidth = 184;
    static constexpr double baseBodyHeight = 110;
    // The first repeat of a held button, and the steps after it: 0.14 s, shrinking evenly to
    // 0.05 s by the twentieth.
    static constexpr double holdDelay = 0.4;
    static double holdInterval(qint64 ticks);

    // The card's rectangles in card units.
    struct Layout
    {
        QRectF band;
        QRectF gear;
        QRectF titleEditor;
        QRectF counterRow;
        QRectF minus;
        QRectF plus;
        QRectF counterHit;
        QRectF reset;
    };

    FloatingClickerView(const FloatingClicker &clicker, RecordDelegate delegate,
                        Scheduler &scheduler);
    ~FloatingClickerView() override;

    QUuid clickerID() const { return objectID(); }
    const FloatingClicker &clicker() const { return record(); }
    // Only a changed record redraws; a count changed under a running hold ends the hold.
    void setRecord(const FloatingClicker &clicker);

    // What the card shows: the count a hold has reached, else the record's.
    qint64 displayedCount() const { return m_hold ? m_hold->count : record().count; }
    bool isHolding() const { return m_hold.has_value(); }
    double countPulse() const { return m_countPulse; }
    Layout layout() const;
    // The layout for a count text of a width, with the reset button's width.
    static Layout layoutFor(double counterTextWidth, double resetWidth);
    std::optional<CardZone> zoneAt(const QPointF &cardPoint) const override;
    // The largest of the number sizes in which a count text fits 80 units.
    static QFont fittedCounterFont(const QString &text);

    // Adds a step (or any delta) to the count within ±999,999,999; a tap also gives haptic
    // feedback. A change that leaves the count as it is does nothing at all.
    void changeCount(qint64 delta, bool isTap);
    // "+", "=", "-" and "−" without Ctrl, Alt or Meta, by the typed character: Shift+= and the
    // minus sign have no key code of their own. True when it took the key.
    bool handleCharacterKey(const QKeyEvent &event) override;
    // Back to the starting value as "Reset Counter".
    void resetCounter();
    // A tap in the card's direction.
    void tap() { changeCount(record().tapIncreases ? record().step : -record().step, true); }

    // Menu (+Menu.cpp).
    std::unique_ptr<QMenu> buildSettingsMenu() override;
    // The whole-number prompt of the menu: modal, none when cancelled.
    static std::optional<qint64> promptForWholeNumber(QWidget *parent, const QString &title,
                                                      const QString &message, qint64 current,
                                                      qint64 minimum, qint64 maximum);

    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;
    void aboutToBeRemoved() override;

protected:
    const Look &look() const override;
    QRectF bandRect() const override { return layout().band; }
    QRectF gearRect() const override { return layout().gear; }
    QRectF titleRect() const override;
    void performClick(const Click &click) override;
    void paintContent(QPainter &painter, const FloatingObjectPalette &palette) override;

    void controlPressBegan(CardZone zone) override;
    void pressBecameMove() override { m_holdTimer.cancel(); }
    bool takesDrag(const QPointF &cardPoint) override;
    bool takesRelease() override;

    Size cardBaseSize() const override { return {baseBodyWidth, baseBodyHeight}; }
    bool performCardKey(quint16 keyCode) override;
    bool event(QEvent *event) override;

private:
    struct Hold
    {
        CardZone zone;
        qint64 count = 0;
        qint64 ticks = 0;
    };

    // A copy with the count, or none when the count would not change.
    std::optional<FloatingClicker> withCount(qint64 count) const;
    void feedback(bool up, bool reachesGoal, bool sound, bool haptic);
    void pulseCount();
    void beginHold(CardZone zone);
    void holdTick();
    bool holdStep(bool increase);
    void commitHold();
    void cancelHold();
    double counterTextWidth() const;
    QFont counterFont(bool pulsed) const;
    QFont fittedFont() const;
    void paintStepButton(QPainter &painter, const FloatingObjectPalette &palette,
                         const QRectF &rect, CardZone zone) const;
    void paintCounter(QPainter &painter, const FloatingObjectPalette &palette,
                      const Layout &parts) const;
    void paintResetButton(QPainter &painter, const FloatingObjectPalette &palette,
                          const QRectF &rect) const;
    void addStepMenu(QMenu &menu);
    void addGoalMenu(QMenu &menu);
    void addTapMenu(QMenu &menu);
    // The menu's prompt, then the change against the record as it is once the prompt closed.
    void promptAndSet(const QString &title, const QString &message, qint64 current, qint64 low,
                      qint64 high, const QString &actionName,
                      const std::function<void(FloatingClicker &, qint64)> &set);

    double m_countPulse = 1;
    ScheduledWork m_pulseEnd;
    ScheduledWork m_holdTimer;
    std::optional<Hold> m_hold;
    struct LayoutKey
    {
        QRectF bounds;
        QString text;
    };
    mutable std::optional<std::pair<LayoutKey, Layout>> m_layoutCache;
    mutable std::optional<std::pair<QString, QFont>> m_fittedFontCache;
};
