/*
 * Chains two asynchronous steps: the media tool decodes the recording into a scratch file, then
 * the speech service turns that file into text. A Pending entry in m_pending owns the file name
 * and the decoding job for as long as either step needs them. Whatever is still listed at
 * destruction is cleaned up there.
 */
#include "platform/speech/SpeechFileTranscription.h"

#include "platform/media/MediaTool.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryFile>

struct SpeechFileTranscription::Pending
{
    QString scratch;
    std::unique_ptr<MediaToolJob> job;
};

SpeechFileTranscription::SpeechFileTranscription(
    std::unique_ptr<SpeechTranscriptionService> service, std::unique_ptr<MediaTool> tool,
    QObject *parent)
    : QObject(parent), m_service(std::move(service)), m_tool(std::move(tool))
{}

SpeechFileTranscription::~SpeechFileTranscription()
{
    for (const std::shared_ptr<Pending> &pending : m_pending) {
        // The job is dropped before the file it was given to write is removed.
        pending->job.reset();
        QFile::remove(pending->scratch);
    }
}

void SpeechFileTranscription::transcribeFile(const QString &path,
                                             SpeechTranscriptionService::FileAnswer answer)
{
    using TranscriptionError = SpeechTranscriptionService::TranscriptionError;
    // Made private (0600) and kept until the service has read it.
    QTemporaryFile scratchFile(QDir::tempPath() + QStringLiteral("/mirvo-speech-XXXXXX.raw"));
    if (!scratchFile.open()) {
        // Queued, so that even this early failure does not answer within the call.
        QMetaObject::invokeMethod(
            this, [answer] { answer(std::unexpected(TranscriptionError::audioReadFailed)); },
            Qt::QueuedConnection);
        return;
    }
    // Otherwise the local QTemporaryFile would delete the file when this function returns.
    scratchFile.setAutoRemove(false);
    auto pending = std::make_shared<Pending>();
    pending->scratch = scratchFile.fileName();
    scratchFile.close();
    m_pending.push_back(pending);
    // The callback may be stored in the job that Pending owns; a strong pointer there would form a
    // cycle. Once the destructor has emptied m_pending, the lock fails and nothing is answered.
    const std::weak_ptr<Pending> weak = pending;
    pending->job = m_tool->decodeSpeechSamples(
        path, pending->scratch,
        [this, weak, answer = std::move(answer)](std::expected<void, MediaToolError> decoded) {
            const std::shared_ptr<Pending> done = weak.lock();
            if (!done)
                return;
            // Not inside its own answer: the job goes on a later turn. The scratch file stays
            // listed until the service has read it, so that it goes with this object too.
            const auto forget = [this, done] {
                QFile::remove(done->scratch);
                std::erase(m_pending, done);
            };
            QMetaObject::invokeMethod(
                this, [done] { done->job.reset(); }, Qt::QueuedConnection);
            if (!decoded) {
                // Queued after the job's reset, so the job goes first and the file second. If the
                // answer destroys this object, both calls are dropped and the destructor does the
                // cleaning.
                QMetaObject::invokeMethod(this, forget, Qt::QueuedConnection);
                answer(std::unexpected(TranscriptionError::audioReadFailed));
                return;
            }
            m_service->transcribeSamples(done->scratch, [forget, answer](auto text) {
                // Before the answer, because forget uses this object and the answer may destroy
                // it.
                forget();
                answer(std::move(text));
            });
        });
}
