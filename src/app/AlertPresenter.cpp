#include "app/AlertPresenter.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QCursor>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <algorithm>

namespace {

constexpr int screenMargin = 4;

QMessageBox::Icon iconFor(AlertRequest::Style style)
{
    switch (style) {
    case AlertRequest::Style::Informational:
        return QMessageBox::Information;
    case AlertRequest::Style::Warning:
        return QMessageBox::Warning;
    case AlertRequest::Style::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

AlertPresenter::AlertPresenter(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler)
{}

AlertPresenter::~AlertPresenter()
{
    delete m_box;
}

QMessageBox *AlertPresenter::currentAlert() const
{
    return m_box;
}

void AlertPresenter::present(const AlertRequest &request)
{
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
    if (m_drain.isPending() || m_active || m_waiting.isEmpty())
        return;
    m_drain = m_scheduler.post(this, [this] { drain(); });
}

void AlertPresenter::drain()
{
    if (m_active || m_waiting.isEmpty())
        return;
    if (QApplication::activeModalWidget()) {
        // Another dialog holds the user; look again shortly.
        m_drain = m_scheduler.schedule(Clock::seconds(modalRetrySeconds), this,
                                       [this] { scheduleDrain(); });
        return;
    }

    m_active = m_waiting.takeFirst();
    auto *box = new QMessageBox(iconFor(m_active->style), QGuiApplication::applicationDisplayName(),
                                m_active->message);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setInformativeText(m_active->informativeText);
    const QStringList titles =
        m_active->buttons.isEmpty() ? QStringList{tr("OK")} : m_active->buttons;
    QList<QAbstractButton *> buttons;
    for (const QString &title : titles) {
        buttons << box->addButton(title, buttons.isEmpty() ? QMessageBox::AcceptRole
                                                           : QMessageBox::RejectRole);
    }
    box->setDefaultButton(static_cast<QPushButton *>(buttons.first()));
    connect(box, &QMessageBox::finished, this,
            [this, box, buttons] { finish(int(buttons.indexOf(box->clickedButton()))); });
    m_box = box;
    box->show();
    qCInfo(lcLifecycle).noquote() << QStringLiteral("alert shown: %1").arg(m_active->key);
    const QPoint pointer = QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        box->move(
            anchoredTopLeft(pointer, box->frameGeometry().size(), screen->availableGeometry()));
    Q_EMIT alertShown(box);
}

void AlertPresenter::finish(int buttonIndex)
{
    const AlertRequest finished = *std::exchange(m_active, std::nullopt);
    m_box = nullptr;
    if (finished.finished)
        finished.finished(buttonIndex);
    scheduleDrain();
}

QPoint AlertPresenter::anchoredTopLeft(QPoint pointer, QSize alertSize, QRect available)
{
    int x = pointer.x() - alertSize.width() / 2;
    int y = pointer.y();
    x = std::max(x, available.left() + screenMargin);
    y = std::max(y, available.top() + screenMargin);
    x = std::min(x, available.left() + available.width() - alertSize.width() - screenMargin);
    y = std::min(y, available.top() + available.height() - alertSize.height() - screenMargin);
    return {x, y};
}
