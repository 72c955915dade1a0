/*
 * Builds the preview that a note's card is drawn from. It starts with the store's record, overlays
 * the text of an open editor, then fills in objects, body, reminders, title, colours and stack
 * name. Whether the note is hidden is settled first, since that decides if the editor, objects,
 * body and tallies are read at all. The order matters later too: the body must exist before it is
 * laid out around the objects, and the search text can be taken from the finished body.
 */
#include "windows/previews/NotePreviews.h"

#include "editor/inline/InlineItems.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/note/TextReminderAnchorPosition.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/FloaterThumb.h"
#include "model/previews/InlineReminderPreviews.h"
#include "model/previews/LivePreviewBreaks.h"
#include "model/previews/NotePreview.h"
#include "model/previews/NotePreviewColors.h"
#include "model/previews/NotePreviewPair.h"
#include "model/previews/PreviewReminderAnchors.h"
#include "model/previews/fan/FanNoteOrder.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderSummaryText.h"
#include "model/richtext/RedactedText.h"
#include "store/NoteStore.h"
#include "store/files/FileExistenceCache.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/StackMembership.h"

namespace {

// The open editor's text as a card may use it: its string and reminder places always, and a
// copy of the whole text only when some of it is redacted (else the stored preview serves).
struct LiveEditor
{
    bool found = false;
    std::optional<AttributedText> redactedSnapshot;
};

// Writes the live text and reminder positions into the record it is given, so the later steps see
// the edited note through the same record. Without a view the record stays as stored, and found is
// false.
LiveEditor readLiveEditor(const MirvoTextView *view, NoteRecord &record)
{
    if (!view)
        return {};
    LiveEditor live{true, std::nullopt};
    record.text = noteText(*view);
    // An empty text has no place for a reminder to be anchored, so stored positions are dropped
    // and the content is not read.
    if (record.text.isEmpty()) {
        record.textReminderAnchorPositions.clear();
        return live;
    }
    // Positions are collected again from the live content, because edits since the last save may
    // have moved the stored ones.
    AttributedText content = InlineItems::of(*view).contentWithInlineMarkers();
    record.textReminderAnchorPositions =
        TextReminderAnchorPosition::collect(content, record.textReminderAnchorPositions);
    if (!RedactedText::redactedStretches(content).isEmpty())
        live.redactedSnapshot = std::move(content);
    return live;
}

// False for a note without reminders, so callers must tell that case apart from one with all of
// them switched off.
bool anyReminderEnabled(const NoteRecord &record)
{
    return std::ranges::any_of(record.reminders,
                               [](const NoteReminder &reminder) { return reminder.isEnabled; });
}

} // namespace

