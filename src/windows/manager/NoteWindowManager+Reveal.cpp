#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextScrollGuard.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/RedactedText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/services/StackServices.h"

namespace {

std::optional<TextRange> revealFirstKeywordRange(const AttributedText &text, const QUuid &keywordID)
{
    for (const ValueRun &run : text.valueRuns(TextAttribute::Keyword)) {
        const auto *value = std::get_if<QString>(&run.value);
        if (value && QUuid::fromString(*value) == keywordID)
            return TextRange{run.location, run.length};
    }
    return std::nullopt;
}

bool revealTouchesRedaction(const AttributedText &text, const TextRange &range)
{
    return std::any_of(text.runs().cbegin(), text.runs().cend(), [&](const AttributeRun &run) {
        return run.location < range.end() && range.location < run.end() &&
               RedactedText::isRedacted(run.attributes);
    });
}

} // namespace

void NoteWindowManager::openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn,
                                               std::function<void()> completion)
{
    // A note of a saved stack comes back with its stack around it.
    if (!stack().openSavedStackContainingNote(noteID))
        openNoteWindow(noteID, activate, false, fadeIn);
    if (completion)
        m_scheduler.post(this, std::move(completion));
}

void NoteWindowManager::revealKeywordInNote(const QUuid &noteID,
                                            const std::optional<QUuid> &keywordID,
                                            const QString &searchText)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    MirvoTextView *textView = record && !record->isLocked ? noteTextView(noteID) : nullptr;
    if (!textView)
        return;
    const AttributedText text = TextDocumentBridge::content(*textView->document());
    std::optional<TextRange> range;
    if (keywordID) {
        range = revealFirstKeywordRange(text, *keywordID);
    } else if (const qsizetype found = text.text().indexOf(searchText, 0, Qt::CaseInsensitive);
               found >= 0) {
        range = TextRange{found, searchText.size()};
    }
    // A keyword inside blacked-out text stays hidden.
    if (!range || range->length <= 0 || revealTouchesRedaction(text, *range))
        return;
    textView->setSelectedRange(*range);
    textView->scrollGuard().scrollRangeToVisible(*range);
}
