/*
 * Builds the spoken line as a list of parts in a fixed order; a state adds its part only when it
 * holds, so a plain note reads as title and preview alone.
 */
#include "model/library/LibraryItem.h"

#include "model/values/TranslationContext.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QStringList>

namespace {

// What a screen reader reads of the preview, counted in user-perceived characters.
constexpr qsizetype itemSummaryPreviewLength = 80;

constexpr TranslationContext itemSummaryWord("LibraryItem");

} // namespace

QString LibraryItem::accessibilitySummary() const
{
    QStringList parts{title};
    if (isLocked)
        parts.append(itemSummaryWord(QT_TRANSLATE_NOOP("LibraryItem", "Locked")));
    if (isPinned)
        parts.append(itemSummaryWord(QT_TRANSLATE_NOOP("LibraryItem", "Favorite")));
    // Silenced reminders replace the usual phrase. Untranslated, a pinned note "Milk" with
    // silenced reminders and no preview reads "Milk, Favorite, Reminders silenced".
    if (hasReminders)
        parts.append(remindersSilenced
                         ? itemSummaryWord(QT_TRANSLATE_NOOP("LibraryItem", "Reminders silenced"))
                         : itemSummaryWord(QT_TRANSLATE_NOOP("LibraryItem", "Has reminder")));
    if (!preview.isEmpty())
        parts.append(TextCharacters::leadingGraphemes(preview, itemSummaryPreviewLength));
    return parts.join(u", ");
}
