/*
 * Decodes live audio on a worker thread and hands the texts back through queued calls. `append`
 * puts samples in a queue shared under `m_mutex` and posts `drain`, which feeds them to the
 * decoder on the worker and passes the results to `deliver`. The worker runs what it is posted in
 * order, so `prepare` has to come before the first `append`: `drain` throws samples away while
 * there is no decoder. `finish` closes the queue, decodes the rest and answers last.
 */
#include "platform/speech/pocketsphinx/PocketsphinxLiveSession.h"

#include "platform/speech/pocketsphinx/SpeechAudioConverter.h"
#include "platform/speech/pocketsphinx/SpeechDecoder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QThread>

namespace {

std::span<const qint16> samplesOf(const QByteArray &bytes)
{
    // Counts whole samples only: 5 bytes give 2 samples, and the odd byte is left out.
    return {reinterpret_cast<const qint16 *>(bytes.constData()), std::size_t(bytes.size() / 2)};
}

} // namespace

PocketsphinxLiveSession::PocketsphinxLiveSession(const SpeechAudioFormat &input,
                                                 SpeechTranscriptionService::TextHandler partial,
                                                 SpeechTranscriptionService::TextHandler final)
    : m_input(input), m_partial(std::move(partial)), m_final(std::move(final)),
      m_mainContext(std::make_unique<QObject>()), m_thread(new QThread),
      m_workerContext(std::make_unique<QObject>())
{
    // Stays null when the input already suits the decoder, and also when no converter can be made;
    // `append` then drops the buffers that would need one.
    if (m_input != SpeechAudioFormat::decoderFormat())
        m_converter = SpeechAudioConverter::create(m_input, SpeechAudioFormat::decoderFormat());
    m_thread->setObjectName(QStringLiteral("speech decoder"));
    // From here on, calls queued to this object run on the worker thread.
    m_workerContext->moveToThread(m_thread);
    m_thread->start();
}

PocketsphinxLiveSession::~PocketsphinxLiveSession()
{
    {
        // With the queue emptied, a `drain` under way stops after the buffer it is decoding, which
        // shortens the wait below.
        const QMutexLocker lock(&m_mutex);
        m_queue.clear();
        m_finished = true;
    }
    // The worker's calls use `this`, so the thread has to end before its context and the decoder
    // are destroyed.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_workerContext.reset();
    m_decoder.reset();
}

void PocketsphinxLiveSession::prepare(DecoderMaker makeDecoder, std::function<void(bool)> ready)
{
    // Answered outside the session's own context, so that the answer may let go of it.
    const QPointer<QObject> main = m_mainContext.get();
    QMetaObject::invokeMethod(
        m_workerContext.get(),
        [this, main, makeDecoder = std::move(makeDecoder), ready = std::move(ready)]() mutable {
            // Loading happens here, on the worker, so the caller of `prepare` is not held up by
            // it.
            m_decoder = makeDecoder();
            const bool made = m_decoder != nullptr;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [main, ready = std::move(ready), made] {
                    if (main)
                        ready(made);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void PocketsphinxLiveSession::append(const SpeechAudioBuffer &buffer)
{
    QByteArray samples;
    if (buffer.format == SpeechAudioFormat::decoderFormat())
        samples = buffer.data;
    else if (m_converter)
        samples = m_converter->convert(buffer);
    if (samples.isEmpty())
        return;
    const QMutexLocker lock(&m_mutex);
    if (m_finished)
        return;
    m_queue.push_back(std::move(samples));
    // The oldest samples go first: a 257th buffer pushes out the one at the front.
    while (m_queue.size() > queueLimit)
        m_queue.pop_front();
    // One posted `drain` serves all buffers queued before it ends. It clears the flag under the
    // same lock that showed it an empty queue, so no buffer can slip in between and be left
    // without a `drain`.
    if (!std::exchange(m_drainPosted, true))
        QMetaObject::invokeMethod(
            m_workerContext.get(), [this] { drain(); }, Qt::QueuedConnection);
}

// On the session's thread.
void PocketsphinxLiveSession::drain()
{
    std::vector<std::pair<QString, bool>> results;
    for (;;) {
        QByteArray samples;
        {
            // Held only while one buffer is taken, so `append` need not wait for the decoding.
            const QMutexLocker lock(&m_mutex);
            if (m_queue.empty()) {
                m_drainPosted = false;
                break;
            }
            samples = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (!m_decoder)
            continue;
        for (SpeechDecoder::Result &result : m_decoder->process(samplesOf(samples)))
            results.emplace_back(std::move(result.text), result.isFinal);
    }
    if (!results.empty())
        deliver(std::move(results));
}

void PocketsphinxLiveSession::deliver(std::vector<std::pair<QString, bool>> results)
{
    QMetaObject::invokeMethod(
        m_mainContext.get(),
        [this, results = std::move(results)] {
            for (const auto &[text, isFinal] : results) {
                if (isFinal && m_final)
                    m_final(text);
                else if (!isFinal && m_partial)
                    m_partial(text);
            }
        },
        Qt::QueuedConnection);
}

void PocketsphinxLiveSession::finish(std::function<void()> done)
{
    {
        const QMutexLocker lock(&m_mutex);
        // Later buffers are refused, while those already queued are still decoded by the `drain`
        // below.
        m_finished = true;
    }
    QMetaObject::invokeMethod(
        m_workerContext.get(),
        [this, done = std::move(done)]() mutable {
            // The queue has to be empty before the decoder ends its phrase, or the last words
            // would be missing from the text.
            drain();
            if (m_decoder)
                if (std::optional<QString> text = m_decoder->finish())
                    deliver({{std::move(*text), true}});
            // After the last text, outside the session's context: `done` may let go of it.
            QMetaObject::invokeMethod(
                m_mainContext.get(),
                [done = std::move(done)]() mutable {
                    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(done),
                                              Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
