/*
 * Resamples audio and changes its sample type and channel count through one libswresample context.
 * `create` sets the context up for a fixed pair of formats, and `convert` then runs each buffer
 * through it, with an output sized by `outputCapacity`. The context carries filter state from one
 * buffer to the next, so buffers have to be converted in the order they were recorded.
 */
#include "platform/speech/pocketsphinx/SpeechAudioConverter.h"

#include <cmath>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {

// Gives the packed formats, whose channels are interleaved in a single plane; that is why
// `convert` passes one pointer each way.
AVSampleFormat sampleFormat(SpeechAudioFormat::Sample sample)
{
    switch (sample) {
    case SpeechAudioFormat::Sample::uint8:
        return AV_SAMPLE_FMT_U8;
    case SpeechAudioFormat::Sample::int16:
        return AV_SAMPLE_FMT_S16;
    case SpeechAudioFormat::Sample::int32:
        return AV_SAMPLE_FMT_S32;
    case SpeechAudioFormat::Sample::float32:
        return AV_SAMPLE_FMT_FLT;
    }
    return AV_SAMPLE_FMT_NONE;
}

} // namespace

std::unique_ptr<SpeechAudioConverter> SpeechAudioConverter::create(const SpeechAudioFormat &from,
                                                                   const SpeechAudioFormat &to)
{
    if (!from.isUsable() || !to.isUsable())
        return nullptr;
    AVChannelLayout fromLayout;
    AVChannelLayout toLayout;
    av_channel_layout_default(&fromLayout, from.channels);
    av_channel_layout_default(&toLayout, to.channels);
    SwrContext *context = nullptr;
    const int made =
        swr_alloc_set_opts2(&context, &toLayout, sampleFormat(to.sample), to.sampleRate,
                            &fromLayout, sampleFormat(from.sample), from.sampleRate, 0, nullptr);
    // The context has copies of the layouts, so these are released whether or not it was made.
    av_channel_layout_uninit(&fromLayout);
    av_channel_layout_uninit(&toLayout);
    if (made < 0 || !context || swr_init(context) < 0) {
        swr_free(&context);
        return nullptr;
    }
    return std::unique_ptr<SpeechAudioConverter>(new SpeechAudioConverter(context, from, to));
}

SpeechAudioConverter::SpeechAudioConverter(SwrContext *context, SpeechAudioFormat from,
                                           SpeechAudioFormat to)
    : m_context(context), m_from(from), m_to(to)
{}

SpeechAudioConverter::~SpeechAudioConverter()
{
    swr_free(&m_context);
}

std::optional<quint32> SpeechAudioConverter::outputCapacity(qint64 frames, double fromRate,
                                                            double toRate)
{
    // For example, 4,096 frames from 32,000 Hz to 16,000 Hz get 2,048 + 1,024 = 3,072 frames of
    // room.
    const double capacity = double(frames) * (toRate / fromRate) + 1024;
    // Checked before the cast, which is undefined for values out of range. A source rate of zero
    // gives an infinity or no number at all and is refused here.
    if (!std::isfinite(capacity) || capacity <= -1 || capacity >= 4'294'967'296.0)
        return std::nullopt;
    return quint32(capacity);
}

QByteArray SpeechAudioConverter::convert(const SpeechAudioBuffer &buffer)
{
    const qint64 frames = buffer.frames();
    const std::optional<quint32> capacity =
        outputCapacity(frames, buffer.format.sampleRate, m_to.sampleRate);
    // The context was set up for `m_from` alone and would misread samples of another format; it
    // also takes its frame count as an int.
    if (!capacity || buffer.format != m_from || frames > INT_MAX)
        return {};
    QByteArray output(qsizetype(*capacity) * m_to.bytesPerFrame(), Qt::Uninitialized);
    auto *out = reinterpret_cast<uint8_t *>(output.data());
    const auto *in = reinterpret_cast<const uint8_t *>(buffer.data.constData());
    // The input goes in once; what the filter keeps back comes out with the next buffer.
    const int written = swr_convert(m_context, &out, int(*capacity), &in, int(frames));
    if (written <= 0)
        return {};
    // Cuts off the unused room: 2,000 frames of 16-bit mono leave 4,000 bytes.
    output.truncate(qsizetype(written) * m_to.bytesPerFrame());
    return output;
}
