#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/JotSubmissionManaging.h"

#include <QtCore/QObject>

class NoteStore;
class NoteWindowRegistry;
class Scheduler;
struct NoteWindowRoomContext;
struct TextRange;

// Jots: a jot goes into its note's open editor, else into the stored record, and its reminder
// onto the text it left. A jot that cannot go where it was sent goes, whole, into a new note.
// The note that took it is written to disk before jotToNote returns: none when that write
// failed (the store tells the user), as when nothing was placed. Main thread only.
class JotRouting : public QObject, public JotSubmissionManaging
{
    Q_OBJECT

public:
    explicit JotRouting(const NoteWindowRoomContext &context);

    std::optional<QUuid> jotToNote(const QString &text, const std::optional<QUuid> &noteID,
                                   bool forceNew, const std::optional<Date> &reminderDate,
                                   const std::optional<NoteReminderRecurrence> &recurrence,
                                   bool inlineEmbed) override;
    void sortNotesByLastViewed(QList<NoteRecord> &notes) override;
    bool isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate) override;
    std::optional<QUuid> mostRecentlyViewedOpenNoteID() override;
    bool isNoteUnlocked(const QUuid &noteID) const override;
    bool hasVisibleWindow(const QUuid &noteID) const override;
    // After a jot its note comes forward (a new one once shown), then its text takes the
    // keyboard.
    static constexpr double newJotNoteActivationDelaySeconds = 0.15;
    static constexpr double jotNoteActivationDelaySeconds = 0.08;
    static constexpr double jotFocusDelaySeconds = 0.05;
    // The jot's reminder, added after its text is in the note.
    void addJotReminder(const QUuid &noteID, const QString &jotText,
                        const std::optional<TextRange> &insertedRange, Date fireDate,
                        const std::optional<NoteReminderRecurrence> &recurrence, bool inlineEmbed);

private:
    std::optional<QUuid> usableJotTarget(const std::optional<QUuid> &noteID, bool forceNew);
    std::optional<QUuid> jotIntoNewNote(const QString &text,
                                        const std::optional<Date> &reminderDate,
                                        const std::optional<NoteReminderRecurrence> &recurrence,
                                        bool inlineEmbed);
    void applyNewJotNoteText(NoteRecord &record, const QString &text) const;
    // The note's text view into its record, then the notes file written at once; false when
    // either failed.
    bool writeJotToDisk(const QUuid &noteID);
    // Where the jot landed in the note; none when it did not.
    std::optional<TextRange> appendJotToNote(const QUuid &noteID, const QString &text);
    void activateNewJotNoteWindow(const QUuid &noteID);
    void activateJotNoteWindow(const QUuid &noteID);
    void focusEditorAtEnd(const QUuid &noteID);

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
};
