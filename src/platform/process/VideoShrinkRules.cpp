/*
 * Works out the limits, rates and acceptance tests of a shrink as plain calculations, with no
 * state beyond a constant ladder. A length that is not finite and positive gets fixed fallback
 * values, so it is never divided by. The rates only aim at a size; the two acceptance tests judge
 * what came out.
 */
#include "platform/process/VideoShrinkRules.h"

#include <cmath>

namespace VideoShrinkRules {

namespace {

constexpr double longestTimedSource = 43200;
constexpr int shortestAttempt = 120;
constexpr int longestAttempt = 1800;
// The container and the rate control's overshoot take a share of the target.
constexpr double shrinkPayloadShare = 0.9;
constexpr qint64 unknownLengthVideoRate = 1'000'000;
constexpr qint64 lowestVideoRate = 50'000;
constexpr qint64 lowestAudioRate = 32'000;
constexpr qint64 highestAudioRate = 128'000;
constexpr double rungRateStep = 0.75;

} // namespace

const QList<Rung> &ladder()
{
    static const QList<Rung> rungs{
        {QStringLiteral("1280x720"), {1280, 720}}, {QStringLiteral("960x540"), {960, 540}},
        {QStringLiteral("640x480"), {640, 480}},   {QStringLiteral("640x360"), {640, 360}},
        {QStringLiteral("480x270"), {480, 270}},
    };
    return rungs;
}

int attemptTimeoutSeconds(double durationSeconds)
{
    if (!std::isfinite(durationSeconds) || durationSeconds <= 0 ||
        durationSeconds > longestTimedSource)
        return shortestAttempt;
    // 600 s gives 300, 100 s gives 50 raised to 120, and two hours give 3600 cut to 1800.
    return std::clamp(int(std::ceil(durationSeconds * 0.5)), shortestAttempt, longestAttempt);
}

int attemptLimitSeconds(double secondsLeft, int attemptTimeout)
{
    // NaN would fail the comparison below and reach the conversion to int.
    if (std::isnan(secondsLeft))
        return 1;
    // Whole seconds first: 1.2 s left still gets two.
    const double whole = std::ceil(secondsLeft);
    if (whole < 2)
        return 1;
    return int(std::min(whole, double(attemptTimeout)));
}

BitRates bitRates(qint64 targetBytes, double durationSeconds, bool hasAudio, int rung)
{
    const double step = std::pow(rungRateStep, std::max(rung, 0));
    if (!std::isfinite(durationSeconds) || durationSeconds <= 0) {
        return {qint64(std::max(double(lowestVideoRate), unknownLengthVideoRate * step)),
                hasAudio ? highestAudioRate : 0};
    }
    // In bits per second: 10,000,000 bytes over 100 s give 720,000. With sound, 90,000 go to audio
    // and 630,000 to video on rung 0, or 472,500 on rung 1.
    const double total =
        std::max(0.0, double(targetBytes)) * 8 * shrinkPayloadShare / durationSeconds;
    const qint64 audio =
        hasAudio ? std::clamp(qint64(total / 8), lowestAudioRate, highestAudioRate) : 0;
    const double video = std::max(double(lowestVideoRate), (total - double(audio)) * step);
    // The cap keeps the conversion in range when a tiny length makes the rate huge.
    return {qint64(std::min(video, 1e12)), audio};
}

bool isAcceptableSize(qint64 bytes, const Limits &limits)
{
    return bytes > smallestOutputBytes && bytes <= limits.maxBytes && bytes < limits.sourceBytes;
}

bool isAcceptableLength(std::optional<double> outputSeconds, const Limits &limits)
{
    if (!limits.sourceSeconds)
        return true;
    if (!outputSeconds || !std::isfinite(*outputSeconds))
        return false;
    const double source = *limits.sourceSeconds;
    // A 20 s source may lose 0.5 s, a 200 s one 2 s.
    return *outputSeconds >= source - std::max(0.5, source * 0.01);
}

} // namespace VideoShrinkRules
