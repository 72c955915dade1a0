/*
 * Keeps a popup in step with a boolean that its owner holds. update() stores the content factory
 * and edge and schedules an attempt, which builds the popup, sizes it and hands it to m_present.
 * One failed show is retried; a second writes false to the binding. A popup that hides by itself
 * also writes false, while dismiss() closes it without writing back. m_generation makes attempts
 * scheduled before the latest schedule or dismissal do nothing.
 */
#include "widgets/popovers/SafePopover.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "widgets/popovers/OnScreenPlacement.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

// The anchor is the QObject parent, so it deletes this object along with itself.
SafePopover::SafePopover(QWidget &anchor, Binding binding, Scheduler &scheduler)
    : QObject(&anchor), m_anchor(&anchor), m_binding(std::move(binding)), m_scheduler(scheduler)
{
}

// isShown is captured by reference and read again at each check, so the variable must outlive this
// object.
SafePopover::SafePopover(QWidget &anchor, const bool &isShown, std::function<void(bool)> show,
                         Scheduler &scheduler)
    : SafePopover(anchor, Binding{[&isShown] { return isShown; }, std::move(show)}, scheduler)
{}

SafePopover::~SafePopover()
{
    dismiss();
}

void SafePopover::update(bool isPresented, Qt::Edge edge, const ContentFactory &content)
{
    if (!isPresented) {
        dismiss();
        return;
    }
    m_pendingContent = content;
    m_pendingEdge = edge;
    // A shown popover keeps its content widget, which its owner updates in place, and takes
    // the new fitting size; a changed edge waits for the next show.
    fitContentSize();
    // A pending attempt needs no second one: it reads the content and edge stored just above when
    // it runs.
    if (m_popover || m_retryWork.isPending())
        return;
    scheduleAttempt(0);
}

void SafePopover::scheduleAttempt(double delaySeconds)
{
    // If update() schedules generation 5 and dismiss() raises it to 6, a callback still holding 5
    // returns without presenting.
    const quint64 generation = ++m_generation;
    m_retryWork = m_scheduler.schedule(Clock::seconds(delaySeconds), this, [this, generation] {
        if (m_generation != generation)
            return;
        // Cleared first, so the attempt can store a retry in the same handle.
        m_retryWork = {};
        attemptPresentation();
    });
}

void SafePopover::attemptPresentation()
{
    // Without a shown window there is nothing to anchor to; the next update tries again.
    if (!m_binding.read() || m_popover || !m_anchor || !m_pendingContent)
        return;
    const QWidget *window = m_anchor->window();
    // Waiting for an exposed window doesn't count as a failed attempt.
    if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
        return;

    auto *popover = new QFrame(m_anchor, Qt::Popup | Qt::FramelessWindowHint);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(popover);
    layout->setContentsMargins(8, 8, 8, 8);
    m_content = m_pendingContent();
    if (m_content)
        layout->addWidget(m_content);
    // Set before the filter and the fitting, which both rely on it: eventFilter() compares against
    // it and fitContentSize() returns while it is null.
    m_popover = popover;
    popover->installEventFilter(this);
    fitContentSize();

    const QRect anchorRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
    if (m_present(*popover, anchorRect, m_pendingEdge)) {
        m_failedAttempts = 0;
        return;
    }
    qCWarning(lcWindows).noquote()
        << QStringLiteral("Mirvo deferred a popover after a failed show: %1")
               .arg(window->windowHandle()->isExposed() ? QStringLiteral("not visible")
                                                        : QStringLiteral("window not exposed"));
    // The filter and pointers go before the frame, so a Hide event during deletion can't reach
    // popoverDidClose(), which would reset the failure count and keep the retries going.
    popover->removeEventFilter(this);
    forgetPopover();
    delete popover;
    ++m_failedAttempts;
    if (m_failedAttempts == 1)
        scheduleAttempt(retrySeconds);
    else
        setPresentedAsync(false);
}

void SafePopover::fitContentSize()
{
    if (!m_popover || !m_content)
        return;
    // Brings the layout up to date, so the hint below reflects the content's present size.
    m_popover->layout()->activate();
    const QSize fitting = m_popover->sizeHint();
    // Content without a usable size hint, such as a bare QWidget with its (-1, -1), leaves the
    // popup's size alone.
    if (m_content->sizeHint().width() > 0 && m_content->sizeHint().height() > 0)
        m_popover->resize(fitting);
}

void SafePopover::dismiss()
{
    // Any attempt already scheduled is now stale, even if its callback still runs.
    ++m_generation;
    m_retryWork.cancel();
    m_retryWork = {};
    m_pendingContent = {};
    m_failedAttempts = 0;
    if (QFrame *popover = m_popover) {
        // close() delivers the Hide event before it returns, so the flag tells popoverDidClose()
        // that the owner asked for this and needs no write of false.
        m_closingFromBinding = true;
        popover->close();
        m_closingFromBinding = false;
        // Also covers a close that sent no Hide event because the frame wasn't visible.
        forgetPopover();
    }
}

bool SafePopover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popover && event->type() == QEvent::Hide)
        popoverDidClose();
    return QObject::eventFilter(watched, event);
}

// Reached through the Hide event, whether dismiss() closed the popup or a click outside it did.
void SafePopover::popoverDidClose()
{
    if (m_popover)
        m_popover->removeEventFilter(this);
    forgetPopover();
    m_failedAttempts = 0;
    if (!m_closingFromBinding)
        setPresentedAsync(false);
}

void SafePopover::forgetPopover()
{
    m_popover = nullptr;
    m_content = nullptr;
}

void SafePopover::setPresentedAsync(bool value)
{
    if (m_binding.read() == value)
        return;
    // Written on a later turn, never inside an update or a close the owner is running.
    m_scheduler.post(this, [write = m_binding.write, value] { write(value); });
}

bool SafePopover::showBeside(QFrame &popover, const QRect &anchor, Qt::Edge edge)
{
    // The edge names the side of the anchor the popup stands on, with y growing downwards. QRect's
    // right() and bottom() are the last pixels inside, hence the + 1: an anchor at (100, 50) sized
    // 40 by 20 puts a 200 wide popup below it at (119 - 100, 69 + 1) = (19, 70).
    const QSize size = popover.size();
    QPoint origin;
    switch (edge) {
    case Qt::TopEdge:
        origin = {anchor.center().x() - size.width() / 2, anchor.top() - size.height()};
        break;
    case Qt::LeftEdge:
        origin = {anchor.left() - size.width(), anchor.center().y() - size.height() / 2};
        break;
    case Qt::RightEdge:
        origin = {anchor.right() + 1, anchor.center().y() - size.height() / 2};
        break;
    case Qt::BottomEdge:
        origin = {anchor.center().x() - size.width() / 2, anchor.bottom() + 1};
        break;
    }
    // An anchor whose centre is on no screen keeps the computed origin; clamping would pull the
    // popup to the nearest screen, away from its anchor.
    if (QGuiApplication::screenAt(anchor.center()))
        origin = OnScreenPlacement::keptOnScreenOf(anchor.center(), origin, size);
    popover.move(origin);
    popover.show();
    return popover.isVisible();
}
