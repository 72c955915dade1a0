#pragma once

#include "capture/JotBarConfirmAction.h"
#include "model/jots/JotBarSurface.h"
#include "model/reminders/JotReminderOption.h"
#include "model/values/AssignIfChanged.h"
#include "windows/services/JotSubmissionService.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <array>
#include <optional>

class Clock;
class JotSubmissionManaging;
class NoteStore;
struct NoteRecord;

// The jot bar's state: the draft, which control has the keyboard, which surface is open under
// the bar, where the jot goes and with which reminder, and the confirmation of the jot just
// added. Draws nothing; `changed` tells the bar's views to read it again. The draft outlives
// a hide, so text typed but not sent is there at the next opening.
class JotBarViewModel : public QObject
{
    Q_OBJECT
public:
    using ReminderOption = JotReminderOption;
    using ConfirmAction = JotBarConfirmAction;
    using Destination = JotSubmissionService::Destination;
    using PendingReminder = JotSubmissionService::PendingReminder;

    using Surface = JotBarSurface;
    enum class FocusedControl { input, alarm, submit };

    struct ConfirmationInfo
    {
        QString noteTitle;
        std::optional<Date> reminderDate; // the minute the reminder goes off
        bool duplicate = false;
        bool operator==(const ConfirmationInfo &) const = default;
    };

    struct DestinationRow
    {
        std::optional<QUuid> id; // none: the new-note row
        QString title;
        QString colorHex; // six digits, no "#"
        QString meta;
        bool isFavorite = false;
        bool operator==(const DestinationRow &) const = default;
    };

    JotBarViewModel(NoteStore &store, const Clock &clock, QObject *parent = nullptr);

    void setWindowManager(JotSubmissionManaging *windows) { m_windows = windows; }

    // --- State, read by the views and the controller ---
    QString draftText() const { return m_draftText; }
    void setDraftText(const QString &text);
    int lineCount() const { return m_lineCount; }
    void setLineCount(int lines);
    bool isBarOnScreen() const { return m_isBarOnScreen; }
    void setBarOnScreen(bool onScreen);
    // Set while the bar shows the confirmation instead of the input row.
    const std::optional<ConfirmationInfo> &confirmation() const { return m_confirmation; }
    bool isIdle() const { return !m_confirmation; }
    Surface openSurface() const { return m_openSurface; }
    void setOpenSurface(Surface surface);
    FocusedControl focusedControl() const { return m_focusedControl; }
    void setFocusedControl(FocusedControl control);
    int dropdownMaxRows() const { return m_dropdownMaxRows; }
    void setDropdownMaxRows(int rows);
    int destinationScrollGeneration() const { return m_destinationScrollGeneration; }
    Destination destination() const { return m_destination; }
    const std::optional<PendingReminder> &pendingReminder() const { return m_pendingReminder; }
    Date customReminderDate() const { return m_customReminderDate; }
    void setCustomReminderDate(Date date);
    const std::optional<NoteReminderRecurrence> &detectedRecurrence() const
    {
        return m_detectedRecurrence;
    }
    ConfirmAction confirmActionFocus() const { return m_confirmActionFocus; }
    int selectedReminderIndex() const { return m_selectedReminderIndex; }
    std::optional<QUuid> lastJotDestinationID() const { return m_lastJotDestinationID; }

    // --- The bar (JotBarViewModel.cpp) ---

    // Back to a fresh input state; the draft stays unless asked.
    void reset(bool clearDraft);
    void cycleFocus(bool forward);
    // Sends the draft; the confirmation shown, or none when nothing was placed (no window
    // manager, a blank draft, the note limit), the draft then kept.
    std::optional<ConfirmationInfo> submit();
    std::optional<QUuid> implicitDestinationNoteID();
    bool isDestinationAccessible(const NoteRecord &note) const;

    // --- Destinations (JotBarViewModel+Destinations.cpp) ---

    // The notes a jot may go to, the last jot's first, then by last view, and the new-note
    // row at the end. Read afresh each time.
    QList<DestinationRow> destinationRows();
    bool isCurrentDestination(const DestinationRow &row);
    int highlightedDestinationIndex();
    void highlightDestinationRow(int index);
    void highlightCurrentDestination();
    // Above the first row the list closes; the highlight stops at the last.
    void moveDestinationHighlight(int delta);
    void chooseDestination(const std::optional<QUuid> &noteID);
    QString destinationTitle();
    // Top, bottom and accent for the bar's palette, from the destination note.
    std::array<QString, 3> accentSourceHexes();
    static std::array<QString, 3> noteAccentSourceHexes(const NoteRecord &note);

    // --- Reminders (JotBarViewModel+Reminders.cpp) ---

    QList<ReminderOption> reminderOptions() const;
    void chooseReminderOption(ReminderOption option);
    void activateReminderSelection();
    // Above the first option the list closes; the highlight stops at the last.
    void moveReminderSelection(int delta);
    void setPendingReminder(Date fireDate, const std::optional<NoteReminderRecurrence> &recurrence,
                            bool inlineEmbed);
    void presentReminderConfirm(Date date,
                                const std::optional<NoteReminderRecurrence> &recurrence);
    // Never earlier than a minute from now.
    void nudgeCustomReminderDate(double seconds);
    // Steps through the confirmation's buttons without wrapping.
    void moveConfirmFocus(int delta);
    void setConfirmActionFocus(ConfirmAction action);

Q_SIGNALS:
    void changed();

private:
    // Takes `value` into `field`, telling the views only when it differs.
    template<typename Value> void change(Value &field, const Value &value)
    {
        if (assignIfChanged(field, value))
            Q_EMIT changed();
    }
    QString destinationMeta(const NoteRecord &note);
    std::optional<NoteRecord> destinationNote();

    NoteStore &m_store;
    const Clock &m_clock;
    JotSubmissionManaging *m_windows = nullptr;

    QString m_draftText;
    bool m_isBarOnScreen = false;
    int m_lineCount = 1;
    std::optional<ConfirmationInfo> m_confirmation;
    Surface m_openSurface = Surface::none;
    FocusedControl m_focusedControl = FocusedControl::input;
    std::optional<QUuid> m_selectedDestinationRowID;
    int m_dropdownMaxRows = 6;
    int m_destinationScrollGeneration = 0;
    int m_selectedReminderIndex = 0;
    Destination m_destination;
    std::optional<PendingReminder> m_pendingReminder;
    Date m_customReminderDate;
    std::optional<NoteReminderRecurrence> m_detectedRecurrence;
    ConfirmAction m_confirmActionFocus = ConfirmAction::addReminder;
    std::optional<QUuid> m_lastJotDestinationID;
};
