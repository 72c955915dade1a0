#pragma once

#include "platform/speech/SpeechTranscriptionService.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <deque>
#include <functional>
#include <memory>

class QThread;
class SpeechAudioConverter;
class SpeechDecoder;

// A live session over a SpeechDecoder on a thread of its own. `append` converts on the caller's
// thread and queues the samples, keeping the newest 256 buffers when the decoder falls behind;
// the decoder's guesses and final texts come back to the handlers queued on the main thread,
// in order.
class PocketsphinxLiveSession final : public SpeechTranscriptionService::LiveSession
{
public:
    static constexpr std::size_t queueLimit = 256;

    using DecoderMaker = std::function<std::unique_ptr<SpeechDecoder>()>;

    PocketsphinxLiveSession(const SpeechAudioFormat &input,
                            SpeechTranscriptionService::TextHandler partial,
                            SpeechTranscriptionService::TextHandler final);
    ~PocketsphinxLiveSession() override;

    // Makes the decoder on the session's thread; `ready` answers on the main thread whether it
    // could.
    void prepare(DecoderMaker makeDecoder, std::function<void(bool)> ready);

    void append(const SpeechAudioBuffer &buffer) override;
    void finish(std::function<void()> done) override;

private:
    void drain();
    void deliver(std::vector<std::pair<QString, bool>> results);

    SpeechAudioFormat m_input;
    SpeechTranscriptionService::TextHandler m_partial;
    SpeechTranscriptionService::TextHandler m_final;
    std::unique_ptr<SpeechAudioConverter> m_converter;
    // Lives on the main thread: what it is sent is dropped once the session is gone.
    std::unique_ptr<QObject> m_mainContext;
    QThread *m_thread;
    std::unique_ptr<QObject> m_workerContext;
    // The decoder is used on the session's thread only.
    std::unique_ptr<SpeechDecoder> m_decoder;
    QMutex m_mutex;
    std::deque<QByteArray> m_queue;
    bool m_drainPosted = false;
    bool m_finished = false;
};
