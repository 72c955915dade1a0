/*
 * Turns note records into fan candidates, has FanOrdering::order rank them, and maps the ranked
 * ids back to records. The content tier and the stack place are worked out here because the
 * ordering sees neither the note's content nor the stack lists. Nothing is kept between calls, and
 * the incoming lists are not changed.
 */
#include "model/previews/fan/FanNoteOrder.h"

#include "model/note/record/NoteRecord.h"
#include "model/note/NoteTitles.h"
#include "model/values/text/TextCharacters.h"

namespace FanNoteOrder {

FanOrdering::ContentTier contentTier(const NoteRecord &record,
                                     const QList<FloatingImage> &defaultImages)
{
    using FanOrdering::ContentTier;
    // The lock is tested first, so a locked note's tier says nothing about its content. The first
    // test that finds content settles the tier, and the title counts only when all of them found
    // none.
    if (record.isLocked)
        return ContentTier::substantive;
    if (!TextCharacters::isBlank(record.text))
        return ContentTier::substantive;
    // Untouched copies of the default images every new note gets count as no images.
    if (!FanOrdering::imagesAreUntouchedDefaults(record.floatingImages, defaultImages))
        return ContentTier::substantive;
    if (record.hasEmbeddedContent() || !record.reminders.isEmpty())
        return ContentTier::substantive;
    return NoteTitles::isPlaceholderTitle(record.title) ? ContentTier::blankDraft
                                                        : ContentTier::titledOnly;
}

QHash<QUuid, StackPlace> stackPlaces(const QList<StackMembers> &stacks)
{
    QHash<QUuid, StackPlace> places;
    for (const StackMembers &stack : stacks) {
        for (qsizetype i = 0; i < stack.orderedNoteIDs.size(); ++i)
            if (!places.contains(stack.orderedNoteIDs[i]))
                places.insert(stack.orderedNoteIDs[i], StackPlace{stack.stackID, i});
    }
    return places;
}

QList<NoteRecord> ordered(const QList<NoteRecord> &records,
                          const QHash<QUuid, Date> &liveLastViewed,
                          const QList<FloatingImage> &defaultImages,
                          const QList<StackMembers> &stacks)
{
    QHash<QUuid, qsizetype> recordIndex;
    for (qsizetype i = 0; i < records.size(); ++i)
        if (!recordIndex.contains(records[i].id))
            recordIndex.insert(records[i].id, i);
    const QHash<QUuid, StackPlace> places = stackPlaces(stacks);

    QList<FanOrdering::Candidate> candidates;
    candidates.reserve(records.size());
    for (const NoteRecord &record : records) {
        FanOrdering::Candidate candidate{record.id,
                                         liveLastViewed.value(record.id, record.lastViewedAt),
                                         record.contentEditedAt,
                                         contentTier(record, defaultImages),
                                         std::nullopt,
                                         std::nullopt};
        // Stack id and position are set together or both stay empty; the ordering needs both on a
        // candidate before it pulls that candidate's stack mates forward.
        if (const auto place = places.constFind(record.id); place != places.constEnd()) {
            candidate.stackID = place->stackID;
            candidate.stackPosition = place->position;
        }
        candidates.append(candidate);
    }

    QList<NoteRecord> result;
    result.reserve(records.size());
    // The ordering returns each id once, so records sharing an id give one result, and the index
    // built above picks the first of them.
    for (const QUuid &id : FanOrdering::order(candidates)) {
        if (const auto found = recordIndex.constFind(id); found != recordIndex.constEnd())
            result.append(records[*found]);
    }
    return result;
}

} // namespace FanNoteOrder
