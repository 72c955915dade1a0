#pragma once

#include "model/values/Date.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

class ReminderPhraseLocator;

// Which text a jot's reminder holds once the jot is in its note: the line of the jot that
// names the reminder, the whole jot, or (when the jot is not found) the note as a whole.
namespace JotReminderPlacement {

struct Placement
{
    std::optional<TextRange> range; // none: the reminder is the note's
    std::optional<QString> anchorTextPreview;
    std::optional<QString> inlineSourceText;
    bool placeCaretAfterAnchor = true;
};

Placement place(const QString &noteText, const std::optional<TextRange> &insertedRange,
                const QString &jotText, bool inlineEmbed, const ReminderPhraseLocator &locator,
                Date now);

} // namespace JotReminderPlacement
