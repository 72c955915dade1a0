#pragma once

class NotePreviewCache;
struct NoteRecord;

// Whether the preview stored in a note record may still be shown, or must be made again.
namespace StoredPreviewFreshness {

// The note shows gold stars but its stored preview does not draw them in gold.
bool storedPreviewMissesGoldRating(const NoteRecord &record);

// Only the stored fields decide: made for another version, an RTF without the current marker,
// a body that lacks the footnote or tally marks the note's items need, or missing gold.
bool storedFieldsAreStale(const NoteRecord &record);

// The rule every caller asks: a locked note's stored preview is never made again here, and a
// note whose in-memory preview is current needs nothing; otherwise the stored fields decide.
bool storedPreviewIsStale(const NoteRecord &record, const NotePreviewCache &cache);

} // namespace StoredPreviewFreshness
