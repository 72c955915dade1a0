/*
 * Moves the body of a locked note between its record, its payload and JSON. A table of field
 * accessors, built once from pairs of member pointers, drives the capture from a record and can
 * also restore, clear or test each field there. Equality, reading and writing don't use that
 * table: they name the single fields themselves and reach the object lists through
 * visitObjectLists. A body field outside those lists therefore has to be added in four places, the
 * table, isEqual, read and write, or it would be lost on sealing or a change to it would pass as
 * no change.
 */
#include "model/note/LockedNotePayload.h"

#include "model/values/FreshIdentifiers.h"
#include "model/values/JsonTry.h"
#include "model/values/ValueEquality.h"

namespace {

template<class T> bool populated(const QList<T> &list)
{
    return !list.isEmpty();
}

bool populated(const QString &text)
{
    return !text.isEmpty();
}

// Bytes that are present but empty count as populated, unlike an empty string or list.
bool populated(const std::optional<QByteArray> &bytes)
{
    return bytes.has_value();
}

// A present but empty list counts the same as a missing one: nullopt and an empty list both answer
// false, a list with one run answers true.
template<class T> bool populated(const std::optional<QList<T>> &list)
{
    return list && !list->isEmpty();
}

// The object lists are members of both through their shared base: `Record` and `Payload` are
// NoteObjectLists there.
template<class T, class Record, class Payload>
LockedBodyField bodyField(T Record::*recordField, T Payload::*payloadField)
{
    // The lambdas copy the two member pointers, so they stay usable after this function returns.
    // Their order must follow the members of LockedBodyField: restore, clear, isPopulated,
    // capture.
    return LockedBodyField{
        [=](NoteRecord &note, const LockedNotePayload &payload) {
            note.*recordField = payload.*payloadField;
        },
        [=](NoteRecord &note) { note.*recordField = T{}; },
        [=](const NoteRecord &note) { return populated(note.*recordField); },
        [=](const NoteRecord &note, LockedNotePayload &payload) {
            payload.*payloadField = note.*recordField;
        },
    };
}

QList<LockedBodyField> makeTable()
{
    QList<LockedBodyField> table;
    table.append(bodyField(&NoteRecord::text, &LockedNotePayload::text));
    table.append(bodyField(&NoteRecord::richTextData, &LockedNotePayload::richTextData));
    table.append(bodyField(&NoteRecord::richTextDataV2, &LockedNotePayload::richTextDataV2));
    visitObjectLists<NoteRecord, LockedNotePayload>(
        [&](const char *, auto recordField, auto payloadField) {
            table.append(bodyField(recordField, payloadField));
        });
    table.append(bodyField(&NoteRecord::textReminderAnchorPositions,
                           &LockedNotePayload::textReminderAnchorPositions));
    table.append(bodyField(&NoteRecord::inlineKeywords, &LockedNotePayload::inlineKeywords));
    table.append(bodyField(&NoteRecord::fontRuns, &LockedNotePayload::fontRuns));
    table.append(bodyField(&NoteRecord::headingRuns, &LockedNotePayload::headingRuns));
    return table;
}

} // namespace

const QList<LockedBodyField> &LockedBodyField::all()
{
    // Built on the first call; the language makes concurrent first calls wait for that one
    // initialization, and later calls share the same table.
    static const QList<LockedBodyField> table = makeTable();
    return table;
}

LockedNotePayload LockedNotePayload::fromNote(const NoteRecord &note)
{
    LockedNotePayload payload;
    for (const LockedBodyField &field : LockedBodyField::all())
        field.capture(note, payload);
    return payload;
}

bool LockedNotePayload::isEqual(const LockedNotePayload &other) const
{
    if (!sameValue(text, other.text) || !sameValue(richTextData, other.richTextData) ||
        !sameValue(richTextDataV2, other.richTextDataV2))
        return false;
    // The visitor's lambda cannot return from isEqual, so a mismatch is carried along in this
    // flag; once it is false, the && skips the remaining comparisons.
    bool equal = true;
    visitObjectLists<LockedNotePayload>(
        [&](const char *, auto field) { equal = equal && sameValue(this->*field, other.*field); });
    return equal && sameValue(textReminderAnchorPositions, other.textReminderAnchorPositions) &&
           sameValue(inlineKeywords, other.inlineKeywords) && sameValue(fontRuns, other.fontRuns) &&
           sameValue(headingRuns, other.headingRuns);
}

JsonResult<LockedNotePayload> Json<LockedNotePayload>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    LockedNotePayload payload;
    payload.text = reader->lenient<QString>("text", QString());
    // Unlike the lenient text above, a bad value here ends the read with its error, so unreadable
    // formatting is not taken for a note that has none.
    MIRVO_TRY(richTextData, reader->optional<QByteArray>("richTextData"));
    payload.richTextData = std::move(*richTextData);
    MIRVO_TRY(richTextDataV2, reader->optional<QByteArray>("richTextDataV2"));
    payload.richTextDataV2 = std::move(*richTextDataV2);
    visitObjectLists<LockedNotePayload>([&](const char *key, auto field) {
        using List = std::remove_cvref_t<decltype(payload.*field)>;
        payload.*field = reader->lenientList<typename List::value_type>(key);
    });
    // Each list is handled by itself: an identifier used twice among the inline checklists is
    // caught, one shared between an inline and a floating checklist is not.
    payload.inlineChecklists = assigningFreshIDsToDuplicates(std::move(payload.inlineChecklists));
    payload.floatingChecklists =
        assigningFreshIDsToDuplicates(std::move(payload.floatingChecklists));
    payload.textReminderAnchorPositions =
        reader->lenientList<TextReminderAnchorPosition>("textReminderAnchorPositions");
    payload.inlineKeywords = reader->lenientList<InlineKeyword>("inlineKeywords");
    payload.fontRuns = reader->lenientList<FontRun>("fontRuns");
    // Without the key the field stays nullopt, while a key with an empty array gives an empty
    // list. Reading it unconditionally would merge these two states.
    if (reader->contains("headingRuns"))
        payload.headingRuns = reader->lenientList<HeadingRun>("headingRuns");
    return payload;
}

QJsonValue Json<LockedNotePayload>::write(const LockedNotePayload &payload)
{
    JsonObjectWriter writer;
    writer.write("text", payload.text);
    writer.writeOptional("richTextData", payload.richTextData);
    writer.writeOptional("richTextDataV2", payload.richTextDataV2);
    // The visitor supplies the same keys here as in read, so each list is found again under the
    // name it was stored with.
    visitObjectLists<LockedNotePayload>(
        [&](const char *key, auto field) { writer.write(key, payload.*field); });
    writer.write("textReminderAnchorPositions", payload.textReminderAnchorPositions);
    writer.write("inlineKeywords", payload.inlineKeywords);
    writer.write("fontRuns", payload.fontRuns);
    writer.writeOptional("headingRuns", payload.headingRuns);
    return writer.take();
}
