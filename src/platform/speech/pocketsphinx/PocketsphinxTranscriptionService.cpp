/*
 * Picks the speech model for the locale and runs pocketsphinx either on a live session or over a
 * file of raw samples. `startLiveSession` builds a session, has it load the decoder on its own
 * thread and hands it out once that worked. `transcribeSamples` starts a thread for each file,
 * gathers the final phrases there and sends them back joined. Failures take the same queued route
 * as results, so an answer does not arrive before the call that asked for it has returned.
 */
#include "platform/speech/pocketsphinx/PocketsphinxTranscriptionService.h"

#include "platform/speech/SpeechModels.h"
#include "platform/speech/pocketsphinx/PocketsphinxDecoder.h"
#include "platform/speech/pocketsphinx/PocketsphinxLiveSession.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QThread>

namespace {

// Samples read from a file at a time: a quarter of a second.
constexpr qint64 fileChunkBytes = 8'000;

} // namespace

PocketsphinxTranscriptionService::PocketsphinxTranscriptionService(QString modelDirectory,
                                                                   QLocale locale)
    : m_modelDirectory(std::move(modelDirectory)), m_locale(std::move(locale)),
      m_context(std::make_unique<QObject>())
{}

PocketsphinxTranscriptionService::~PocketsphinxTranscriptionService() = default;

QString PocketsphinxTranscriptionService::joinPhrases(const QStringList &phrases)
{
    // Phrases that are blank after trimming are left out, so they add no second space: " one ", ""
    // and "two " become "one two".
    QStringList kept;
    for (const QString &phrase : phrases)
        if (const QString trimmed = phrase.trimmed(); !trimmed.isEmpty())
            kept.append(trimmed);
    return kept.join(u' ');
}

void PocketsphinxTranscriptionService::startLiveSession(const SpeechAudioFormat &input,
                                                        TextHandler partial, TextHandler final,
                                                        LiveAnswer answer)
{
    const auto model = SpeechModels::modelFor(m_locale, m_modelDirectory);
    // A missing model is reported with its own error, even if the format is unusable too.
    if (!model || !input.isUsable()) {
        const TranscriptionError error =
            model ? TranscriptionError::audioReadFailed : model.error();
        QMetaObject::invokeMethod(
            m_context.get(),
            [answer = std::move(answer), error] { answer(std::unexpected(error)); },
            Qt::QueuedConnection);
        return;
    }
    auto session =
        std::make_unique<PocketsphinxLiveSession>(input, std::move(partial), std::move(final));
    // Taken before the move, since `session` is empty afterwards.
    PocketsphinxLiveSession *preparing = session.get();
    // std::function needs a callable that can be copied, which a captured unique_ptr would
    // prevent. The shared holder also keeps the session alive while its decoder loads; on failure
    // the session goes when the callback does.
    auto held = std::make_shared<std::unique_ptr<PocketsphinxLiveSession>>(std::move(session));
    preparing->prepare([model = *model] { return PocketsphinxDecoder::create(model); },
                       [held, answer = std::move(answer)](bool made) {
                           if (made)
                               answer(std::unique_ptr<LiveSession>(std::move(*held)));
                           else
                               answer(std::unexpected(TranscriptionError::analyzerFailed));
                       });
}

void PocketsphinxTranscriptionService::transcribeSamples(const QString &rawPath, FileAnswer answer)
{
    const auto model = SpeechModels::modelFor(m_locale, m_modelDirectory);
    // The guard is read on the main thread only.
    const QPointer<QObject> context = m_context.get();
    // Carries an answer from either thread to the main one, where it is dropped if the service is
    // gone by then.
    const auto reply = [context](FileAnswer answer,
                                 std::expected<QString, TranscriptionError> result) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context, answer = std::move(answer), result = std::move(result)] {
                if (context)
                    answer(result);
            },
            Qt::QueuedConnection);
    };
    if (!model) {
        reply(std::move(answer), std::unexpected(model.error()));
        return;
    }
    // The thread gets copies of all it needs and no pointer to the service, which may therefore be
    // destroyed while a file is still being decoded.
    QThread *thread =
        QThread::create([model = *model, rawPath, reply, answer = std::move(answer)]() mutable {
            QFile file(rawPath);
            if (!file.open(QIODevice::ReadOnly)) {
                reply(std::move(answer), std::unexpected(TranscriptionError::audioReadFailed));
                return;
            }
            const std::unique_ptr<PocketsphinxDecoder> decoder = PocketsphinxDecoder::create(model);
            if (!decoder) {
                reply(std::move(answer), std::unexpected(TranscriptionError::analyzerFailed));
                return;
            }
            QStringList phrases;
            // The end of the file and a failed read both give an empty chunk and end the loop. A
            // file of 20,000 bytes comes as 8,000, 8,000 and 4,000 bytes.
            for (QByteArray chunk = file.read(fileChunkBytes); !chunk.isEmpty();
                 chunk = file.read(fileChunkBytes)) {
                const std::span samples(reinterpret_cast<const qint16 *>(chunk.constData()),
                                        std::size_t(chunk.size() / 2));
                // Guesses are passed over, as a later result replaces them.
                for (const SpeechDecoder::Result &result : decoder->process(samples))
                    if (result.isFinal)
                        phrases.append(result.text);
            }
            // A recording may stop in the middle of speech, with no silence to close its last
            // phrase.
            if (std::optional<QString> last = decoder->finish())
                phrases.append(*last);
            reply(std::move(answer), joinPhrases(phrases));
        });
    thread->setObjectName(QStringLiteral("speech file"));
    // Nothing waits for the thread or keeps a pointer to it, so it deletes itself when it has run.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::LowPriority);
}
