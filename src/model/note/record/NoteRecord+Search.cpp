/*
 * Flattens a note into one string for searching. Pieces are collected in a fixed order, starting
 * with the body text, and handed to joinedSearchText() at the end. Floating objects are included
 * whatever the caller asks, while code blocks in the text, file chips, footnotes, inline
 * checklists, calculations and reminders depend on includeInlineItems.
 */
#include "model/note/record/NoteRecord.h"

#include "model/note/SearchText.h"

QString NoteRecord::searchableTexts(const std::optional<QString> &bodyText,
                                    bool includeInlineItems) const
{
    // Nothing of a locked note is searchable, not even what the caller passes.
    if (isLocked)
        return {};

    // Holds optionals so that absent captions and titles can be appended without a test at each
    // call.
    QList<std::optional<QString>> pieces;
    // The fold over the comma operator appends the arguments from left to right, one piece each,
    // and the conversion lets plain and optional strings mix in one call.
    const auto add = [&](const auto &...texts) {
        (pieces.append(std::optional<QString>(texts)), ...);
    };

    // Presence decides, not content: an empty but present bodyText still replaces the stored text.
    add(bodyText ? *bodyText : text);
    if (includeInlineItems)
        for (const CodeSnippet &snippet : codeBlocks)
            add(snippet.language, snippet.code);
    for (const FloatingCodeBlock &block : floatingCodeBlocks)
        add(block.title, block.language, block.code, block.caption);
    for (const FloatingImage &image : floatingImages)
        add(image.caption, image.recognizedText);
    if (includeInlineItems)
        for (const FileAttachment &chip : fileAttachments)
            add(chip.filename);
    for (const FloatingFileAttachment &card : floatingFileAttachments)
        add(card.filename);
    for (const FloatingVideo &video : floatingVideos)
        add(video.filename, video.caption, video.transcript);
    for (const FloatingTextBox &box : floatingTextBoxes)
        add(box.title, box.text, box.caption);
    for (const FloatingShape &shape : floatingShapes)
        add(shape.text);
    for (const FloatingNoteReference &reference : floatingNoteReferences)
        add(reference.caption);
    for (const FloatingFolderShortcut &shortcut : floatingFolderShortcuts)
        add(shortcut.displayName, shortcut.caption);
    for (const FloatingLinkPreview &link : floatingLinkPreviews)
        add(link.title, link.domain, link.urlString, link.caption);
    for (const FloatingClicker &clicker : floatingClickers)
        add(clicker.title);
    for (const FloatingProgress &progress : floatingProgress)
        add(progress.title);
    // Passed as a single argument, so a whole mind map makes one piece, however many nodes it has.
    for (const FloatingMindMap &map : floatingMindMaps)
        add(map.searchTexts());
    for (const FloatingFocusTimer &timer : floatingFocusTimers)
        add(timer.title);
    for (const FloatingCountdown &countdown : floatingCountdowns)
        add(countdown.title);
    for (const FloatingShortcut &shortcut : floatingShortcuts)
        add(shortcut.name);
    for (const FloatingContactCard &card : floatingContactCards)
        add(card.name, card.value, card.extraPhone, card.extraEmail, card.address);
    // Leaving this group out does not change the relative order of the remaining pieces.
    if (includeInlineItems) {
        for (const InlineFootnote &footnote : inlineFootnotes)
            add(footnote.text);
        for (const InlineChecklist &checklist : inlineChecklists)
            add(inlineChecklistSearchText(checklist));
    }
    // Checklists and tables are reduced to one string by their helpers, so each adds one piece.
    for (const FloatingChecklist &checklist : floatingChecklists)
        add(floatingChecklistSearchText(checklist));
    for (const FloatingTable &table : floatingTables)
        add(tableSearchText(table));
    if (includeInlineItems) {
        for (const LiveCalc &calculation : liveCalcs)
            add(calculation.expression, calculation.snapshot);
        // A reminder adds only the source text it has in the note.
        for (const NoteReminder &reminder : reminders)
            add(reminder.inlineSourceText);
    }
    return joinedSearchText(pieces);
}
