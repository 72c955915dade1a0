#pragma once

#include "model/fan/FanQuickJotPalette.h"

#include <QtCore/QMargins>
#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>
#include <functional>

enum class JotBarConfirmAction;
class FanQuickJotReminderBar;
class FanQuickJotTextView;
class FullPictureState;
class QVBoxLayout;
class ReminderDetector;
class ScheduledTween;
class Scheduler;
struct NotePreview;

// What a quick-jot box runs on: the scheduler its focus step and shake are timed by (its clock
// also says what now is) and what reads reminders out of the draft.
struct FanQuickJotServices
{
    Scheduler &scheduler;
    const ReminderDetector &reminders;
};

// The small box in which a line is typed straight into a note from its fan card: the reminder
// bar while the state offers a reminder, above the text, which grows from one line to four and
// then scrolls. A rounded fill in the paper's palette with a soft shadow; it shakes when the
// state's error pulse moves (not under Reduce Motion). Typing after a reminder was offered
// withdraws the offer, and Backspace in an empty box closes the quick jot. The widget reaches
// `outsets()` beyond the box on every side, so the shadow and the shake are never cut off.
class FanQuickJotBox final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int paddingAcross = 10;
    static constexpr int paddingUpDown = 6;
    static constexpr int spacing = 7;
    static constexpr double cornerRadius = 10;
    static constexpr double shakeAmplitude = 5;
    static constexpr double shakeSeconds = 0.28;
    static constexpr int mostGrowingLines = 4;

    FanQuickJotBox(FullPictureState &state, const NotePreview &note, FanQuickJotServices services,
                   QWidget *parent = nullptr);
    ~FanQuickJotBox() override;

    // The note's font choice at 14 points, regular, as the note's own text resolves it.
    static QFont boxFont(const NotePreview &note);
    static QMargins outsets();
    // The text's height for a number of lines: the box grows from one line to four.
    static int textHeight(const QFont &font, int lines);
    // The box itself, at rest.
    QRect boxRect() const;
    // How far the shake has moved the box to the right just now.
    double shakeOffset() const;

    // Whether drafts are searched for reminders (the preference to jot with them).
    void setDetectsReminders(bool on);
    // After keys were queued for the box: replays them once the text has the keyboard.
    void refresh();

    const FanQuickJotPalette &boxPalette() const { return m_palette; }
    FanQuickJotTextView &textView() const { return *m_textView; }
    // None while no reminder is offered.
    FanQuickJotReminderBar *reminderBar() const;

    // Handed to the reminder bar; the overview performs the action.
    std::function<void(JotBarConfirmAction)> onConfirmAction;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showLines(int lines);
    void showReminderBar();
    void fadeBar(FanQuickJotReminderBar &bar, double from, double to, double seconds,
                 std::function<void()> onFinished);
    void removeLeavingBar();
    void shake();
    void placeContent();

    FullPictureState &m_state;
    Scheduler &m_scheduler;
    FanQuickJotPalette m_palette;
    QFont m_font;
    QWidget *m_content;
    QVBoxLayout *m_stack;
    FanQuickJotTextView *m_textView;
    QPointer<FanQuickJotReminderBar> m_bar;
    // The bar of an offer withdrawn, while it fades out.
    QPointer<FanQuickJotReminderBar> m_leavingBar;
    ScheduledTween *m_shake;
    // The error pulse as the shake plays it, through fractional values.
    double m_shownPulse = 0;
    int m_lines = 1;
};
