#include "model/previews/minis/ChecklistDraft.h"

#include "model/values/text/TextCharacters.h"

#include <algorithm>

namespace ChecklistDraft {

qsizetype limitFor(const QString &text)
{
    return std::max(maximumCharacters, TextCharacters::graphemeCount(text));
}

QString clamped(const QString &draft, qsizetype limit)
{
    // Fewer code units than the limit can hold no more graphemes than it.
    if (draft.size() <= limit || TextCharacters::graphemeCount(draft) <= limit)
        return draft;
    return TextCharacters::leadingGraphemes(draft, limit);
}

std::optional<FanObjectControl> committed(const std::optional<QUuid> &editingItem, bool adding,
                                          const QString &draft)
{
    if (editingItem)
        return FanObjectControl::withItem(FanObjectControl::Kind::checklistSetText, *editingItem,
                                          draft);
    if (adding && !TextCharacters::isBlank(draft))
        return FanObjectControl::appendText(draft);
    return std::nullopt;
}

} // namespace ChecklistDraft
