#pragma once

#include "model/note/ReminderAnchor.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

// What a reminders panel was opened for: the text range or object a new reminder will point
// at, the short text the panel shows of it, the characters still to be marked in the note text
// when the reminder is saved, and the typed phrase an inline suggestion came from.
struct ReminderAnchorContext
{
    ReminderAnchor anchor;
    std::optional<QString> preview;
    std::optional<TextRange> pendingTextRange;
    std::optional<QString> inlineSourceText;

    bool operator==(const ReminderAnchorContext &) const = default;
};
