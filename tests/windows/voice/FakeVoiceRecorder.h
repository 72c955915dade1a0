/*
 * Plays a voice recorder for one request at a time, with real files. A start keeps the request and
 * its callback and creates an empty file; the test calls answer to complete it. A stop then writes
 * recordedBytes and hands the file over, but gives nothing for another request or while the start
 * is unanswered.
 */
#pragma once

#include "TestSupport.h"
#include "platform/media/VoiceRecorder.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

// Records into real files of a folder: a start waits for the test's answer, a stop hands over
// a file of the bytes the test asked for.
class FakeVoiceRecorder final : public VoiceRecorder
{
public:
    explicit FakeVoiceRecorder(QString folder) : m_folder(std::move(folder)) {}

    void start(const QUuid &requestID, std::function<void(StartResult)> answer) override
    {
        current = requestID;
        pendingAnswer = std::move(answer);
        QDir().mkpath(m_folder);
        writeBytes(path(requestID), {});
    }
    std::optional<VoiceRecording> stop(const QUuid &requestID) override
    {
        if (current != requestID || pendingAnswer)
            return std::nullopt;
        current.reset();
        writeBytes(path(requestID), recordedBytes);
        // Empty recordedBytes act out a recording without audio: no file and no result.
        if (recordedBytes.isEmpty()) {
            QFile::remove(path(requestID));
            return std::nullopt;
        }
        return VoiceRecording{path(requestID), 2.0};
    }
    void cancel(const QUuid &requestID) override
    {
        // Counted before the check, so a cancel for a request that is no longer current shows up
        // too.
        ++cancels;
        if (current != requestID)
            return;
        current.reset();
        QFile::remove(path(requestID));
    }

    // The pending start's answer.
    void answer(StartResult result) { std::exchange(pendingAnswer, {})(result); }
    QString path(const QUuid &requestID) const
    {
        return QDir(m_folder).filePath(u"mirvo-voice-" + requestID.toString(QUuid::WithoutBraces) +
                                       u".m4a");
    }

    std::optional<QUuid> current;
    std::function<void(StartResult)> pendingAnswer;
    QByteArray recordedBytes = QByteArray(2048, 'a');
    int cancels = 0;

private:
    QString m_folder;
};
