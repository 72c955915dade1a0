#pragma once

#include "platform/speech/pocketsphinx/SpeechDecoder.h"

#include <memory>

struct SpeechModel;
struct ps_decoder_s;

// SpeechDecoder over a pocketsphinx decoder. A phrase ends where the decoder's voice detection
// hears speech give way to silence; while speech goes on, each changed hypothesis is a guess.
class PocketsphinxDecoder final : public SpeechDecoder
{
public:
    // None when the decoder cannot load the model.
    static std::unique_ptr<PocketsphinxDecoder> create(const SpeechModel &model);
    ~PocketsphinxDecoder() override;

    std::vector<Result> process(std::span<const qint16> samples) override;
    std::optional<QString> finish() override;

private:
    explicit PocketsphinxDecoder(ps_decoder_s *decoder);
    QString hypothesis() const;
    std::optional<QString> endPhrase();

    ps_decoder_s *m_decoder;
    bool m_inSpeech = false;
    QString m_lastGuess;
};
