/*
 * Turns the selection, or the word at the caret when nothing is selected, into a keyword pill.
 * With neither, it inserts a placeholder pill, selects it and prepares the typing format so that
 * the replacement text carries the same keyword identifier. The placeholder path returns early;
 * the other two meet at the candidate check at the end.
 */
#include "windows/slash/SlashCommands.h"

#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/keywords/KeywordWordRange.h"
#include "model/values/Identifier.h"
#include "model/values/text/TextRange.h"
#include "windows/manager/rooms/NoteWindowLookup.h"
#include "windows/window/reach/NoteWindowTextView.h"

void SlashCommands::insertKeywordFromSlash(const QUuid &noteID)
{
    auto *textView = asNoteTextView(noteWindowTextView(m_windowLookup.window(noteID)));
    if (!textView)
        return;
    KeywordPills &pills = KeywordPills::of(*textView);
    const QString text = noteText(*textView);
    TextRange range = selectedRange(*textView);
    if (range.length == 0) {
        const std::optional<TextRange> word = keywordWordRange(text, range.location);
        if (!word) {
            // A placeholder pill, selected, that typing replaces while staying the keyword.
            const qsizetype at = std::min(range.location, qsizetype(text.size()));
            // The range has zero length, so the placeholder is inserted at the caret and replaces
            // nothing. The position is capped at the text's length.
            const std::optional<QUuid> id = pills.makeKeyword(tr("keyword"), {at, 0});
            if (!id)
                return;
            const QString idText = Identifier::text(*id);
            // The pill's range is looked up by identifier, not worked out from the term's length,
            // as the inserted pill need not match it.
            const std::optional<TextRange> pill = pills.keywordUnionRange(idText);
            if (!pill)
                return;
            setSelectedRangeQuietly(*textView, *pill);
            RememberedSelection::of(*textView).remember(pill->length >= 1 ? std::optional(*pill)
                                                                          : std::nullopt);
            TypingAttributes &typingAttributes = TypingAttributes::of(*textView);
            // The old exception is released for this range before the new identifier is set, and
            // the identifier is in place before the format that carries it goes to setSanitized.
            // Keep this order.
            typingAttributes.releaseKeywordException(*pill);
            typingAttributes.keywordStampException = idText;
            QTextCharFormat typing = typingAttributes.format();
            TextFormats::set(typing, TextAttribute::Keyword, idText);
            typingAttributes.setSanitized(typing);
            return;
        }
        range = *word;
    }
    // A range that yields no candidate leaves the text unchanged.
    const std::optional<KeywordPills::KeywordCandidate> candidate = pills.keywordCandidate(range);
    if (candidate)
        pills.makeKeyword(candidate->term, candidate->range);
}
