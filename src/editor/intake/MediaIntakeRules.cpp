/*
 * Works out the numbers of a media import without touching files or views. The road decides the
 * reservation, the budget tests decide whether the bytes fit, and record turns the accepted values
 * into a sanitized FloatingVideo.
 */
#include "editor/intake/MediaIntakeRules.h"

#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentPlacement.h"
#include "model/objects/media/AttachmentLimits.h"

namespace {

constexpr Size mediaVideoObjectSize{360, 203};
constexpr Size mediaAudioObjectSize{360, 48};
// A video the inspection could not measure is taken as 16:9.
constexpr Size mediaUnmeasuredVideoSize{640, 360};

} // namespace

namespace MediaIntakeRules {

Road road(bool audioOnly, qint64 size, bool canShrink)
{
    // The threshold itself shrinks: 150,000,000 bytes take the shrink road and 149,999,999 the
    // direct one. Audio goes direct at any size.
    return !audioOnly && canShrink && size >= shrinkThreshold ? Road::Shrink : Road::Direct;
}

qint64 reservation(Road road, qint64 size)
{
    // The shrunk size isn't known beforehand, so the target stands in for it.
    return road == Road::Shrink ? shrinkTarget : size;
}

Size objectSize(bool audioOnly)
{
    return audioOnly ? mediaAudioObjectSize : mediaVideoObjectSize;
}

Point dropOrigin(Point dropPoint, Size objectSize)
{
    // An audio object of 360 x 48 dropped at (400, 300) starts at (220, 276).
    return {dropPoint.x - objectSize.width / 2, dropPoint.y - objectSize.height / 2};
}

bool fitsNoteBudget(qint64 noteTotal, qint64 size)
{
    constexpr qint64 budget = AttachmentLimits::noteAttachmentBudget;
    // Compares with the room left instead of adding size to the total, so a huge size can't
    // overflow the sum. A size equal to the room still fits.
    return noteTotal <= budget && budget - noteTotal >= size;
}

bool shrunkVideoFitsNoteBudget(qint64 noteTotalWithReservation, qint64 size)
{
    constexpr qint64 budget = AttachmentLimits::noteAttachmentBudget;
    if (noteTotalWithReservation > budget)
        return false;
    // Up to the target the reservation covers everything. Beyond it only the excess is compared.
    return size <= shrinkTarget || budget - noteTotalWithReservation >= size - shrinkTarget;
}

bool takesCaptionFocus(bool dropped, bool audioOnly, bool addCaptionOnDrop)
{
    return !dropped || audioOnly || addCaptionOnDrop;
}

FloatingVideo record(const RecordValues &values, const AttachmentPlacement &placement)
{
    // Audio ignores any measured size and, below, the placement's width.
    const Size natural = values.audioOnly ? mediaAudioObjectSize
                                          : values.naturalSize.value_or(mediaUnmeasuredVideoSize);
    FloatingVideo video;
    video.colorTheme = FloatingObjectColorTheme::followNote;
    video.id = values.id;
    video.filename = values.displayName;
    video.sizeBytes = values.sizeBytes;
    video.fileExtension = normalizedAttachmentExtension(values.fileExtension);
    video.naturalWidth = natural.width;
    video.naturalHeight = natural.height;
    video.x = values.origin.x;
    video.y = values.origin.y;
    if (!values.audioOnly)
        video.widthPoints = placement.widthPoints;
    video.caption = placement.caption;
    video.addedAt = values.addedAt;
    video.isAudioOnly = values.audioOnly;
    video.isOutlined = placement.isOutlined;
    // Natural sizes that are not positive and finite fall back to 320 x 180, positions are
    // clamped and a width that is not positive and finite is dropped.
    return video.sanitized();
}

} // namespace MediaIntakeRules
