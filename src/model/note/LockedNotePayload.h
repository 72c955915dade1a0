#pragma once

#include "model/note/record/NoteRecord.h"

// The sealed body of a locked note: the 33 body fields of its record, under the records'
// field names. Sealed as JSON with the note's key.
struct LockedNotePayload : NoteObjectLists
{
    QString text;
    std::optional<QByteArray> richTextData;
    std::optional<QByteArray> richTextDataV2;
    QList<TextReminderAnchorPosition> textReminderAnchorPositions;
    QList<InlineKeyword> inlineKeywords;
    QList<FontRun> fontRuns;
    std::optional<QList<HeadingRun>> headingRuns;

    static LockedNotePayload fromNote(const NoteRecord &note);

    // All 33 fields in declaration order.
    bool isEqual(const LockedNotePayload &other) const;
    bool operator==(const LockedNotePayload &other) const { return isEqual(other); }
};

// Reading never fails on a bad element or a missing key; only rich text that is not Base64
// fails the payload.
MIRVO_DECLARE_JSON(LockedNotePayload)

// The body fields of a record, one entry per field in payload order, each able to restore
// the field from a payload, clear it, test it and copy it into a payload.
struct LockedBodyField
{
    std::function<void(NoteRecord &, const LockedNotePayload &)> restore;
    std::function<void(NoteRecord &)> clear;
    std::function<bool(const NoteRecord &)> isPopulated;
    std::function<void(const NoteRecord &, LockedNotePayload &)> capture;

    static const QList<LockedBodyField> &all();
};
