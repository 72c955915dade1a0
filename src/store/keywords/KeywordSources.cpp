/*
 * Turns note records into the sources a keyword index is built from, in two stages. `gather` reads
 * the store: for each unlocked note it settles which body may be read, drops the pills under
 * blackout and fills a draft with title, colours and folder. `cut` works from the draft alone,
 * splitting the body into paragraphs and giving the pills their paragraph numbers, so it needs
 * neither the store nor the records. `of` runs both stages in a row.
 */
#include "store/keywords/KeywordSources.h"

#include "model/appearance/NotePaperColors.h"
#include "model/keywords/KeywordIndex.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/RedactedText.h"
#include "model/values/Identifier.h"
#include "model/values/text/TextCharacters.h"
#include "store/NoteStore.h"

#include <algorithm>

namespace {

// The body the index may read, and the stretches of it that are blacked out.
struct ReadableBody
{
    QString text;
    QList<TextRange> blackout;
    bool hasBlackout = false; // or rich text that cannot be read: the record's text may not show
    bool keywordsReadable = true;
};

// Has three outcomes: the record's own text when the store reports no redacted body, the masked
// stored text with its stretches when there is one, or an empty body with `keywordsReadable` false
// when the stored text cannot be read.
ReadableBody readableBody(const NoteRecord &note, NoteStore &store,
                          const RichTextSidecars::Listing *listing)
{
    if (!store.redactedBodyText(note, listing))
        return {note.text, {}, false, true};
    const std::optional<AttributedText> stored =
        RedactedText::storedText(store.readRTFDSidecar(note));
    if (!stored)
        return {QString(), {}, true, false};
    return {RedactedText::plainTextMaskedInPlace(*stored), RedactedText::redactedStretches(*stored),
            true, true};
}

bool meetsAny(const QList<TextRange> &stretches, qint64 location, qint64 length)
{
    return std::any_of(stretches.cbegin(), stretches.cend(), [&](const TextRange &stretch) {
        // Both ranges are half-open, so touching is not meeting: with a stretch from 5 to 8, a
        // pill at 8 stays, and so does one at 3 of length 2, while one at 7 of length 1 is
        // dropped.
        return stretch.location < location + length && location < stretch.end();
    });
}

// A QSet has no dependable order, so the smallest id by text is taken; the same folders then give
// the same answer in every run.
std::optional<QUuid> smallestFolder(const QSet<QUuid> &folderIDs)
{
    if (folderIDs.isEmpty())
        return std::nullopt;
    return *std::min_element(folderIDs.cbegin(), folderIDs.cend(), Identifier::lessByText);
}

std::optional<KeywordSources::Draft> draftOf(const NoteRecord &note, NoteStore &store,
                                             const QHash<QUuid, QString> &titles, bool darkMode,
                                             const RichTextSidecars::Listing *listing)
{
    using KeywordSources::Draft;
    if (note.isLocked)
        return std::nullopt;
    ReadableBody body = readableBody(note, store, listing);

    Draft draft;
    if (body.keywordsReadable) {
        for (const InlineKeyword &keyword :
             InlineKeyword::validKeywords(note.inlineKeywords, body.text)) {
            if (meetsAny(body.blackout, keyword.location, keyword.length))
                continue;
            // `cut` matches pills and locations by position, so a pill skipped above has to be
            // absent from both lists.
            draft.source.pills.append({keyword.id, keyword.term, keyword.createdAt, std::nullopt});
            draft.pillLocations.append(qsizetype(keyword.location));
        }
    }
    // One pill, a body of mere spaces or a title is enough to keep the note.
    if (draft.source.pills.isEmpty() && body.text.isEmpty() && TextCharacters::isBlank(note.title))
        return std::nullopt;

    KeywordSource &source = draft.source;
    source.noteID = note.id;
    // The table was built from the records, so a note with blackout gets its title from the masked
    // body instead.
    source.title = body.hasBlackout ? note.displayTitleUsingText(body.text)
                                    : titles.value(note.id, note.displayTitle());
    source.modifiedAt = note.modifiedAt;
    const NotePaperColors paper = NotePaperColors::of(note, darkMode);
    source.colorHex = paper.bottomHex;
    source.topHex = paper.topHex;
    source.borderHex = paper.resolvedBorderHex;
    source.textHex = note.textColorHex(darkMode);
    source.fontChoice = note.fontChoice;
    source.folderID = smallestFolder(note.folderIDs);
    // Moved last, because the pills, the emptiness test and the title above all read the body.
    draft.body = std::move(body.text);
    return draft;
}

} // namespace

namespace KeywordSources {

QList<Draft> gather(const QList<NoteRecord> &notes, NoteStore &store)
{
    const QHash<QUuid, QString> titles = NoteRecord::displayTitlesByID(notes);
    const bool darkMode = store.preferences().isDarkMode;
    // Most notes have no rich-text file: one listing spares each of them two failed opens.
    // Nothing writes rich text while this loop runs.
    const RichTextSidecars::Listing listing = store.richTextListing();
    QList<Draft> drafts;
    drafts.reserve(notes.size());
    for (const NoteRecord &note : notes) {
        if (std::optional<Draft> draft = draftOf(note, store, titles, darkMode, &listing))
            drafts.append(std::move(*draft));
    }
    return drafts;
}

std::optional<Draft> gather(const NoteRecord &note, NoteStore &store,
                            const QHash<QUuid, QString> &titles, bool darkMode)
{
    return draftOf(note, store, titles, darkMode, nullptr);
}

QList<KeywordSource> cut(const QList<Draft> &drafts, const std::stop_token &stop)
{
    QList<KeywordSource> sources;
    sources.reserve(drafts.size());
    for (const Draft &draft : drafts) {
        // Checked between drafts. A draft already being cut when the stop comes is still appended,
        // so the result can be shorter than `drafts` but keeps its order.
        if (stop.stop_requested())
            break;
        sources.append(cut(draft, stop));
    }
    return sources;
}

KeywordSource cut(const Draft &draft, const std::stop_token &stop)
{
    KeywordSource source = draft.source;
    source.paragraphs = KeywordIndex::paragraphs(draft.body, stop);
    const QList<std::optional<qsizetype>> paragraphs =
        KeywordIndex::paragraphIndexes(draft.pillLocations, draft.body, stop);
    // Relies on `paragraphIndexes` giving an entry for each location, in the same order, also
    // after a stop.
    for (qsizetype i = 0; i < source.pills.size(); ++i)
        source.pills[i].paragraphIndex = paragraphs[i];
    return source;
}

QList<KeywordSource> of(const QList<NoteRecord> &notes, NoteStore &store)
{
    return cut(gather(notes, store));
}

std::optional<KeywordSource> of(const NoteRecord &note, NoteStore &store,
                                const QHash<QUuid, QString> &titles, bool darkMode)
{
    const std::optional<Draft> draft = gather(note, store, titles, darkMode);
    if (!draft)
        return std::nullopt;
    return cut(*draft);
}

} // namespace KeywordSources
