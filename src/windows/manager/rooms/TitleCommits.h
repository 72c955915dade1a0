#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class NoteStore;
class NoteWindowRegistry;
class Scheduler;
struct NoteWindowRoomContext;

// The titles typed into notes, on their way to the records. Typing is written 0.35 s after the
// last keystroke; every write keeps titles distinct (uniqueNoteTitle) except a restore on
// cancel. Main thread only.
class TitleCommits : public QObject
{
    Q_OBJECT

public:
    explicit TitleCommits(const NoteWindowRoomContext &context);

    static constexpr double titleCommitDelaySeconds = 0.35;
    void scheduleTitleCommit(const QUuid &noteID, const QString &title);
    void commitTitle(const QUuid &noteID);
    void restoreTitle(const QUuid &noteID, const QString &title);
    // In the order the notes were first typed into, so the numbering is reproducible.
    void flushPendingTitleCommits();
    bool hasPendingTitleCommit(const QUuid &noteID) const;
    // The title typed into the note and not written yet.
    std::optional<QString> pendingTitle(const QUuid &noteID) const;
    QString uniqueNoteTitle(const QString &proposed, const QUuid &noteID) const;

    struct PendingTitleCommit
    {
        QUuid noteID;
        QString title;
        QUuid token;
        ScheduledWork work;
    };
    std::optional<PendingTitleCommit> takePendingTitleCommit(const QUuid &noteID);
    void writeTitle(const QUuid &noteID, const QString &title);

private:
    void commitScheduledTitle(const QUuid &noteID, const QUuid &token);

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    QList<PendingTitleCommit> m_pendingTitleCommits; // first typed first
};
