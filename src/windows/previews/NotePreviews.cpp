/*
 * Answers with a note's card body from the cheapest source that still holds: the in-memory cache,
 * the copy in the record, or a rebuild from the rich or plain text. The cache is asked by id and
 * modification time, and the stored copy is stamped with that same time. A rebuild feeds both,
 * except that the body of a locked note is not written to its record.
 */
#include "windows/previews/NotePreviews.h"

#include "model/plaintext/PlainTextOfRichText.h"
#include "model/previews/NotePreviewBuilder.h"
#include "model/previews/NotePreviewCache.h"
#include "model/previews/PreviewColors.h"
#include "model/previews/PreviewFinishing.h"
#include "model/previews/StoredPreviewFreshness.h"
#include "model/previews/StoredPreviewRtf.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"

namespace {

// The stored copy as a card shows it: a plain copy is never decoded.
NotePreviewPair storedPreview(const NoteRecord &record)
{
    // Needs previewBodyText to hold a value; previewBody comes here only after
    // storedFieldsAreStale has said no.
    NotePreviewPair pair{*record.previewBodyText, std::nullopt};
    const std::optional<QByteArray> &rtf = record.previewAttributedRTF;
    if (rtf && !StoredPreviewRtf::isPlain(*rtf)) {
        // If decoding fails, attributed stays empty and the card falls back to the plain body. The
        // tint is laid on at reading time, from the text colour the record has now.
        if (auto decoded = StoredPreviewRtf::decode(*rtf))
            pair.attributed = PreviewFinishing::tintedPreviewLines(
                *decoded, PreviewColors::lineTint(NotePreviewBuilder::lookOf(record).textColour));
    }
    return pair;
}

} // namespace

// Keeps references, so the windows, the store and the scheduler must outlive this object.
NotePreviews::NotePreviews(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler)
{}

NotePreviewPair NotePreviews::previewBody(const NoteRecord &record)
{
    // Redacted, unreadable and locked bodies are made afresh every time.
    const std::optional<QString> redacted = m_store.redactedBodyText(record);
    if (!redacted) {
        if (auto cached = m_windows.fullPicturePreviewCache().lookup(record.id, record.modifiedAt))
            return *cached;
        // A locked note can be answered from the cache above but not from its record, which
        // matches the end of this method, where no stored copy is written for one.
        if (!record.isLocked && !StoredPreviewFreshness::storedFieldsAreStale(record)) {
            NotePreviewPair pair = storedPreview(record);
            // Cached so that the stored copy is decoded once and not again for each card that
            // asks.
            m_windows.fullPicturePreviewCache().insert(record.id, record.modifiedAt, pair);
            return pair;
        }
    }

    // The store is asked for the rich text only when the record carries neither form of it. The
    // loaded record serves for reading that text alone; the look and the plain body still come
    // from the record passed in.
    const NoteRecord full =
        record.richTextData || record.richTextDataV2 ? record : m_store.materializedRecord(record);
    const std::optional<AttributedText> richText = recordRichText(full);
    NotePreviewPair pair =
        richText
            ? NotePreviewBuilder::fromRichText(*richText, record,
                                               NotePreviewBuilder::lookOf(record),
                                               NotePreviewFormat::cardLength)
            : NotePreviewPair{NotePreviewBuilder::plainBody(record, NotePreviewFormat::cardLength),
                              std::nullopt};
    // Cache and record both get the modification time of the record the body was built from, so
    // the body is not taken for that of a later edit.
    m_windows.fullPicturePreviewCache().insert(record.id, record.modifiedAt, pair);
    if (!record.isLocked)
        persistStoredPreview(record.id, record.modifiedAt, pair);
    return pair;
}

// Neither reads nor fills the cache or the stored copy: the text of an open editor may be unsaved,
// and its preview must not pass for that of the saved note.
NotePreviewPair NotePreviews::previewFromLiveText(const AttributedText &liveText,
                                                  const NoteRecord &record)
{
    return NotePreviewBuilder::fromRichText(liveText, record, NotePreviewBuilder::lookOf(record),
                                            NotePreviewFormat::cardLength);
}

bool NotePreviews::previewNeedsRefresh(const NoteRecord &record) const
{
    return StoredPreviewFreshness::storedPreviewIsStale(record,
                                                        m_windows.fullPicturePreviewCache());
}

void NotePreviews::persistStoredPreview(const QUuid &id, const Date &stamp,
                                        const NotePreviewPair &preview)
{
    const bool plain = !preview.attributed;
    // A preview without attributes is encoded from its bare body with the plain flag set, which
    // lets storedPreview skip the decoding later.
    const std::optional<QByteArray> rtf =
        StoredPreviewRtf::encode(preview.attributed.value_or(AttributedText(preview.body)), plain);
    // Compared with the store's present record, stamp included: the same text under a new stamp is
    // still written, or the copy would keep its old time.
    const std::optional<NoteRecord> current = m_store.noteByID(id);
    if (current && current->previewGeneratedAt == stamp &&
        current->previewBodyText == preview.body && current->previewAttributedRTF == rtf)
        return;
    // Text, RTF and stamp change in one update, so the stamp does not end up beside a body it was
    // not made for.
    m_store.updateNote(id, true, [&](NoteRecord &record) {
        record.previewBodyText = preview.body;
        record.previewAttributedRTF = rtf;
        record.previewGeneratedAt = stamp;
    });
}
