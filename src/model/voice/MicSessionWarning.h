#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// When a note warns that its recording or dictation is about to reach its time cap, and what
// the warning says: within 5 minutes of a recording's end, 20 of a dictation's; a note recorded
// and dictated into at once warns of the recording while that applies.
namespace MicSessionWarning {

enum class Kind { recording, dictation };

inline constexpr double recordingWindowSeconds = 300;
inline constexpr double dictationWindowSeconds = 1'200;

struct Snapshot
{
    Kind kind = Kind::recording;
    Date endsAt{0};

    bool operator==(const Snapshot &) const = default;
};

// The sessions under way, as their owners publish them.
struct Sessions
{
    std::optional<QUuid> recordingNoteID;
    std::optional<Date> recordingEndsAt;
    std::optional<QUuid> dictationNoteID;
    bool isDictating = false;
    std::optional<Date> dictationEndsAt;
};

std::optional<Snapshot> snapshot(const QUuid &noteID, const Sessions &sessions, Date now);
// A session of the note runs: the banner's clock ticks only then.
bool hasLiveSession(const QUuid &noteID, const Sessions &sessions);
// "4:59", "0:07", "1:00:00": whole seconds, halves away from zero, nothing below 0.
QString formatRemaining(double seconds);
// "Recording stops in 4:59", "Dictation stops in 19:58".
QString text(const Snapshot &snapshot, Date now);

} // namespace MicSessionWarning
