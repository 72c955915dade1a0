#pragma once

#include "platform/time/ScheduledWork.h"
#include "store/StoreLinks.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

class Scheduler;
class UserDefaults;

// The conflict copies sync made that the user has not seen yet, kept in the user defaults
// ("mirvo.unacknowledgedConflictCopyIDs") across launches. A burst of new copies, each less
// than `coalescingSeconds` after the one before, is told in one notice that long after the
// last; copies seen or gone meanwhile drop out of it. A copy is seen once its window opens,
// when the banner is dismissed, or once its note is gone. Main thread only.
class ConflictCopyNotices final : public QObject, public ConflictCopyNoticesLink
{
    Q_OBJECT

public:
    static constexpr auto defaultsKey = "mirvo.unacknowledgedConflictCopyIDs";
    static constexpr double standardCoalescingSeconds = 3;
    using Notify = std::function<void(const QList<QUuid> &ids)>;

    ConflictCopyNotices(UserDefaults &defaults, Scheduler &scheduler,
                        double coalescingSeconds = standardCoalescingSeconds, Notify notify = {},
                        QObject *parent = nullptr);
    ~ConflictCopyNotices() override;

    void setNotify(Notify notify) { m_notify = std::move(notify); }

    // ConflictCopyNoticesLink.
    bool isEmpty() const override { return m_ids.isEmpty(); }
    QList<QUuid> ids() const override { return m_ids; }
    void keepIDs(const std::function<bool(const QUuid &)> &keep) override;
    void add(const QUuid &id) override;
    void removeAll() override;
    std::optional<ShowRequest> showRequest() const override { return m_showRequest; }
    void consumeShowRequest(const QUuid &ticket) override;

    // A click on a notice: what to show of its copies; several also become the show request
    // the library narrows itself to.
    ShowAction openFromNotification(const QList<QUuid> &ids,
                                    const std::function<bool(const QUuid &)> &exists);

    // The sentence that tells of `count` copies; a single copy's own title when it has one.
    static QString message(qsizetype count, const QString &title = QString());

private:
    void save();
    void deliverPendingNotice();

    UserDefaults &m_defaults;
    Scheduler &m_scheduler;
    double m_coalescingSeconds;
    Notify m_notify;
    QList<QUuid> m_ids;
    std::optional<ShowRequest> m_showRequest;
    QList<QUuid> m_pendingNoticeIDs;
    ScheduledWork m_pendingNotice;
};
