#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/FullPictureCardActions.h"

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <memory>

class NoteDictation;
class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class ShortcutsBridge;
struct FloatingImage;
struct NoteRecord;
struct NoteWindowRoomContext;

// What a note's card in the Full Picture or the library does to its note: an object mini's
// controls, inline tallies, checklist rows, opening the note at an object, a footnote or a
// reminder, and the shortcuts cards run through the program's one bridge. Through the open
// note's editor with undo, else through the store without; nothing on a locked note not
// unlocked in this run. Main thread only.
class CardNoteActions : public QObject, public FullPictureCardActions
{
    Q_OBJECT

public:
    CardNoteActions(const NoteWindowRoomContext &context, NoteDictation &dictation);
    ~CardNoteActions() override;

    void openNoteReminders(const QUuid &noteID, const std::optional<QUuid> &reminderID) override;
    void stepPreviewTally(const QUuid &noteID, const QUuid &tallyID, bool increase) override;
    void performPreviewObjectControl(const QUuid &noteID, const QUuid &objectID,
                                     const FanObjectControl &control) override;
    std::optional<QUuid> dictatingNoteID() const override;
    QMetaObject::Connection observeDictation(QObject *receiver,
                                             std::function<void()> changed) override;
    void stopDictationFromCard() override;

    static constexpr qsizetype previewChecklistItemLimit = 200;
    void setPreviewChecklistItemText(const QUuid &noteID, const QUuid &checklistID,
                                     const std::optional<QUuid> &itemID, const QString &text);
    void stepPreviewClicker(const QUuid &noteID, const QUuid &clickerID, bool increase,
                            bool isRepeat);
    void changePreviewProgress(const QUuid &noteID, const QUuid &progressID, bool increase,
                               bool isRepeat, std::optional<double> fraction);
    void togglePreviewFocusTimer(const QUuid &noteID, const QUuid &timerID);
    // A checklist row's circle clicked on a card; false when nothing was toggled. The caller
    // refreshes the card.
    bool togglePreviewChecklistItem(const QUuid &noteID, const QUuid &checklistID,
                                    const QUuid &itemID);
    // A row's subtasks folded away or shown again from a card; nothing for a row without any.
    void togglePreviewChecklistSubtasks(const QUuid &noteID, const QUuid &checklistID,
                                        const QUuid &itemID);
    // The note's record when a card may act on it: none when it is missing, or locked and not
    // unlocked in this run.
    std::optional<NoteRecord> cardNoteRecord(const QUuid &noteID) const;
    // The follow-ups of opening a note from a card: each waits one more turn, then acts only
    // while the note may still be changed from a card and its view is there.
    void presentObjectFootnoteInOpenNote(const QUuid &noteID, const QUuid &footnoteID,
                                         const QUuid &objectID);
    void beginNewItemInOpenChecklist(const QUuid &noteID, const QUuid &checklistID);
    // Selects the floating object in the note's open text view and scrolls it into view.
    void selectObjectInOpenNote(const QUuid &noteID, const QUuid &objectID);
    // Opens the note of a reminder that is still there. Reminders have no place of their own
    // in a note to be brought to yet, so the note opens as it is.
    void openNoteAtReminder(const QUuid &noteID, const QUuid &reminderID);
    // Runs a card's shortcut unless a run of it from a card is under way; a failed run is
    // told in an alert.
    void runShortcutFromCard(const QString &shortcutID);
    // The open overview's card of the note is brought up to date, and the note recorded as
    // last viewed when asked.
    void refreshOverviewPreview(const QUuid &noteID, bool recordAsLastViewed);
    void previewImageFromCard(const FloatingImage &image);
    void openAttachmentFromCard(const NoteRecord &record, const QUuid &objectID);
    // The cards in every note and the runs started here share one bridge, the program's while
    // this room lends it.
    void installProgramBridge();
    void releaseProgramBridge();

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
    NoteDictation &m_dictation;
    std::unique_ptr<ShortcutsBridge> m_desktopShortcuts;
    QSet<QString> m_runningCardShortcutIDs;
};