NotePreview NotePreviews::makeNotePreview(const NoteRecord &passed, bool useStoredPreview,
                                          bool includeSearchText)
{
    // The store's record wins over the one passed, which serves only when the store has none with
    // this id. It is a copy, so readLiveEditor can change it without touching the store.
    NoteRecord record = m_store.noteByID(passed.id).value_or(passed);
    const bool sessionUnlocked = record.isLocked && m_windows.isNoteUnlocked(record.id);
    const bool hidden = NotePreview::isHidden(record.isLocked, sessionUnlocked);
    // A hidden note's editor is only covered, not emptied: nothing is read from it.
    // An unloaded editor holds nothing the store lacks: a card never builds it again.
    const LiveEditor live =
        hidden ? LiveEditor{} : readLiveEditor(m_windows.shownTextView(record.id), record);

    NotePreview preview;
    preview.id = record.id;
    // One cache serves both object calls, so a file asked about by the first need not be looked up
    // again by the second.
    FileExistenceCache files;
    if (!hidden) {
        preview.topStructureds = structuredPreviews(record, false, std::nullopt, &files);
        FloaterThumbs thumbs = floaterThumbs(record, {}, &files);
        preview.floaters = std::move(thumbs.thumbs);
        preview.extraFloaterCount = thumbs.extraFloaterCount;
    }

    std::optional<NotePreviewPair> livePair;
    // A redacted live text gets its body from the snapshot. This also rules out the stale branch
    // below, since that applies only to stored previews.
    if (live.redactedSnapshot)
        livePair = previewFromLiveText(*live.redactedSnapshot, record);
    // A stale stored body is left for a later pass to rebuild; a locked one is never stale.
    if (useStoredPreview && !livePair && previewNeedsRefresh(record)) {
        // No body is set in this branch, so any layout around objects below works with an empty
        // one.
        preview.contentVersion = 0;
    } else if (!hidden) {
        NotePreviewPair source = livePair ? std::move(*livePair) : previewBody(record);
        preview.attributedBodyPreview = PreviewReminderAnchors::underliningReminderAnchors(
            record, source.attributed, source.body);
        preview.bodyPreview = std::move(source.body);
    }
    // The objects and both bodies are moved into the layout and must all be taken back from its
    // result, as the fields are left moved-from. Without objects the body stays as built.
    if (!hidden && !preview.topStructureds.isEmpty()) {
        LivePreviewBreaks::Layout layout =
            livePreviewLayout(std::move(preview.topStructureds), std::move(preview.bodyPreview),
                              std::move(preview.attributedBodyPreview), record);
        preview.topStructureds = std::move(layout.previews);
        preview.bodyPreview = std::move(layout.body);
        preview.attributedBodyPreview = std::move(layout.attributed);
    }

    preview.hasReminders = !record.reminders.isEmpty();
    // The hasReminders part is needed because a note without reminders has none enabled either.
    // Two reminders both off count as silenced; one on and one off do not.
    preview.remindersSilenced = preview.hasReminders && !anyReminderEnabled(record);
    if (preview.hasReminders)
        preview.reminderTooltip =
            reminderSummaryText(record.reminders, Date::now(), ReminderDateTexts::current());

    // The same text feeds both search and title. Without a snapshot it comes from the record,
    // which by now may already carry the editor's live text.
    const std::optional<QString> plainText = live.redactedSnapshot
                                                 ? RedactedText::plainText(*live.redactedSnapshot)
                                                 : m_store.redactedBodyText(record);
    // Without search text the body preview is used, which is empty for a hidden note. With it, a
    // locked note gets no search text even while it is unlocked for the session.
    if (!includeSearchText)
        preview.searchableText = preview.bodyPreview;
    else if (!record.isLocked)
        preview.searchableText = record.searchableTexts(plainText, true);
    // A hidden note's title is made without plainText, so the text of the note cannot show up in
    // it.
    preview.title =
        hidden ? NotePreview::hiddenNoteTitle(record) : record.displayTitleUsingText(plainText);

    const AppPreferences &preferences = m_store.preferences();
    const NotePreviewColors colors = NotePreviewColors::of(record, preferences.isDarkMode);
    preview.topHex = colors.paper.topHex;
    preview.bottomHex = colors.paper.bottomHex;
    preview.headerHex = colors.paper.headerHex;
    preview.properBorderHex = colors.paper.properBorderHex;
    preview.resolvedBorderHex = colors.paper.resolvedBorderHex;
    preview.textHex = colors.textHex;
    preview.noteTheme = colors.noteTheme;
    preview.rainbowTextHexes = colors.rainbowTextHexes;
    preview.isRenderingDark = record.isPaperDark();
    preview.surfaceOpacity = record.opacity;

    preview.modifiedDate = record.modifiedAt;
    preview.isPinned = record.isPinned;
    preview.isLocked = record.isLocked;
    preview.isSessionUnlocked = sessionUnlocked;
    preview.folderIDs = record.folderIDs;
    preview.fontStyle = record.fontStyle;
    preview.fontChoice = record.fontChoice;
    preview.isTitleDividerHidden = preferences.notesWithHiddenTitleDividers.contains(record.id);

    // Called for hidden notes as well, with the session state passed along, whereas the tallies
    // below are left out for them.
    preview.inlineReminders = InlineReminderPreviews::inlineReminderPreviews(
        record, sessionUnlocked, Date::now(), ReminderDateTexts::current());
    if (!hidden) {
        for (const InlineTally &tally : record.inlineTallies)
            preview.inlineTallies.append({tally.id, tally.count});
    }

    StackMembership &stacks = m_windows.stackMembership();
    // The first live stack that lists the note gives the name; a note in no stack keeps the field
    // unset.
    for (const FanNoteOrder::StackMembers &members : stacks.liveStackMembers()) {
        if (members.orderedNoteIDs.contains(record.id)) {
            preview.stackName = stacks.stackDisplayName(members.stackID);
            break;
        }
    }
    return preview;
}
