/*
 * Builds the spoken sentence for a surfaced note from its numbered title and a detail about the
 * reminder's anchor. Each missing piece has its own fallback: no note or no title gives a general
 * phrase, no anchor gives a whole-note detail, and no preview gives a phrase naming the kind.
 */
#include "model/reminders/ReminderAnnouncement.h"

#include "model/note/NoteReminder.h"
#include "model/note/ReminderAnchor.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/TranslationContext.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace ReminderAnnouncement {

namespace {

constexpr TranslationContext tr("ReminderAnnouncement");

} // namespace

std::optional<QString> normalizedPart(const std::optional<QString> &part)
{
    if (!part)
        return std::nullopt;
    // Line breaks and tabs would otherwise reach the speech as they are: "  Buy \n milk " becomes
    // "Buy milk".
    const QString joined = part->split(QRegularExpression(QStringLiteral("\\s+")),
                                       Qt::SkipEmptyParts)
                               .join(QLatin1Char(' '))
                               .trimmed();
    return joined.isEmpty() ? std::nullopt : std::optional(joined);
}

QString text(const std::optional<NoteRecord> &note, const QList<NoteRecord> &notes,
             const std::optional<NoteReminder> &reminder)
{
    if (!note)
        return tr("Mirvo reminder");
    // Tested before title and preview are read, so nothing of a locked note gets into the
    // sentence.
    if (note->isLocked)
        return tr("Mirvo reminder. Tap to open the note.");
    const std::optional<QString> title = normalizedPart(note->numberedDisplayTitle(notes));
    if (!title)
        return tr("Mirvo reminder");
    QString detail;
    if (!reminder || !reminder->anchor) {
        detail = tr("Full note reminder");
    } else {
        const std::optional<QString> preview = normalizedPart(reminder->anchorTextPreview);
        const ReminderAnchor::Kind kind = reminder->anchor->kind;
        const QString kindName = reminderAnchorKindLabel(kind);
        // Marked text speaks for itself, so a note "Groceries" with the preview "milk" gives
        // "Groceries. milk"; for an object the kind's name goes before the preview.
        if (kind == ReminderAnchor::Kind::textRange)
            detail = preview.value_or(tr("Text reminder"));
        else
            detail = preview ? kindName + QStringLiteral(": ") + *preview
                             : tr("%1 reminder").arg(kindName);
    }
    return *title + QStringLiteral(". ") + detail;
}

} // namespace ReminderAnnouncement
