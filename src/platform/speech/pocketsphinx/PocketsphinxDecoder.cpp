/*
 * Keeps a pocketsphinx utterance open between calls, so that samples can be fed as they come.
 * `process` adds them to it and reports a changed guess while speech lasts; once speech stops,
 * `endPhrase` closes the utterance, takes its text and opens the next. `m_inSpeech` remembers from
 * call to call that a phrase has begun, and `m_lastGuess` what was last reported for it.
 */
#include "platform/speech/pocketsphinx/PocketsphinxDecoder.h"

#include "platform/speech/SpeechModels.h"

#include <pocketsphinx.h>

std::unique_ptr<PocketsphinxDecoder> PocketsphinxDecoder::create(const SpeechModel &model)
{
    // Named locals, because the pointers handed to cmd_ln_init must stay valid during the call.
    const QByteArray acoustic = model.acousticModel.toLocal8Bit();
    const QByteArray language = model.languageModel.toLocal8Bit();
    const QByteArray dictionary = model.dictionary.toLocal8Bit();
    // The decoder writes pages of progress to standard error unless told otherwise.
    cmd_ln_t *config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", acoustic.constData(), "-lm",
                                   language.constData(), "-dict", dictionary.constData(), "-logfn",
                                   "/dev/null", nullptr);
    if (!config)
        return nullptr;
    ps_decoder_t *decoder = ps_init(config);
    // ps_init holds a reference of its own, so this one goes whether it succeeded or not.
    cmd_ln_free_r(config);
    if (!decoder || ps_start_utt(decoder) < 0) {
        if (decoder)
            ps_free(decoder);
        return nullptr;
    }
    return std::unique_ptr<PocketsphinxDecoder>(new PocketsphinxDecoder(decoder));
}

PocketsphinxDecoder::PocketsphinxDecoder(ps_decoder_s *decoder) : m_decoder(decoder) {}

PocketsphinxDecoder::~PocketsphinxDecoder()
{
    ps_free(m_decoder);
}

QString PocketsphinxDecoder::hypothesis() const
{
    const char *text = ps_get_hyp(m_decoder, nullptr);
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

std::optional<QString> PocketsphinxDecoder::endPhrase()
{
    ps_end_utt(m_decoder);
    // Read between the two calls: ending the utterance settles the text, and starting the next one
    // discards it.
    const QString text = hypothesis();
    ps_start_utt(m_decoder);
    m_inSpeech = false;
    m_lastGuess.clear();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::vector<SpeechDecoder::Result> PocketsphinxDecoder::process(std::span<const qint16> samples)
{
    std::vector<Result> results;
    if (samples.empty())
        return results;
    ps_process_raw(m_decoder, samples.data(), samples.size(), FALSE, FALSE);
    const bool inSpeech = ps_get_in_speech(m_decoder);
    if (inSpeech) {
        m_inSpeech = true;
        if (QString guess = hypothesis(); !guess.isEmpty() && guess != m_lastGuess) {
            m_lastGuess = guess;
            results.push_back({std::move(guess), false});
        }
    } else if (m_inSpeech) {
        // Silence before any speech does not get here, and a phrase without words gives no result.
        if (std::optional<QString> text = endPhrase())
            results.push_back({std::move(*text), true});
    }
    return results;
}

std::optional<QString> PocketsphinxDecoder::finish()
{
    return endPhrase();
}
