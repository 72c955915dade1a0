#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// The numbers of a video shrink: the ladder of sizes it tries from the best down, the time
// each attempt may take, the bit rates it asks for and what output it accepts.
namespace VideoShrinkRules {

// One step of the ladder: the picture fits this box, either way up.
struct Rung
{
    QString name;
    Size box;
};
const QList<Rung> &ladder();

// Until the source's length is known the shrink may take this long.
inline constexpr double lengthDeadlineSeconds = 240;
inline constexpr qint64 smallestSourceBytes = 1000;
inline constexpr qint64 smallestOutputBytes = 1000;

// ceil(duration / 2) held to 120 ... 1800 seconds; 120 for a length that is not a number above
// zero and at most 12 hours. The whole shrink may take twice as long from the moment the
// length is known.
int attemptTimeoutSeconds(double durationSeconds);
// The time an attempt gets with `secondsLeft` of the budget: the seconds left rounded up, 1
// when that is under 2, at most the attempt limit.
int attemptLimitSeconds(double secondsLeft, int attemptTimeout);

struct BitRates
{
    qint64 video = 0;
    // 0 when the source has no sound.
    qint64 audio = 0;

    bool operator==(const BitRates &) const = default;
};
// Rates that make a file of `targetBytes` over the length, less a share for the container; each
// rung down asks for three quarters of the one above. An unknown length asks for 1 Mbit/s.
BitRates bitRates(qint64 targetBytes, double durationSeconds, bool hasAudio, int rung);

// What an attempt's output is checked against.
struct Limits
{
    qint64 sourceBytes = 0;
    qint64 maxBytes = 0;
    // Unknown: the output's length is not compared.
    std::optional<double> sourceSeconds;
};
// A size the output may have: above 1000 bytes, at most the largest size, below the source's.
bool isAcceptableSize(qint64 bytes, const Limits &limits);
// The output runs at least as long as the source less max(0.5 s, 1 %): an export that stopped
// early (at its size guard, say) is never taken for a shrink.
bool isAcceptableLength(std::optional<double> outputSeconds, const Limits &limits);

} // namespace VideoShrinkRules
