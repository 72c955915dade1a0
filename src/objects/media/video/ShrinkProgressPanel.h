#pragma once

#include "platform/time/Clock.h"

#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class ShrinkProgress;

// The "Compressing Video" window of one video shrink: a title, a bar, a line with the share
// done and the time left, and Cancel (also Escape). A tool window of the note that receives
// the video, centred on it; centred on the screen without one. Each attempt starts again at
// "Preparing…"; the estimate runs from the attempt's first report at its rate so far. Cancel,
// or the note's window closing, cancels the shrink and closes the window at once; otherwise it
// closes when the shrink ends. It hides while its note is hidden.
class ShrinkProgressPanel final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int panelWidth = 340;
    static constexpr int panelHeight = 128;

    static ShrinkProgressPanel *showPanel(QWidget *hostWindow,
                                          const std::shared_ptr<ShrinkProgress> &progress,
                                          const Clock &clock = Clock::system());
    ~ShrinkProgressPanel() override;

    void beginAttempt();
    void showFraction(double fraction);
    // The detail line for a share done, `elapsedSeconds` after the attempt's first report
    // (none before it): "42%, about 2m 5s left", "…, almost done", "…, estimating…".
    static QString statusText(double fraction, std::optional<double> elapsedSeconds);

    QPushButton *cancelButton() const { return m_cancel; }
    QProgressBar *bar() const { return m_bar; }
    QString detailText() const;
    // The bar's share in whole percent; none while it shows no share (an attempt preparing).
    std::optional<int> progressPercent() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ShrinkProgressPanel(QWidget *hostWindow, std::shared_ptr<ShrinkProgress> progress,
                        const Clock &clock);
    void place();
    void cancel();

    std::shared_ptr<ShrinkProgress> m_progress;
    const Clock &m_clock;
    std::optional<Clock::Instant> m_attemptStart;
    QLabel *m_detail;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
};
