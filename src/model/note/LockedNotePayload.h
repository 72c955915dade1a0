#pragma once

#include "model/note/record/NoteRecord.h"

// The sealed body of a locked note: the 33 body fields of its record, under the records'
// field names. Sealed as JSON with the note's key.
struct LockedNotePayload
{
    QString text;
    std::optional<QByteArray> richTextData;
    std::optional<QByteArray> richTextDataV2;
    QList<CodeSnippet> codeBlocks;
    QList<FloatingCodeBlock> floatingCodeBlocks;
    QList<FloatingImage> floatingImages;
    QList<FileAttachment> fileAttachments;
    QList<FloatingFileAttachment> floatingFileAttachments;
    QList<FloatingVideo> floatingVideos;
    QList<FloatingTextBox> floatingTextBoxes;
    QList<FloatingDivider> floatingDividers;
    QList<FloatingShape> floatingShapes;
    QList<FloatingNoteReference> floatingNoteReferences;
    QList<FloatingFolderShortcut> floatingFolderShortcuts;
    QList<FloatingLinkPreview> floatingLinkPreviews;
    QList<FloatingContactCard> floatingContactCards;
    QList<FloatingClicker> floatingClickers;
    QList<FloatingFocusTimer> floatingFocusTimers;
    QList<FloatingProgress> floatingProgress;
    QList<FloatingCountdown> floatingCountdowns;
    QList<FloatingShortcut> floatingShortcuts;
    QList<FloatingMindMap> floatingMindMaps;
    QList<InlineFootnote> inlineFootnotes;
    QList<InlineChecklist> inlineChecklists;
    QList<InlineTally> inlineTallies;
    QList<InlineRating> inlineRatings;
    QList<FloatingChecklist> floatingChecklists;
    QList<FloatingTable> floatingTables;
    QList<LiveCalc> liveCalcs;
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
