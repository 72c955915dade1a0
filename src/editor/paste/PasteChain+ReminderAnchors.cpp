/*
 * Decides for each reminder anchor in pasted text whether it stays attached to its reminder or is
 * stripped. It has to run before the insertion, while the selection and the marks in the view
 * still describe the document as it was.
 */
#include "editor/paste/PasteChain.h"

#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/TextReminderAnchorPosition.h"
#include "model/richtext/AttributedText.h"

#include <algorithm>

void PasteChain::adoptPastedReminderAnchors(AttributedText &text)
{
    const QList<TextReminderAnchorPosition> pasted = TextReminderAnchorPosition::collect(text, {});
    if (pasted.isEmpty())
        return;
    const TextRange replaced = m_view.selectedRange();
    const std::optional<HostedNote> note = HostedNote::of(&m_view);
    for (const TextReminderAnchorPosition &position : pasted) {
        // One anchor marks one stretch: words still marked outside what the paste replaces
        // make this a copy.
        const QList<TextRange> runs =
            m_view.reminderAnchorMarks().reminderAnchorRuns(position.anchorID);
        const bool markedElsewhere = std::ranges::any_of(runs, [&replaced](const TextRange &run) {
            // With 10 to 20 replaced, a run from 12 to 18 vanishes in the paste and does not
            // count, while one from 5 to 12 does, because part of it stays.
            return run.location < replaced.location || run.end() > replaced.end();
        });
        // Adoption is asked for last, so a reminder is not moved on behalf of a mere copy. A view
        // without a hosted note adopts nothing, and its pasted anchors are stripped.
        if (!markedElsewhere && note &&
            note->services.adoptPastedTextReminder(note->id, position.anchorID))
            continue;
        for (const ValueRun &run : text.valueRuns(TextAttribute::ReminderAnchor)) {
            const QString *value = std::get_if<QString>(&run.value);
            // Only runs with this anchor's id lose the attribute; other anchors in the same text
            // are judged in their own turn.
            if (value && QUuid::fromString(*value) == position.anchorID)
                text.removeAttribute(TextAttribute::ReminderAnchor, run.location, run.length);
        }
    }
}
