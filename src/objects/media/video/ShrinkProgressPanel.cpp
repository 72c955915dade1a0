/*
 * Shows the progress of one video compression in a small window and lets the user cancel it.
 * Signals of the shared ShrinkProgress drive the panel: a new attempt resets it to a busy bar, a
 * reported share moves the bar and rewrites the detail line, and the end closes it. An event
 * filter on the host window makes the panel hide, show and cancel along with it. The destructor
 * cancels a shrink that is still unfinished, so the work does not outlive its panel.
 */
#include "objects/media/video/ShrinkProgressPanel.h"

#include "platform/desktop/fonts/Fonts.h"
#include "platform/process/ShrinkProgress.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace {

// The bar counts in thousandths, so small shares still move it.
constexpr int shrinkBarSteps = 1000;
// Until this share is done the rate says too little for an estimate.
constexpr double shrinkEstimateFrom = 0.04;

} // namespace

ShrinkProgressPanel *ShrinkProgressPanel::showPanel(QWidget *hostWindow,
                                                    const std::shared_ptr<ShrinkProgress> &progress,
                                                    const Clock &clock)
{
    auto *panel = new ShrinkProgressPanel(hostWindow, progress, clock);
    panel->place();
    panel->show();
    return panel;
}

ShrinkProgressPanel::ShrinkProgressPanel(QWidget *hostWindow,
                                         std::shared_ptr<ShrinkProgress> progress,
                                         const Clock &clock)
    // A window of the note's own, above it; titled, without buttons to close or resize.
    : QWidget(hostWindow, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_progress(std::move(progress)), m_clock(clock), m_detail(new QLabel(tr("Preparing…"))),
      m_bar(new QProgressBar), m_cancel(new QPushButton(tr("Cancel")))
{
    // close() also deletes the panel, so a pointer from showPanel() must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Appearing must not pull the keyboard focus away from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Compressing Video"));
    setFixedSize(panelWidth, panelHeight);

    auto *title = new QLabel(tr("Compressing video…"));
    title->setFont(Fonts::system(13, QFont::DemiBold));
    m_detail->setFont(Fonts::system(11));
    m_detail->setForegroundRole(QPalette::PlaceholderText);
    m_bar->setTextVisible(false);
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, -2, 0);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(m_bar);
    layout->addSpacing(8);
    layout->addWidget(m_detail);
    layout->addStretch();
    layout->addLayout(buttons);
    beginAttempt();

    connect(m_cancel, &QPushButton::clicked, this, &ShrinkProgressPanel::cancel);
    if (m_progress) {
        connect(m_progress.get(), &ShrinkProgress::attemptBegan, this,
                &ShrinkProgressPanel::beginAttempt);
        connect(m_progress.get(), &ShrinkProgress::progressed, this,
                &ShrinkProgressPanel::showFraction);
        connect(m_progress.get(), &ShrinkProgress::finished, this, &QWidget::close);
    }
    if (hostWindow)
        hostWindow->installEventFilter(this);
}

ShrinkProgressPanel::~ShrinkProgressPanel()
{
    if (!m_progress)
        return;
    // Going with the note's window before the shrink ended: the shrink goes too.
    disconnect(m_progress.get(), nullptr, this, nullptr);
    // A shrink that ended by itself has already closed the panel through its finished signal and
    // needs no cancel.
    if (!m_progress->isFinished())
        m_progress->cancel();
}

void ShrinkProgressPanel::place()
{
    const QWidget *host = parentWidget();
    // This stays invalid with neither a host nor a screen, and the panel is then not moved.
    QRect around;
    if (host) {
        around = host->frameGeometry();
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        around = screen->availableGeometry();
    }
    // With a host centred at x 500, the panel of width 340 starts at 500 - 170 = 330.
    if (around.isValid())
        move(around.center().x() - width() / 2, around.center().y() - height() / 2);
}

bool ShrinkProgressPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::Close:
            cancel();
            break;
        // It hides and comes back with its note; the shrink goes on meanwhile.
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Show:
            show();
            break;
        default:
            break;
        }
    }
    // The event is passed on rather than swallowed, so the host still handles its own close, hide
    // and show.
    return QWidget::eventFilter(watched, event);
}

void ShrinkProgressPanel::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel also while the button's shortcut waits for the window to be active.
    if (event->key() == Qt::Key_Escape)
        cancel();
    else
        QWidget::keyPressEvent(event);
}

void ShrinkProgressPanel::cancel()
{
    if (m_progress)
        m_progress->cancel();
    close();
}

void ShrinkProgressPanel::beginAttempt()
{
    // Dropping the start time keeps the time spent on an earlier attempt out of the new estimate.
    m_attemptStart.reset();
    // A range of 0 to 0 makes the bar a busy indicator. The zero maximum is also the mark for "no
    // share yet" that showFraction() and progressPercent() test.
    m_bar->setRange(0, 0);
    m_detail->setText(tr("Preparing…"));
}

void ShrinkProgressPanel::showFraction(double fraction)
{
    if (!std::isfinite(fraction))
        return;
    // The clock starts at the first usable report, so the preparation before it does not slow the
    // estimated rate.
    if (!m_attemptStart)
        m_attemptStart = m_clock.monotonicNow();
    if (m_bar->maximum() == 0)
        m_bar->setRange(0, shrinkBarSteps);
    // A share of 0.427 sets the bar to 427 of 1000.
    m_bar->setValue(int(std::lround(std::clamp(fraction, 0.0, 1.0) * shrinkBarSteps)));
    const double elapsed =
        std::chrono::duration<double>(m_clock.monotonicNow() - *m_attemptStart).count();
    m_detail->setText(statusText(fraction, elapsed));
}

QString ShrinkProgressPanel::statusText(double fraction, std::optional<double> elapsedSeconds)
{
    const double share = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    const int percent = int(std::lround(100 * share));
    // A share of exactly 0.04 still counts as too early. The test also keeps a zero share away
    // from the division below.
    if (!elapsedSeconds || share <= shrinkEstimateFrom)
        return tr("%1%, estimating…").arg(percent);
    // The rest is assumed to go at the average rate so far: a share of 0.25 after 40 seconds
    // leaves 0.75 * 40 / 0.25 = 120 seconds, shown as "25%, about 2m 0s left".
    const double remaining = (1 - share) * *elapsedSeconds / share;
    if (!std::isfinite(remaining) || remaining < 2)
        return tr("%1%, almost done").arg(percent);
    // The cap keeps a huge estimate within the integer range before rounding.
    const qint64 seconds = std::llround(std::min(remaining, 1e9));
    if (seconds > 59)
        return tr("%1%, about %2m %3s left").arg(percent).arg(seconds / 60).arg(seconds % 60);
    return tr("%1%, about %2s left").arg(percent).arg(seconds);
}

QString ShrinkProgressPanel::detailText() const
{
    return m_detail->text();
}

std::optional<int> ShrinkProgressPanel::progressPercent() const
{
    if (m_bar->maximum() == 0)
        return std::nullopt;
    // This is rounded from the bar's own steps, so 427 of 1000 reads as 43.
    return int(std::lround(100.0 * m_bar->value() / shrinkBarSteps));
}
