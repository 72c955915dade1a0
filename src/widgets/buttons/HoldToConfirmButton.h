#pragma once

#include "model/values/Rgb.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/WidgetAccessibility.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class PressedLook;
class Scheduler;

enum class HoldToConfirmTint { Destructive, Archive };

// A button for actions that cannot be undone (the note popover's Hold to Archive and Hold to
// Delete). Pressed and held, a tinted fill grows from the left over the hold duration; when it
// is full the button asks in an alert at the pointer, or fires at once when it skips the alert.
// Released early, the fill drains back in 0.6 s at most. With Ctrl held, or made for instant
// firing, it is a plain click button that fires on a release inside it. The fill follows the
// monotonic time since the press, ticked every 0.016 s by the Scheduler. The action reports
// whether it started; when it did not, the button goes back to idle instead of showing the done
// text. Fired, the button stays done (the owner makes a new one to act again) unless the action
// reports later that it did not start after all.
class HoldToConfirmButton final : public QWidget, public AccessibleActionable
{
    Q_OBJECT

public:
    struct Texts
    {
        QString label;          // idle
        QString holdingLabel;   // while held
        QString confirmedLabel; // after the action started
        QString confirmTitle;
        QString confirmMessage;
        // The alert's confirming button, and the idle text when a click fires.
        QString confirmAction;
    };

    static constexpr double height = 33;
    static constexpr double tickSeconds = 0.016;
    static constexpr double defaultHoldSeconds = 1.5;
    static constexpr double drainSeconds = 0.6;

    // `icon` is a symbol name; `bare` drops the background and the border. Texts (but the
    // alert's message), icon, tint and bareness are fixed here.
    HoldToConfirmButton(Texts texts, QString icon, HoldToConfirmTint tint, bool bare,
                        Scheduler &scheduler, QWidget *parent = nullptr);
    ~HoldToConfirmButton() override;

    // Returns whether the action started.
    void setOnConfirm(std::function<bool()> onConfirm) { m_onConfirm = std::move(onConfirm); }
    // An action that counted as started while it asked one more question, and was then
    // declined: the button goes back to idle, usable again.
    void actionDidNotStart();
    // The alert's text follows the note (the delete alert names active reminders).
    void setConfirmMessage(const QString &message) { m_texts.confirmMessage = message; }
    void setSkipsAlert(bool skips);
    void setInstantFire(bool instant);
    // Moves icon and text sideways, in points.
    void setContentCenterOffset(double offset);
    // Seconds from empty to full; anything not above 0 (or not a number) is 1.5.
    void setHoldDuration(double seconds);
    // For what deletes everything: both alerts are critical, a second one with these texts
    // follows a confirmed first, and only confirming both acts. An early release drains the
    // fill in 0.2 s and an answer in 0.25 s, whatever the fill.
    void setSecondConfirmation(const QString &title, const QString &message);
    static constexpr double releaseDrainSeconds = 0.2;
    static constexpr double answerDrainSeconds = 0.25;

    double holdDuration() const { return m_holdDuration; }
    double progress() const { return m_progress; }
    bool isHolding() const { return m_isHolding; }
    bool didFire() const { return m_didFire; }
    QString text() const { return m_text; }
    QString iconName() const { return m_iconName; }
    bool isPressedLook() const;

    // The tint's text and icon colour on a light surface: saturation up by 0.05 (at most 1),
    // brightness × 0.7 (at least 0.5), hue and alpha kept.
    static Rgb lightContentColor(const Rgb &tint);
    static Rgb tintColor(HoldToConfirmTint tint);
    // True from the moment a button's confirmation alert shows until it is answered; one flag
    // for the whole process, read by the note popover to keep its pointer zones still.
    static bool isHoldToConfirmAlertShowing();

    bool accessibilityPress() override;
    QString accessibleValueText() const override;
    QString accessibleHelpText() const override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Colors
    {
        Rgb background;
        Rgb border;
        Rgb content;
    };
    Colors colors() const;
    void refreshIdleLabel(Qt::KeyboardModifiers modifiers);
    void setText(const QString &text);
    void startHold();
    double heldProgress() const;
    void holdTick();
    void finishHold();
    double drainedProgress() const;
    void rollbackTick();
    void stopTimers();
    void setProgress(double progress);
    void presentConfirmAlert();
    void presentAlert(const QString &title, const QString &message,
                      std::function<void(int response)> answered);
    // Drains the fill over `seconds` from where it stands, or at the 0.6 s rate without them.
    void startRollback(std::optional<double> seconds);
    void handleAlertResponse(int response);
    void drainAfterAnswer();
    void confirm();
    void resetToIdle();

    Texts m_texts;
    QString m_idleIconName;
    Rgb m_tint;
    bool m_bare;
    Scheduler &m_scheduler;
    PressedLook *m_pressedLook;
    std::function<bool()> m_onConfirm;
    bool m_skipsAlert = false;
    bool m_instantFire = false;
    double m_contentCenterOffset = 0;
    double m_holdDuration = defaultHoldSeconds;

    QString m_text;
    QString m_iconName;
    double m_progress = 0;
    bool m_isHolding = false;
    bool m_didFire = false;
    bool m_ctrlBypass = false;
    bool m_watchesModifiers = false;
    // Where the running hold or drain started, in time and fill.
    Clock::Instant m_runStart;
    double m_runStartProgress = 0;
    double m_runDrainSeconds = drainSeconds;
    std::optional<std::pair<QString, QString>> m_secondConfirmation;
    ScheduledWork m_holdTick;
    ScheduledWork m_rollbackTick;
};
