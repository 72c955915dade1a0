#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>
#include <utility>

class MirvoTextView;
struct NoteReminder;
class QMenu;
class QPainter;
class QPointF;
class QRect;

// The text reminders of one text view: the "mirvoReminderAnchor" marks that tie words to a
// reminder of the note, the capsules and underlines drawn under those words, the text menu's
// reminder entry, the swap of an inline reminder's marker and phrase, and the question asked
// once about a reminder whose words are gone. Owned by the view; it paints two of the view's
// layers and reads the note's reminders through the note window around the view.
class ReminderAnchorMarks : public QObject
{
public:
    explicit ReminderAnchorMarks(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static ReminderAnchorMarks &of(const MirvoTextView &view);

    // The reminder anchored at the first anchor inside the range, enabled or not; none outside
    // a note window.
    std::optional<QUuid> reminderIDForTextRange(const TextRange &range) const;
    // "Set Reminder…" on a selection that shows some text, "Remove Reminder" on one holding a
    // reminder's anchor; nothing while there is no panel to open.
    void addReminderMenuEntry(QMenu &menu, const TextRange &selection);
    // Opens the note's reminders panel for a new anchor over the selection; nothing for a
    // selection of only white space.
    void openSelectionReminderPanel();

    // Highlights (ReminderAnchorMarks+Highlights.cpp): a capsule behind the words of a reminder
    // made from a typed suggestion, stronger under the pointer, and an orange underline under
    // those of any other text reminder, both worked out from the note's reminders at every paint.
    QList<std::pair<NoteReminder, QUuid>> inlineTextReminders() const;
    QSet<QUuid> plainTextReminderAnchorIDs() const;
    // Every run of the anchor and what lies between them; none when the text has none.
    std::optional<TextRange> reminderAnchorRange(const QUuid &anchorID) const;
    // The inline reminder whose capsule holds the point, in the view's viewport coordinates.
    std::optional<NoteReminder> inlineReminderAtPoint(const QPointF &point) const;

    // Orphans (ReminderAnchorMarks+Orphans.cpp). Whether a run of the anchor holds a character
    // other than white space and line breaks.
    bool reminderAnchorHasVisibleText(const QUuid &anchorID) const;
    // On the next turn, asks once about each of the note's text reminders whose words are gone
    // whether to delete it; a reminder kept is not asked about again in this view. Nothing while
    // an inline reminder's marker is being swapped.
    void checkOrphanedReminderAnchors();
    // The note's text reminders whose words are gone and that were not kept; those whose
    // anchor the clipboard holds only with `includingClipboard` (the note is closing).
    QList<NoteReminder> orphanedTextReminders(bool includingClipboard);
    // Decides in place of the user whether an orphaned reminder goes (tests, scripted flows);
    // without it a window-modal question asks.
    std::function<void(const NoteReminder &, std::function<void(bool)>)>
        askToDeleteOrphanedReminder;
    // While another note takes this note's selection by a drag that moves it: those words are
    // as good as gone, so the reminders they carry move with them.
    void setSelectionMovingOut(const std::optional<TextRange> &range)
    {
        m_selectionMovingOut = range;
    }

    // The runs of an anchor, in text order.
    QList<TextRange> reminderAnchorRuns(const QUuid &anchorID) const;
    // Marks the range with the anchor, as a restyle.
    void addReminderAnchorMark(const TextRange &range, const QUuid &anchorID);
    // Takes the anchor off every run that carries it, as a restyle; false when none did.
    bool removeReminderAnchorMarks(const QUuid &anchorID);
    // Takes every reminder anchor off the whole text, as one restyle.
    void removeAllReminderAnchorMarks();
    // Swaps an inline reminder's marker and its typed phrase: the range (which must read as
    // `expected` when given) becomes `replacement` in the look of its first character, without
    // that character's anchor or attachment, marked with `anchor` when given. The edit goes
    // past the change check but is not a step of the history's own; the caret keeps its place
    // in the text (inside the range it goes to the replacement's end). Where the replacement
    // now stands; none, with nothing changed, for a range that is empty, outside the text or
    // not as expected, or a change the view refuses.
    std::optional<TextRange> replaceReminderMarkerText(const TextRange &range,
                                                       const std::optional<QString> &expected,
                                                       const QString &replacement,
                                                       const std::optional<QUuid> &anchor);

private:
    void drawInlineReminderCapsules(QPainter &painter, const QRect &dirty) const;
    void drawReminderAnchorUnderlines(QPainter &painter) const;

    MirvoTextView &m_view;
    bool m_isMutatingInlineReminderEmbed = false;
    bool m_orphanCheckPosted = false;
    bool m_askingAboutOrphans = false;
    QSet<QUuid> m_keptOrphanedReminders;
    std::optional<TextRange> m_selectionMovingOut;
};
