/*
 * Keeps an ordered list of unseen note ids in step with the user defaults and gathers new ones
 * into a delayed callback. add restarts the timer, and when it fires, deliverPendingNotice passes
 * on the ids that are still listed. Changes to the list are saved before observers hear of them. A
 * click can also set a show request, which lives only in memory until it is consumed by its
 * ticket.
 */
#include "store/cloud/ConflictCopyNotices.h"

#include "model/values/Identifier.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>

ConflictCopyNotices::ConflictCopyNotices(UserDefaults &defaults, Scheduler &scheduler,
                                         double coalescingSeconds, Notify notify, QObject *parent)
    : QObject(parent),
      m_defaults(defaults),
      m_scheduler(scheduler),
      m_coalescingSeconds(coalescingSeconds),
      m_notify(std::move(notify))
{
    // Unreadable and repeated entries are dropped. Restored ids do not join the pending ones, so
    // they cause no new notice after a launch.
    for (const QString &text : m_defaults.value<QStringList>(defaultsKey).value_or(QStringList()))
        if (const std::optional<QUuid> id = Identifier::parse(text); id && !m_ids.contains(*id))
            m_ids.append(*id);
}

ConflictCopyNotices::~ConflictCopyNotices()
{
    // The scheduled callback captures `this`, so it must not outlive the object.
    m_pendingNotice.cancel();
}

void ConflictCopyNotices::save()
{
    // An empty list removes the key, which the constructor reads back as no ids.
    if (m_ids.isEmpty()) {
        m_defaults.remove(defaultsKey);
        return;
    }
    QStringList texts;
    for (const QUuid &id : std::as_const(m_ids))
        texts.append(Identifier::text(id));
    m_defaults.setValue<QStringList>(defaultsKey, texts);
}

void ConflictCopyNotices::add(const QUuid &id)
{
    // A repeated id returns before the timer is touched, so it does not postpone the notice.
    if (m_ids.contains(id))
        return;
    m_ids.append(id);
    save();
    m_pendingNoticeIDs.append(id);
    // Each new id restarts the wait: at 3 seconds, ids added at 0, 2 and 4 are told together at 7.
    m_pendingNotice.cancel();
    m_pendingNotice = m_scheduler.schedule(Clock::seconds(m_coalescingSeconds), this,
                                           [this] { deliverPendingNotice(); });
    notifyObservers();
}

void ConflictCopyNotices::deliverPendingNotice()
{
    m_pendingNotice = {};
    QList<QUuid> kept;
    for (const QUuid &id : std::as_const(m_pendingNoticeIDs))
        if (m_ids.contains(id))
            kept.append(id);
    // Cleared before the callback runs, so an id added from within it starts a new batch.
    m_pendingNoticeIDs.clear();
    if (!kept.isEmpty() && m_notify)
        m_notify(kept);
}

void ConflictCopyNotices::keepIDs(const std::function<bool(const QUuid &)> &keep)
{
    QList<QUuid> kept;
    for (const QUuid &id : std::as_const(m_ids))
        if (keep(id))
            kept.append(id);
    // `kept` is a filtered copy, so equal sizes mean nothing was dropped and neither a save nor a
    // notification is due.
    if (kept.size() == m_ids.size())
        return;
    m_ids = std::move(kept);
    save();
    notifyObservers();
}

void ConflictCopyNotices::removeAll()
{
    if (m_ids.isEmpty())
        return;
    m_ids.clear();
    save();
    notifyObservers();
}

void ConflictCopyNotices::consumeShowRequest(const QUuid &ticket)
{
    // A late call with an old ticket cannot clear a newer request.
    if (!m_showRequest || m_showRequest->ticket != ticket)
        return;
    m_showRequest.reset();
    notifyObservers();
}

ConflictCopyNoticesLink::ShowAction
ConflictCopyNotices::openFromNotification(const QList<QUuid> &ids,
                                          const std::function<bool(const QUuid &)> &exists)
{
    const ShowAction action = actionForIDs(ids, exists);
    if (action.kind == ShowAction::Kind::filterLibrary) {
        // The fresh ticket sets apart two clicks that ask for the same notes.
        m_showRequest = ShowRequest{action.noteIDs, QUuid::createUuid()};
        notifyObservers();
    }
    return action;
}

QString ConflictCopyNotices::message(qsizetype count, const QString &title)
{
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("ConflictCopyNotices", text);
    };
    // Zero also takes the plural sentence, and `title` is ignored unless the count is 1.
    if (count != 1)
        return tr("Mirvo kept both versions of %1 notes because they changed on two devices. "
                  "Nothing was lost.")
            .arg(count);
    if (!title.isEmpty())
        return tr("Mirvo kept both versions of “%1” because it changed on two devices. Nothing "
                  "was lost.")
            .arg(title);
    return tr("Mirvo kept both versions of a note because it changed on two devices. Nothing was "
              "lost.");
}
