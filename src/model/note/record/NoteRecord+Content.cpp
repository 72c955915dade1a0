/*
 * Tells how much a note holds, through several tests that treat the lock, the title and default
 * images differently. They share hasEmbeddedContent(), which leaves images out because a note with
 * nothing but unchanged default images can still count as empty. holdsNothingToKeep() combines the
 * tests and puts the lock first. The remaining methods count floating objects, collect code
 * identifiers and return a copy with its numbers and colours brought into form.
 */
#include "model/note/record/NoteRecord.h"

#include "model/note/NoteTitles.h"
#include "model/values/FieldRules.h"
#include "model/values/HexColorText.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QHash>
#include <algorithm>

namespace {

constexpr char16_t objectReplacementCharacter = 0xFFFC;

} // namespace

bool NoteRecord::hasEmbeddedContent() const
{
    // Floating images, font runs, heading runs and reminders do not count.
    return !codeBlocks.isEmpty() || !floatingCodeBlocks.isEmpty() || !fileAttachments.isEmpty() ||
           !floatingFileAttachments.isEmpty() || !floatingVideos.isEmpty() ||
           !floatingTextBoxes.isEmpty() || !floatingDividers.isEmpty() ||
           !floatingShapes.isEmpty() || !floatingNoteReferences.isEmpty() ||
           !floatingFolderShortcuts.isEmpty() || !floatingLinkPreviews.isEmpty() ||
           !floatingContactCards.isEmpty() || !floatingClickers.isEmpty() ||
           !floatingFocusTimers.isEmpty() || !floatingProgress.isEmpty() ||
           !floatingCountdowns.isEmpty() || !floatingShortcuts.isEmpty() ||
           !floatingMindMaps.isEmpty() || !inlineFootnotes.isEmpty() ||
           !inlineChecklists.isEmpty() || !inlineTallies.isEmpty() || !inlineRatings.isEmpty() ||
           !floatingChecklists.isEmpty() || !floatingTables.isEmpty() || !liveCalcs.isEmpty() ||
           !textReminderAnchorPositions.isEmpty() || !inlineKeywords.isEmpty();
}

bool NoteRecord::hasContent() const
{
    return !TextCharacters::isBlank(text) || !floatingImages.isEmpty() || hasEmbeddedContent();
}

bool NoteRecord::hasNoBodyContent() const
{
    // A locked note may have its body sealed away, so empty fields prove nothing about it.
    if (isLocked)
        return false;
    // Object replacement characters mark places in the text and are no text themselves. A body of
    // one such character and a newline is empty here, provided the lists are empty too. Empty text
    // passes as well, since all_of is true for an empty range.
    const bool textIsEmpty = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QChar(objectReplacementCharacter) ||
               TextCharacters::isWhitespaceOrNewline(c.unicode());
    });
    return textIsEmpty && floatingImages.isEmpty() && !hasEmbeddedContent();
}

bool NoteRecord::isEmptyNote(const QList<FloatingImage> &defaultImages) const
{
    // Being pinned, filed in a folder or having a reminder is enough to make the note count as
    // used, even with no text.
    if (isLocked || isPinned || !folderIDs.isEmpty() || !reminders.isEmpty() ||
        hasEmbeddedContent() || !TextCharacters::isBlank(text))
        return false;
    // The hash holds pointers into defaultImages, so that list must stay unchanged until the check
    // below is done.
    QHash<QUuid, const FloatingImage *> templatesByID;
    for (const FloatingImage &image : defaultImages)
        templatesByID.insert(image.id, &image);
    // A note without images passes. An image with no template identifier, or one whose template is
    // not in defaultImages, gets a null source and makes the note non-empty.
    return std::ranges::all_of(floatingImages, [&](const FloatingImage &image) {
        const FloatingImage *source = image.defaultTemplateSourceID
                                          ? templatesByID.value(*image.defaultTemplateSourceID)
                                          : nullptr;
        return source && image.matchesDefaultTemplate(*source);
    });
}

bool NoteRecord::isBlank() const
{
    // Does not look at the lock: callers that must not treat a locked note as blank test
    // isLocked first.
    return TextCharacters::isBlank(title) && TextCharacters::isBlank(text) &&
           floatingImages.isEmpty() && !hasEmbeddedContent() && reminders.isEmpty();
}

bool NoteRecord::holdsNothingToKeep(const QList<FloatingImage> &defaultImages) const
{
    // There are two ways to qualify. A blank note has no title, and its pin and folders are not
    // looked at. A note with a placeholder title must also pass isEmptyNote(), which allows
    // unchanged default images but no pin or folder.
    return !isLocked &&
           (isBlank() || (NoteTitles::isPlaceholderTitle(title) && isEmptyNote(defaultImages)));
}

qsizetype NoteRecord::floatingObjectCount() const
{
    // Inline items, codeBlocks and fileAttachments sit in the text and are not counted. A new
    // floating list has to be added to this sum by hand.
    return floatingCodeBlocks.size() + floatingImages.size() + floatingFileAttachments.size() +
           floatingVideos.size() + floatingTextBoxes.size() + floatingDividers.size() +
           floatingShapes.size() + floatingNoteReferences.size() + floatingFolderShortcuts.size() +
           floatingLinkPreviews.size() + floatingContactCards.size() + floatingClickers.size() +
           floatingFocusTimers.size() + floatingProgress.size() + floatingCountdowns.size() +
           floatingShortcuts.size() + floatingMindMaps.size() + floatingChecklists.size() +
           floatingTables.size();
}

QList<QUuid> NoteRecord::codeSnippetIDs() const
{
    QList<QUuid> ids;
    ids.reserve(codeBlocks.size() + floatingCodeBlocks.size());
    for (const CodeSnippet &snippet : codeBlocks)
        ids.append(snippet.id);
    // Inline snippets come first, then floating blocks, each group in its stored order.
    for (const FloatingCodeBlock &block : floatingCodeBlocks)
        ids.append(block.id);
    return ids;
}

NoteRecord NoteRecord::sanitizedFromCloud() const
{
    // The work is done on a copy, so the record received stays as it was.
    NoteRecord note = *this;
    note.schemaVersion = std::max<qint64>(note.schemaVersion, 1);
    // The arguments after the value are the fallback and the two limits: an opacity of 3 becomes
    // 1, and a non-finite one becomes 0.9.
    note.opacity = FieldRules::finiteClamped(note.opacity, 0.9, 0.1, 1);
    note.textOpacity = FieldRules::finiteClamped(note.textOpacity, 0.9, 0.1, 1);
    note.fontSize = FieldRules::finiteClamped(note.fontSize, 18, 8, 50);
    // Text that is no six-digit colour is dropped here, so the note falls back on its palette
    // colour.
    note.customColorHex = normalizedSixDigitHex(note.customColorHex);
    note.lastCustomColorHex = normalizedSixDigitHex(note.lastCustomColorHex);
    note.customTextColorHex = normalizedSixDigitHex(note.customTextColorHex);
    return note;
}
