/*
 * Holds what the links can do without knowing the part behind them: a report that errs towards
 * keeping attachments, the choice of what showing copies opens, and the list of observers.
 * Observers are held by key, and a class derived from ConflictCopyNoticesLink has to call
 * notifyObservers itself after a change.
 */
#include "store/StoreLinks.h"

#include <QtCore/QDir>

RecentlyDeletedLink::AttachmentReport
UnreadableRecentlyDeleted::attachmentReferenceReport(const QString &dataFolder) const
{
    const QDir folder(dataFolder + QStringLiteral("/RecentlyDeleted"));
    const bool holdsEntries =
        folder.exists() && !folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                .isEmpty();
    return {{}, holdsEntries};
}

ConflictCopyNoticesLink::ShowAction
ConflictCopyNoticesLink::actionForIDs(const QList<QUuid> &ids,
                                      const std::function<bool(const QUuid &)> &exists)
{
    ShowAction action;
    for (const QUuid &id : ids) {
        if (exists(id))
            action.noteIDs.append(id);
    }
    if (action.noteIDs.size() == 1)
        action.kind = ShowAction::Kind::openNote;
    else if (action.noteIDs.size() > 1)
        action.kind = ShowAction::Kind::filterLibrary;
    return action;
}

void ConflictCopyNoticesLink::remove(const QUuid &id)
{
    keepIDs([&id](const QUuid &listed) { return listed != id; });
}

int ConflictCopyNoticesLink::addObserver(std::function<void()> observer)
{
    const int key = m_nextObserverKey++;
    m_observers.insert(key, std::move(observer));
    return key;
}

void ConflictCopyNoticesLink::removeObserver(int key)
{
    m_observers.remove(key);
}

void ConflictCopyNoticesLink::notifyObservers() const
{
    // An observer may remove itself or another while it is told.
    const QMap<int, std::function<void()>> observers = m_observers;
    // The loop runs over the copy, and the lookup in the live map skips an observer that was
    // removed earlier in this pass. One added during the pass is first told at the next.
    for (auto observer = observers.begin(); observer != observers.end(); ++observer) {
        if (m_observers.contains(observer.key()))
            observer.value()();
    }
}
