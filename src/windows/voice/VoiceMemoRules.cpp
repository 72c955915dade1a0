/*
 * Checks a recording's size against the fixed limits and builds the memo's name and the refusal
 * texts, keeping no state.
 */
#include "windows/voice/VoiceMemoRules.h"

#include "model/values/MegabytesText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>

namespace VoiceMemoRules {

std::optional<Refusal> refusal(qint64 size, qint64 noteTotal)
{
    // The first reason that matches wins: an empty recording is reported as empty even in a full
    // note.
    if (size <= 0)
        return Refusal::empty;
    if (size > largestRecordingBytes)
        return Refusal::tooLarge;
    // Comparing with the room left avoids a sum that could overflow. With 590,000,000 bytes in the
    // note, 10,000,000 more fit and 10,000,001 are refused.
    if (noteTotal > noteAttachmentLimitBytes || size > noteAttachmentLimitBytes - noteTotal)
        return Refusal::noteLimit;
    return std::nullopt;
}

QString memoName(const QDateTime &savedAt)
{
    // A format string formats in the C locale.
    return QStringLiteral("Voice Memo %1.m4a")
        .arg(savedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")));
}

QString tooLargeMessage(const QString &memoName, qint64 size)
{
    return QCoreApplication::translate("VoiceMemos", "%1 is %2. Max attachment size is %3.")
        .arg(memoName, megabytesText(size), megabytesText(largestRecordingBytes));
}

QString noteLimitMessage(const QString &memoName, qint64 size, qint64 noteTotal)
{
    // A single arg() call fills all places in one pass, so a "%2" inside the memo's name stays
    // plain text.
    return QCoreApplication::translate(
               "VoiceMemos",
               "Adding %1 (%2) would push this note past the %3 %4. This note has %5 %6")
        .arg(memoName, megabytesText(size), megabytesText(noteAttachmentLimitBytes),
             QCoreApplication::translate("VoiceMemos", "attachment limit"),
             megabytesText(noteTotal),
             QCoreApplication::translate("VoiceMemos", "of attachments. Remove one to make room."));
}

} // namespace VoiceMemoRules
