#pragma once

#include "model/objects/cards/FloatingFocusTimer.h"
#include "objects/cards/RecordCardView.h"
#include "platform/time/ScheduledWork.h"

#include <QtGui/QImage>
#include <functional>
#include <memory>

// A focus timer card over the note's text (203.49 × 223.839 card units): a header with the
// title and a gear, a dial whose arc fills as the phase runs, the clock and phase inside it
// with the duration pencil, the Start, Pause or Resume button, the reset symbol while paused,
// and in focus mode a dot per session of the cycle. Running, it repaints twice a second while
// seen (hidden, it wakes when its phase ends), and it finishes a phase that runs out: the
// sound once, haptics, the next phase (started where its auto-start says), the note brought
// forward. Its surface fades while it runs untouched. Run changes (start, pause, reset, a
// finish) are stored without undo; every setting is one named undo step.
class FloatingFocusTimerView final : public RecordCardView<FloatingFocusTimer>
{
    Q_OBJECT

public:
    static constexpr double baseBodyWidth = 203.49;
    static constexpr double baseBodyHeight = 223.839;

    struct Delegate
    {
        RecordDelegate card;
        // A phase ended on the note: the note comes forward as for a due reminder.
        std::function<void(FloatingFocusTimerView &)> didFinish;
    };

    // The card's rectangles in card units.
    struct Layout
    {
        QRectF band;
        QRectF title;
        QRectF gear;
        QRectF ring;
        QRectF primary;
        QRectF reset;
        QRectF dots;
        QRectF duration;
        // The inner offsets' scale: the ring's side over 159.885, at most 1.
        double k = 1;
    };

    FloatingFocusTimerView(const FloatingFocusTimer &timer, Delegate delegate,
                           Scheduler &scheduler);
    ~FloatingFocusTimerView() override;

    QUuid focusTimerID() const { return objectID(); }
    const FloatingFocusTimer &focusTimer() const { return record(); }
    // Only a changed record redraws and re-times the repaint.
    void setRecord(const FloatingFocusTimer &timer);

    Layout cardLayout() const;
    std::optional<CardZone> zoneAt(const QPointF &cardPoint) const override;

    // The repaint timer: its interval, or none while it is stopped.
    std::optional<double> repaintInterval() const;
    // One repaint step at `at`: notices a phase that ran out and finishes it.
    void tick(Date at);
    // How much of the surface shows, 0 ... 1; the fade's target.
    double surfacePresence() const override { return m_surfacePresence; }
    double presenceTarget() const;

    // Start or pause, or the next phase after one that ran out; Space and the button.
    void performPrimaryAction();
    void resetTimer();
    // The length prompt of the current mode and phase; none for a stopwatch.
    void editDuration();

    // Menu and prompts (+Menu.cpp).
    std::unique_ptr<QMenu> buildSettingsMenu() override;
    // "Focus Length · 25 min…".
    static QString lengthMenuTitle(const QString &label, double seconds);
    // The minutes prompt: seconds, or none when cancelled.
    static std::optional<double> promptMinutes(QWidget *parent, const QString &title,
                                               double currentSeconds);
    // A typed number of minutes: spaces and tabs around a sign and ASCII digits, 1 ... 1440.
    static std::optional<qint64> minutesIn(const QString &entry);

    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;
    void aboutToBeRemoved() override;

protected:
    const Look &look() const override;
    PressRules pressRules() const override;
    bool pressSelects(CardZone zone) const override;
    QRectF bandRect() const override { return cardLayout().band; }
    QRectF gearRect() const override { return cardLayout().gear; }
    QRectF titleRect() const override;
    void performClick(const Click &click) override;
    void paintContent(QPainter &painter, const FloatingObjectPalette &palette) override;
    // The body and the dial's track.
    void paintFace(QPainter &painter, const FloatingObjectPalette &palette) const override;
    void attentionChanged() override { updatePresence(); }

    Size cardBaseSize() const override { return {baseBodyWidth, baseBodyHeight}; }
    std::pair<double, double> cardScaleRange() const override
    {
        return {FloatingFocusTimer::minimumScale, FloatingFocusTimer::maximumScale};
    }
    bool performCardKey(quint16 keyCode) override;
    bool event(QEvent *event) override;

private:
    // A change of the run (start, pause, reset, a finish), stored without an undo step; an
    // unchanged copy commits nothing.
    void commitRunChange(const QString &actionName,
                         const std::function<void(FloatingFocusTimer &)> &change)
    {
        commitChange(actionName, change, false);
    }
    void updateRepaintTimer();
    void updatePresence();
    void animatePresence(double target);
    void presenceStep(double start, double target, double duration, double elapsed);
    double primaryTitleWidth() const;
    void paintProgressArc(QPainter &painter, const FloatingObjectPalette &palette,
                          const Layout &parts);
    void paintClock(QPainter &painter, const FloatingObjectPalette &palette,
                    const Layout &parts) const;
    void paintPrimaryButton(QPainter &painter, const FloatingObjectPalette &palette,
                            const Layout &parts) const;
    void paintResetButton(QPainter &painter, const FloatingObjectPalette &palette,
                          const Layout &parts) const;
    void paintDots(QPainter &painter, const FloatingObjectPalette &palette,
                   const Layout &parts) const;
    void promptLength(FloatingFocusTimer::Length length, const QString &title,
                      const QString &actionName);
    void promptSessions();

    decltype(Delegate::didFinish) m_didFinish;
    ScheduledWork m_repaint;
    double m_repaintInterval = 0;
    double m_surfacePresence = 1;
    ScheduledWork m_presenceAnimator;
    // The run whose end has sounded, so a finish that cannot be stored sounds once.
    std::optional<Date> m_soundedRunMark;
    // The progress arc, rendered again only when it grew by half a degree or its look changed.
    struct ArcKey
    {
        int halfDegrees = 0;
        QSize pixels;
        QRgb color = 0;
        bool operator==(const ArcKey &) const = default;
    };
    std::optional<ArcKey> m_arcKey;
    QImage m_arc;
};
