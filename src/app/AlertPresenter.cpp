/*
 * Queues alert requests and shows them one by one. present appends a request and has scheduleDrain
 * post drain, which moves the first one into m_active and opens its box. When the box is answered,
 * finish empties m_active, runs the request's completion and schedules the next drain.
 */
#include "app/AlertPresenter.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "widgets/popovers/AnchoredAlert.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <algorithm>

namespace {

// A share of the free height: on 1000 free pixels the box sits 150 above the centre.
constexpr double alertRaise = 0.15;

// Centred on the primary screen's free area, then raised by a share of its height.
void placeRaisedOnPrimaryScreen(QMessageBox &box)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize size = box.frameGeometry().size();
    box.move(free.x() + (free.width() - size.width()) / 2,
             free.y() + (free.height() - size.height()) / 2 - qRound(alertRaise * free.height()));
}

} // namespace

AlertPresenter::AlertPresenter(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler)
{}

AlertPresenter::~AlertPresenter()
{
    // Nobody is answered as the program goes.
    m_waiting.clear();
    // With no active request, finish returns at once, should deleting the box still deliver a
    // response.
    m_active.reset();
    delete m_box;
}

QMessageBox *AlertPresenter::currentAlert() const
{
    return m_box;
}

void AlertPresenter::present(const AlertRequest &request)
{
    // Requests without a key are not compared, so several of them can wait together.
    if (!request.key.isEmpty()) {
        const bool known = (m_active && m_active->key == request.key) ||
                           std::ranges::any_of(m_waiting, [&](const AlertRequest &waiting) {
                               return waiting.key == request.key;
                           });
        if (known)
            return;
    }
    m_waiting.append(request);
    scheduleDrain();
}

void AlertPresenter::scheduleDrain()
{
    // One pending drain is enough, and while an alert shows, finish is what schedules the next.
    if (m_drain.isPending() || m_active || m_waiting.isEmpty())
        return;
    m_drain = m_scheduler.post(this, [this] { drain(); });
}

void AlertPresenter::drain()
{
    if (m_active || m_waiting.isEmpty())
        return;
    // The request stays in the queue meanwhile, so its key still keeps duplicates out.
    if (QApplication::activeModalWidget()) {
        // Another dialog holds the user; look again shortly.
        m_drain = m_scheduler.schedule(Clock::seconds(modalRetrySeconds), this,
                                       [this] { scheduleDrain(); });
        return;
    }

    m_active = m_waiting.takeFirst();
    QMessageBox *box = AnchoredAlert::make(*m_active);
    m_box = box;
    // Hung where asked or at the pointer, on the note under it when there is one.
    AnchoredAlert::begin(box, m_active->anchor.value_or(QCursor::pos()), nullptr,
                         [this](int response) {
                             // Responses count up from firstButtonResponse: that value gives index
                             // 0, the next gives 1, and anything lower gives -1.
                             finish(response >= AnchoredAlert::firstButtonResponse
                                        ? response - AnchoredAlert::firstButtonResponse
                                        : -1);
                         });
    if (m_active->raisedOnPrimaryScreen)
        placeRaisedOnPrimaryScreen(*box);
    qCInfo(lcLifecycle).noquote() << QStringLiteral("alert shown: %1").arg(m_active->key);
    Q_EMIT alertShown(box);
}

void AlertPresenter::finish(int buttonIndex)
{
    if (!m_active)
        return;
    // Taken out before the completion runs, so a completion that presents another alert with the
    // same key is not refused as a duplicate.
    const AlertRequest finished = *std::exchange(m_active, std::nullopt);
    m_box = nullptr;
    if (finished.finished)
        finished.finished(buttonIndex);
    scheduleDrain();
}
