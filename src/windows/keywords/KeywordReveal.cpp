/*
 * Finds where a keyword stands in a note's open text, then selects it and scrolls to it. A note
 * that is missing or locked ends the call before its text is read. One copy of the document's
 * content supplies the keyword runs, the searched text and the redacted runs, so the ranges
 * compared belong to the same text.
 */
#include "windows/keywords/KeywordReveal.h"

#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewDocument.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/RedactedText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"

#include <algorithm>

namespace {

std::optional<TextRange> revealFirstKeywordRange(const AttributedText &text, const QUuid &keywordID)
{
    for (const ValueRun &run : text.valueRuns(TextAttribute::Keyword)) {
        const auto *value = std::get_if<QString>(&run.value);
        // The ids are compared as parsed values, so braces or letter case in the stored string
        // make no difference.
        if (value && QUuid::fromString(*value) == keywordID)
            return TextRange{run.location, run.length};
    }
    return std::nullopt;
}

bool revealTouchesRedaction(const AttributedText &text, const TextRange &range)
{
    return std::any_of(text.runs().cbegin(), text.runs().cend(), [&](const AttributeRun &run) {
        // Ends are exclusive: a redacted run from 5 to 10 touches a range from 9 to 12, but not
        // one that starts at 10.
        return run.location < range.end() && range.location < run.end() &&
               RedactedText::isRedacted(run.attributes);
    });
}

} // namespace

KeywordReveal::KeywordReveal(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store)
{}

void KeywordReveal::revealKeywordInNote(const QUuid &noteID, const std::optional<QUuid> &keywordID,
                                        const QString &searchText)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    MirvoTextView *textView =
        record && !record->isLocked ? m_windows.liveTextView(noteID) : nullptr;
    if (!textView)
        return;
    const AttributedText text = TextDocumentBridge::content(noteDocument(*textView));
    std::optional<TextRange> range;
    if (keywordID) {
        // An id that matches no run leaves the range empty; the search text is tried only when no
        // id was given.
        range = revealFirstKeywordRange(text, *keywordID);
    } else if (const qsizetype found = text.text().indexOf(searchText, 0, Qt::CaseInsensitive);
               found >= 0) {
        // An empty search text is found at 0 with length 0, which the length check below turns
        // away.
        range = TextRange{found, searchText.size()};
    }
    // A keyword inside blacked-out text stays hidden.
    if (!range || range->length <= 0 || revealTouchesRedaction(text, *range))
        return;
    setSelectedRange(*textView, *range);
    TextScrollGuard::of(*textView).scrollRangeToVisible(*range);
}
