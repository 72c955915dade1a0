#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class QFrame;
class Scheduler;
class QWidget;

// A popover whose presence follows a boolean its owner holds: shown beside an anchor widget
// while the value is true, closed when it turns false, and false written back when the popover
// closes by itself (a click elsewhere). Showing is defensive: nothing is tried while the anchor
// has no shown window, a failed show is retried once 0.14 s later, and a second failure gives
// up by writing false.
class SafePopover : public QObject
{
    Q_OBJECT

public:
    // The owner's boolean, read and written through closures.
    struct Binding
    {
        std::function<bool()> read;
        std::function<void(bool)> write;
    };
    using ContentFactory = std::function<QWidget *()>;
    // Shows the popover beside the rectangle (global coordinates) at the given edge; false when
    // it did not become visible.
    using Presenter = std::function<bool(QFrame &popover, const QRect &anchor, Qt::Edge edge)>;

    static constexpr double retrySeconds = 0.14;

    SafePopover(QWidget &anchor, Binding binding, Scheduler &scheduler);
    // The usual binding: the owner's flag `isShown`, read in place (it must outlive the
    // popover), and `show`, which the owner's own showing goes through.
    SafePopover(QWidget &anchor, const bool &isShown, std::function<void(bool)> show,
                Scheduler &scheduler);
    ~SafePopover() override;

    // Called whenever the owner's value or the content may have changed.
    void update(bool isPresented, Qt::Edge edge, const ContentFactory &content);
    void dismiss();

    QFrame *popover() const { return m_popover; }
    // Tests put in a presenter that fails; the default shows the frame and checks it shows.
    void setPresenter(Presenter presenter) { m_present = std::move(presenter); }

    static bool showBeside(QFrame &popover, const QRect &anchor, Qt::Edge edge);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleAttempt(double delaySeconds);
    void attemptPresentation();
    void fitContentSize();
    void popoverDidClose();
    void setPresentedAsync(bool value);
    void forgetPopover();

    QPointer<QWidget> m_anchor;
    Binding m_binding;
    Scheduler &m_scheduler;
    Presenter m_present = &SafePopover::showBeside;
    QPointer<QFrame> m_popover;
    QPointer<QWidget> m_content;
    ContentFactory m_pendingContent;
    Qt::Edge m_pendingEdge = Qt::BottomEdge;
    ScheduledWork m_retryWork;
    quint64 m_generation = 0;
    int m_failedAttempts = 0;
    bool m_closingFromBinding = false;
};
