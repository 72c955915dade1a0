#pragma once

#include "platform/time/Clock.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/ReminderPanelServices.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <utility>

class ContextMenuPanel;
class NoteStore;
class NoteWindow;
class NoteWindowRegistry;
class Scheduler;
struct NoteWindowRoomContext;

// The reminder panel: at most one per note, beside its window, for the whole note or one
// anchor, optionally editing one reminder or starting from a draft. A request while the note's
// panel shows closes it; one for the same anchor within 0.35 s of a close is the click that
// closed it and opens nothing. An object that already has a reminder opens the panel for the
// whole note. What the panel asks of the notes is answered here. Main thread only.
class ReminderPanels : public QObject, public ReminderPanelServices
{
    Q_OBJECT

public:
    explicit ReminderPanels(const NoteWindowRoomContext &context);

    void showReminderPanel(const QUuid &noteID,
                           const std::optional<ReminderAnchorContext> &anchorContext = std::nullopt,
                           const std::optional<ReminderDraft> &draft = std::nullopt,
                           const std::optional<QUuid> &editingReminderID = std::nullopt,
                           bool isHandoff = false);
    // Closes it fading; Escape hands the keyboard back to the note's text.
    void closeReminderPanel(const QUuid &noteID, bool restoreFocus) override;
    bool anchorHasReminder(const std::optional<ReminderAnchorContext> &context,
                           const QUuid &noteID) const;
    // The application reset: every panel goes at once with its monitors, no fade.
    void dropAllReminderPanels();
    // The note's text view and its objects ask for the note's panel.
    void connectReminderPanelRequests(NoteWindow &window);
    // The notes with a reminder panel open (the slash reminder dropdown while it shows), by
    // note: like an open popover, it keeps the note's editor and window.
    QHash<QUuid, QPointer<ContextMenuPanel>> reminderPanels;
    // What stops each open panel's watch.
    QHash<QUuid, std::function<void()>> reminderPanelCleanup;

    QList<NoteReminder> noteReminders(const QUuid &noteID) const override;
    JotBarAccentPalette reminderPanelPalette(const QUuid &noteID) const override;
    bool isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate) override;
    void addPanelReminder(const QUuid &noteID, const NoteReminder &reminder,
                          const std::optional<TextRange> &pendingRange) override;
    bool updatePanelReminder(const QUuid &noteID, const QUuid &reminderID, Date fireDate,
                             const std::optional<NoteReminderRecurrence> &recurrence,
                             ReminderSound sound) override;
    void setPanelRemindersEnabled(const QUuid &noteID, const std::optional<QUuid> &reminderID,
                                  bool enabled) override;
    void deleteReminder(const QUuid &noteID, const QUuid &reminderID) override;
    std::optional<Rect> noteWindowFrame(const QUuid &noteID) const override;
    void moveNoteWindow(const QUuid &noteID, Point origin) override;
    bool isAudioOnlyVideo(const QUuid &noteID, const QUuid &videoID) const override;
    void previewReminderSound(ReminderSound sound) override;
    Scheduler &scheduler() const override;

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
    QHash<QUuid, ReminderAnchor> reminderPanelOpenAnchor;
    // The anchor of each note's panel closed last, and when.
    QHash<QUuid, std::pair<std::optional<ReminderAnchor>, Clock::Instant>> reminderPanelToggleGuard;
};
