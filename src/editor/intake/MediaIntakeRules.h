#pragma once

#include "model/objects/media/FloatingVideo.h"
#include "model/values/Geometry.h"

#include <optional>

struct AttachmentPlacement;

// The rules of video and audio imports that need nothing but numbers: which road a file takes,
// what it reserves of the note's budget, where its object goes and what its record holds.
namespace MediaIntakeRules {

// Videos this large are shrunk (when the program can) to this size, which their import
// reserves meanwhile.
inline constexpr qint64 shrinkThreshold = 150'000'000;
inline constexpr qint64 shrinkTarget = 150'000'000;
inline constexpr QStringView shrunkVideoExtension = u"mp4";

enum class Road {
    // Copied straight to its stored file.
    Direct,
    // Copied to a temporary file, shrunk, then moved to its stored file.
    Shrink,
};

Road road(bool audioOnly, qint64 size, bool canShrink);
qint64 reservation(Road road, qint64 size);

// A video object is 360 x 203 points, an audio one 360 x 48.
Size objectSize(bool audioOnly);
// A dropped object is centred on the drop point.
Point dropOrigin(Point dropPoint, Size objectSize);

// Whether `size` more bytes fit in a note that holds `noteTotal` (reservations included).
bool fitsNoteBudget(qint64 noteTotal, qint64 size);
// The same for a shrunk video whose own reservation is still part of the total: only what it
// grew beyond the reservation needs room.
bool shrunkVideoFitsNoteBudget(qint64 noteTotalWithReservation, qint64 size);

// The caption field of a new object takes the focus when it was not dropped (a command), when
// it is audio, or when the user asked for captions on drops.
bool takesCaptionFocus(bool dropped, bool audioOnly, bool addCaptionOnDrop);

struct RecordValues
{
    QUuid id;
    QString displayName;
    QString fileExtension;
    qint64 sizeBytes = 0;
    bool audioOnly = false;
    // What the inspection found; none when it gave no size.
    std::optional<Size> naturalSize;
    Point origin;
    Date addedAt;
};

// The record of a new video or audio object with the placement's width, caption and outline,
// its numbers brought into range.
FloatingVideo record(const RecordValues &values, const AttachmentPlacement &placement);

} // namespace MediaIntakeRules
