/*
 * Decides whether a record's stored preview must be made again, without changing the record or the
 * cache. storedPreviewIsStale settles locked and cached notes first and only then turns to the
 * stored fields. Those are checked from simple lookups towards decoding the RTF, which happens
 * only for a note with gold stars whose body shows stars.
 */
#include "model/previews/StoredPreviewFreshness.h"

#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreviewCache.h"
#include "model/previews/PreviewColors.h"
#include "model/previews/StoredPreviewRtf.h"

#include <cmath>

namespace StoredPreviewFreshness {

namespace {

// A value of 0 still shows gold when there is a half star and the maximum is above 0. Without the
// half star, 0 shows nothing.
bool showsGoldStar(const InlineRating &rating)
{
    return rating.isGold &&
           (rating.value > 0 ||
            (rating.hasHalfStar && rating.value >= 0 && rating.value < rating.maximum));
}

bool hasStars(QStringView text)
{
    // The black star and the one-half sign, the characters taken as the trace of a rating in
    // preview text.
    return text.contains(QChar(0x2605)) || text.contains(QChar(0x00BD));
}

bool isRatingGold(const Rgb &colour)
{
    const Rgb &gold = PreviewColors::ratingGold;
    // RTF colour tables store channels as whole numbers from 0 to 255, so a colour read back can
    // be slightly off and an exact comparison would fail. Alpha is not compared.
    return std::abs(colour.red - gold.red) <= 0.01 && std::abs(colour.green - gold.green) <= 0.01 &&
           std::abs(colour.blue - gold.blue) <= 0.01;
}

} // namespace

bool storedPreviewMissesGoldRating(const NoteRecord &record)
{
    if (std::none_of(record.inlineRatings.begin(), record.inlineRatings.end(), showsGoldStar))
        return false;
    // Without stars in the body there is nothing to draw in gold. A missing body is reported by
    // storedFieldsAreStale itself.
    if (!record.previewBodyText || !hasStars(*record.previewBodyText))
        return false;
    if (!record.previewAttributedRTF)
        return true;
    const auto decoded = StoredPreviewRtf::decode(*record.previewAttributedRTF);
    if (!decoded)
        return true;
    for (const AttributeRun &run : decoded->runs()) {
        const auto colour = run.attributes.get<Rgb>(TextAttribute::ForegroundColor);
        // Colour and star must be in the same run: gold text elsewhere does not count.
        if (colour && isRatingGold(*colour) &&
            hasStars(QStringView(decoded->text()).sliced(run.location, run.length)))
            return false;
    }
    return true;
}

bool storedFieldsAreStale(const NoteRecord &record)
{
    const std::optional<QString> &body = record.previewBodyText;
    if (record.codeBlocks.isEmpty() && !record.inlineFootnotes.isEmpty() && body &&
        !body->contains(NotePreviewFormat::footnotePlaceholder))
        return true;
    if (!record.inlineTallies.isEmpty() && body && !body->contains(NotePreviewFormat::tallyTextStart))
        return true;
    // An empty body needs no RTF, since StoredPreviewRtf::encode returns nothing for an empty
    // text.
    if (!body || !body->isEmpty()) {
        if (!record.previewAttributedRTF ||
            !StoredPreviewRtf::isCurrent(*record.previewAttributedRTF))
            return true;
    }
    if (storedPreviewMissesGoldRating(record))
        return true;
    if (!body)
        return true;
    // Any difference counts, not just a later change, so a note set back to an earlier date is
    // stale too.
    return record.previewGeneratedAt != record.modifiedAt;
}

bool storedPreviewIsStale(const NoteRecord &record, const NotePreviewCache &cache)
{
    if (record.isLocked)
        return false;
    if (cache.holds(record.id, record.modifiedAt))
        return false;
    return storedFieldsAreStale(record);
}

} // namespace StoredPreviewFreshness
