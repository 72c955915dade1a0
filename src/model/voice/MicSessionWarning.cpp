/*
 * Decides whether a note shows a warning about its microphone session and words the countdown.
 * `snapshot` picks the session and its end, and `text` turns that end and the current time into
 * the message through `formatRemaining`. The time is passed in throughout, so nothing here reads a
 * clock or keeps state.
 */
#include "model/voice/MicSessionWarning.h"

#include <QtCore/QCoreApplication>
#include <cmath>

namespace MicSessionWarning {

std::optional<Snapshot> snapshot(const QUuid &noteID, const Sessions &sessions, Date now)
{
    // There is no lower bound: an end that has already passed still gives a snapshot, whose
    // countdown reads "0:00".
    if (sessions.recordingNoteID == noteID && sessions.recordingEndsAt &&
        sessions.recordingEndsAt->secondsSinceReference() - now.secondsSinceReference() <=
            recordingWindowSeconds)
        return Snapshot{Kind::recording, *sessions.recordingEndsAt};
    if (sessions.dictationNoteID == noteID && sessions.isDictating && sessions.dictationEndsAt &&
        sessions.dictationEndsAt->secondsSinceReference() - now.secondsSinceReference() <=
            dictationWindowSeconds)
        return Snapshot{Kind::dictation, *sessions.dictationEndsAt};
    return std::nullopt;
}

bool hasLiveSession(const QUuid &noteID, const Sessions &sessions)
{
    // A recording counts only once its end is known, a dictation even without one.
    return (sessions.recordingNoteID == noteID && sessions.recordingEndsAt) ||
           (sessions.dictationNoteID == noteID && sessions.isDictating);
}

QString formatRemaining(double seconds)
{
    // std::round takes halves away from zero.
    const qint64 whole = qint64(std::round(std::max(0.0, seconds)));
    // Evaluated from left to right: 3725 seconds leave 125 after the hours, so 2 minutes, with 5
    // seconds over, shown as "1:02:05".
    const qint64 minutes = whole % 3600 / 60;
    const qint64 rest = whole % 60;
    // Tested after rounding, so 3599.5 seconds show as "1:00:00" and not as "60:00".
    if (whole < 3600)
        return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QChar(u'0'));
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg(minutes, 2, 10, QChar(u'0'))
        .arg(rest, 2, 10, QChar(u'0'));
}

QString text(const Snapshot &snapshot, Date now)
{
    const QString left =
        formatRemaining(snapshot.endsAt.secondsSinceReference() - now.secondsSinceReference());
    return snapshot.kind == Kind::recording
               ? QCoreApplication::translate("MicSessionWarning", "Recording stops in %1").arg(left)
               : QCoreApplication::translate("MicSessionWarning", "Dictation stops in %1")
                     .arg(left);
}

} // namespace MicSessionWarning
