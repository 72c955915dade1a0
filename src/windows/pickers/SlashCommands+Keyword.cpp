#include "windows/slash/SlashCommands.h"

#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "model/keywords/KeywordWordRange.h"
#include "model/values/Identifier.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteWindowWidget.h"

void SlashCommands::insertKeywordFromSlash(const QUuid &noteID)
{
    auto *textView = qobject_cast<MirvoTextView *>(noteWindowTextView(m_windows.window(noteID)));
    if (!textView)
        return;
    const QString text = textView->string();
    TextRange range = textView->selectedRange();
    if (range.length == 0) {
        const std::optional<TextRange> word = keywordWordRange(text, range.location);
        if (!word) {
            // A placeholder pill, selected, that typing replaces while staying the keyword.
            const qsizetype at = std::min(range.location, qsizetype(text.size()));
            const std::optional<QUuid> id =
                textView->keywordPills().makeKeyword(tr("keyword"), {at, 0});
            if (!id)
                return;
            const QString idText = Identifier::text(*id);
            const std::optional<TextRange> pill =
                textView->keywordPills().keywordUnionRange(idText);
            if (!pill)
                return;
            textView->setSelectedRangeQuietly(*pill);
            textView->rememberedSelection().remember(pill->length >= 1 ? std::optional(*pill)
                                                                       : std::nullopt);
            textView->typingAttributes().releaseKeywordException(*pill);
            textView->typingAttributes().keywordStampException = idText;
            QTextCharFormat typing = textView->typingAttributes().format();
            TextFormats::set(typing, TextAttribute::Keyword, idText);
            textView->typingAttributes().setSanitized(typing);
            return;
        }
        range = *word;
    }
    const std::optional<KeywordPills::KeywordCandidate> candidate =
        textView->keywordPills().keywordCandidate(range);
    if (candidate)
        textView->keywordPills().makeKeyword(candidate->term, candidate->range);
}
