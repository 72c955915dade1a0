#pragma once

#include <QtCore/QString>
#include <optional>

class AttributedText;
struct NoteRecord;

namespace PreviewReminderAnchors {

// The phrases that text-anchored reminders (not those shown as inline capsules) point at,
// taken from the record's text by their stored positions; positions outside the text are
// skipped.
QStringList anchoredPhrases(const NoteRecord &record);

// The first occurrence of each phrase underlined in the reminder orange. Without an
// attributed preview the plain body is used, and nothing comes back when no phrase was found.
std::optional<AttributedText> underliningReminderAnchors(const NoteRecord &record,
                                                         const std::optional<AttributedText> &attributed,
                                                         const QString &body);

} // namespace PreviewReminderAnchors
