/*
 * Shows the progress of one video shrink in a small tool window and passes Cancel on to it.
 * Progress signals drive the bar and the detail line. The panel deletes itself on closing, which
 * happens when the shrink finishes, its progress object is destroyed or the host window hides or
 * closes.
 */
#include "objects/media/ShrinkProgressPanel.h"

#include "platform/process/ShrinkProgress.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace {

constexpr int shrinkPanelWidth = 300;
constexpr int shrinkPanelMargin = 16;

} // namespace

// The returned pointer is not the caller's to delete and is valid only until the panel closes or
// its host window is destroyed.
ShrinkProgressPanel *ShrinkProgressPanel::showPanel(QWidget *hostWindow,
                                                    const std::shared_ptr<ShrinkProgress> &progress)
{
    auto *panel = new ShrinkProgressPanel(hostWindow, progress);
    panel->placeOverHost();
    panel->show();
    return panel;
}

ShrinkProgressPanel::ShrinkProgressPanel(QWidget *hostWindow,
                                         const std::shared_ptr<ShrinkProgress> &progress)
    // A child window of the note: it goes when the note window goes.
    : QWidget(hostWindow, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_detail(new QLabel(tr("Preparing…"))), m_bar(new QProgressBar),
      m_cancel(new QPushButton(tr("Cancel")))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Compressing Video"));
    setFixedWidth(shrinkPanelWidth);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(shrinkPanelMargin, shrinkPanelMargin, shrinkPanelMargin,
                               shrinkPanelMargin);
    layout->addWidget(new QLabel(tr("Compressing video…")));
    layout->addWidget(m_bar);
    layout->addWidget(m_detail);
    layout->addLayout(buttons);

    // The weak pointer keeps the panel from holding the progress object alive. Cancel works once
    // and leaves the panel open; the end of the shrink closes it.
    connect(m_cancel, &QPushButton::clicked, this,
            [this, weakProgress = std::weak_ptr<ShrinkProgress>(progress)] {
                m_cancel->setEnabled(false);
                if (const auto tracked = weakProgress.lock())
                    tracked->cancel();
            });
    connect(progress.get(), &ShrinkProgress::progressed, this, &ShrinkProgressPanel::showProgress);
    connect(progress.get(), &ShrinkProgress::finished, this, &QWidget::close);
    // Covers a progress object that goes away without reporting that it finished.
    connect(progress.get(), &QObject::destroyed, this, &QWidget::close);
    // A child window stays up when its note window hides; the shrink itself goes on.
    if (hostWindow)
        hostWindow->installEventFilter(this);
}

bool ShrinkProgressPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The host's event is only observed and still reaches the host.
    if (watched == parentWidget() &&
        (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        close();
    return QWidget::eventFilter(watched, event);
}

QString ShrinkProgressPanel::detailText() const
{
    return m_detail->text();
}

int ShrinkProgressPanel::progressPercent() const
{
    return m_bar->value();
}

// The fraction runs from 0 to 1 and is rounded to whole percent: 0.456 shows as 46. An empty
// detail keeps the last text.
void ShrinkProgressPanel::showProgress(double fraction, const QString &detail)
{
    m_bar->setValue(int(std::lround(fraction * 100)));
    if (!detail.isEmpty())
        m_detail->setText(detail);
}

void ShrinkProgressPanel::placeOverHost()
{
    // The size must be settled before the first show, as the position depends on it. The panel's
    // centre lands a third of the way down the host: with a top of 100, a height of 600 and a
    // panel 120 high, y is 100 + 200 - 60 = 240.
    adjustSize();
    const QWidget *host = parentWidget();
    if (!host)
        return;
    const QRect frame = host->frameGeometry();
    move(frame.center().x() - width() / 2, frame.top() + frame.height() / 3 - height() / 2);
}
