#pragma once

#include "capture/CaptureService.h"
#include "model/appearance/AppearanceEnums.h"
#include "model/note/FolderFilter.h"
#include "model/note/FolderNoteOrders.h"
#include "model/note/NoteFolder.h"
#include "model/note/NoteReminderRecurrence.h"
#include "model/previews/fan/FanFullPreview.h"
#include "model/previews/NotePreview.h"
#include "model/values/Date.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSizeF>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class FanQuickJotDraftModel;
class GridScrollLiveState;
class QKeyEvent;
class QScreen;
class QWidget;

// The model of one shown Full Picture overview: its notes and folders, the filter and search
// that narrow them (`filteredNotes`, recomputed only after one of its four inputs was assigned),
// the quick jot open on a fan card with its offered reminder, and the interaction state the
// view writes into it. Published values emit their signal when they change; the notes and the
// full body emit on every assignment, since their equality does not see every field. Plain
// values notify nobody. Note identifiers are kept unique: a repeated one is dropped when the
// notes are assigned.
class FullPictureState final : public QObject
{
    Q_OBJECT

public:
    // Adds `text` to the note, with the reminder when a date is given; whether it was added.
    using QuickJotCommit =
        std::function<bool(const QUuid &noteID, const QString &text, bool fromPanel,
                           const std::optional<Date> &reminderDate,
                           const std::optional<NoteReminderRecurrence> &recurrence)>;
    using FullPreviewProvider = std::function<std::optional<FanFullPreview>(const QUuid &noteID)>;
    // Toggles a checklist row shown on a fan card; whether a row changed.
    using ChecklistToggle =
        std::function<bool(const QUuid &noteID, const QUuid &checklistID, const QUuid &rowID)>;
    using PendingKeyEvents = std::vector<std::unique_ptr<QKeyEvent>>;

    struct Setup
    {
        QList<NotePreview> allNotes;
        QList<NoteFolder> folders;
        FolderFilter folderFilter = FolderFilter::all();
        FullPictureLayoutMode layoutMode = FullPictureLayoutMode::Fan;
        FullPictureGridSize gridSize = FullPictureGridSize::Medium;
        bool springEnabled = false;
        FolderNoteOrders::Orders folderNoteOrders;
        QSizeF sidebarOffset{0, 0};
        bool balancesFanAroundMostRecent = false;
    };

    // An offered reminder is never sooner than this after the current time.
    static constexpr double minimumReminderLeadSeconds = 60;

    FullPictureState(const Clock &clock, Setup setup, QObject *parent = nullptr);
    ~FullPictureState() override;

    // Plain values, read and written by the view, the panel controller and the window manager.
    QPointer<QWidget> hostPanel;
    bool isFanDragging = false;
    // Moves the overview to the screen a fan drag settled on.
    std::function<void(QScreen *)> finishFanDrag;
    std::optional<QUuid> centeredFanNoteID;
    bool balancesFanAroundMostRecent = false;
    // Most recent first, as the panel controller last prepared them.
    QList<QUuid> fanRecencyOrderIDs;
    bool fanQuickJotSubmitting = false;
    QuickJotCommit quickJotCommit;
    FullPreviewProvider fanFullPreviewProvider;
    ChecklistToggle fanChecklistToggle;
    std::optional<NoteReminderRecurrence> fanQuickJotConfirmRecurrence;

    FanQuickJotDraftModel &fanQuickJotDraft() const { return *m_fanQuickJotDraft; }
    GridScrollLiveState &liveScroll() const { return *m_liveScroll; }

    // Key events that came before the quick-jot field had focus, kept as copies to replay.
    void queueFanQuickJotKeyEvent(const QKeyEvent &event);
    const PendingKeyEvents &fanQuickJotPendingKeyEvents() const { return m_pendingKeyEvents; }
    // Hands the queued key events over, leaving the queue empty.
    PendingKeyEvents takeFanQuickJotPendingKeyEvents();

    // The filter inputs: every assignment moves `filteredNotesVersion`, equal value or not.
    const QList<NotePreview> &allNotes() const { return m_allNotes; }
    void setAllNotes(const QList<NotePreview> &notes);
    const QList<NoteFolder> &folders() const { return m_folders; }
    void setFolders(const QList<NoteFolder> &folders);
    const FolderFilter &folderFilter() const { return m_folderFilter; }
    void setFolderFilter(const FolderFilter &filter);
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    // Counts the changes of the filter inputs, wrapping.
    quint64 filteredNotesVersion() const { return m_filteredNotesVersion; }
    // The notes shown under the folder filter and search, computed again only when an input
    // changed since the last read. Read it before the two lists below, which it refreshes.
    const QList<NotePreview> &filteredNotes() const;
    const QList<QUuid> &filteredNoteIDsCache() const { return m_filteredNoteIDsCache; }
    const QHash<QUuid, qsizetype> &filteredNoteIndices() const { return m_filteredNoteIndices; }

    // "__all__", "__unfiled__" or the folder's upper-case identifier: the current filter's key
    // in `folderNoteOrders`.
    QString folderOrderKey() const;
    // Shows a folder change of one note at once, while the store applies it; nothing for a note
    // that is not listed.
    void updateNoteFolderIDs(const QUuid &noteID,
                             const std::function<QSet<QUuid>(const QSet<QUuid> &)> &transform);
    // Reorders the notes around the most recent one the filter shows (or `focusID`, when it
    // shows that); the centre's place among the shown notes, or none when nothing was
    // reordered.
    std::optional<int> rebalanceFanAroundMostRecent(const std::optional<QUuid> &focusID,
                                                    const FolderFilter &filter);

    // Closes the quick jot, emptying its draft and key queue and withdrawing its reminder;
    // false when none was open.
    bool closeFanQuickJot();
    // Withdraws the offered reminder; false when none was offered.
    bool clearFanQuickJotConfirmation();
    void armFanQuickJotReminder(Date date, const std::optional<NoteReminderRecurrence> &recurrence);
    // Moves the offered date, never sooner than the minimum lead; nothing when none is offered
    // or the shift is not a number.
    void shiftFanQuickJotConfirmDate(double seconds);
    // Steps the focused confirmation button, stopping at either end.
    void moveFanQuickJotConfirmFocus(int delta);

    bool isDismissing() const { return m_isDismissing; }
    void setIsDismissing(bool value);
    FullPictureLayoutMode layoutMode() const { return m_layoutMode; }
    void setLayoutMode(FullPictureLayoutMode value);
    bool springEnabled() const { return m_springEnabled; }
    void setSpringEnabled(bool value);
    // A layout the onboarding tour asks for; the view applies it and clears it.
    std::optional<FullPictureLayoutMode> pendingTourLayoutSwitch() const
    {
        return m_pendingTourLayoutSwitch;
    }
    void setPendingTourLayoutSwitch(std::optional<FullPictureLayoutMode> value);
    bool layoutTransitionInProgress() const { return m_layoutTransitionInProgress; }
    void setLayoutTransitionInProgress(bool value);
    // The note whose fan card shows the open quick jot.
    std::optional<QUuid> fanQuickJotNoteID() const { return m_fanQuickJotNoteID; }
    void setFanQuickJotNoteID(std::optional<QUuid> value);
    // Moves on every failed submission; each change shakes the quick-jot box.
    int fanQuickJotErrorPulse() const { return m_fanQuickJotErrorPulse; }
    void setFanQuickJotErrorPulse(int value);
    // The full body of the centred fan card.
    const std::optional<FanFullPreview> &fanFullPreview() const { return m_fanFullPreview; }
    void setFanFullPreview(const std::optional<FanFullPreview> &preview);
    // The reminder date the quick jot offers; none while no reminder is offered.
    std::optional<Date> fanQuickJotConfirmDate() const { return m_fanQuickJotConfirmDate; }
    void setFanQuickJotConfirmDate(std::optional<Date> value);
    JotBarConfirmAction fanQuickJotConfirmFocus() const { return m_fanQuickJotConfirmFocus; }
    void setFanQuickJotConfirmFocus(JotBarConfirmAction value);
    FullPictureGridSize gridSize() const { return m_gridSize; }
    void setGridSize(FullPictureGridSize value);
    // Position of the keyboard-focused card among the shown notes.
    std::optional<int> gridFocusedIndex() const { return m_gridFocusedIndex; }
    void setGridFocusedIndex(std::optional<int> value);
    std::optional<QUuid> gridHoveredNoteID() const { return m_gridHoveredNoteID; }
    void setGridHoveredNoteID(std::optional<QUuid> value);
    // A note just created from the overview.
    std::optional<QUuid> spawnedNoteID() const { return m_spawnedNoteID; }
    void setSpawnedNoteID(std::optional<QUuid> value);
    int newNoteFlashToken() const { return m_newNoteFlashToken; }
    void setNewNoteFlashToken(int value);
    // The attachment chip under the pointer.
    const std::optional<QUrl> &hoveredChipURL() const { return m_hoveredChipURL; }
    void setHoveredChipURL(const std::optional<QUrl> &value);
    int gridSearchFocusRequestID() const { return m_gridSearchFocusRequestID; }
    void setGridSearchFocusRequestID(int value);
    bool bottomChromeHasEntered() const { return m_bottomChromeHasEntered; }
    void setBottomChromeHasEntered(bool value);
    std::optional<QUuid> openAttachmentPopoverNoteID() const
    {
        return m_openAttachmentPopoverNoteID;
    }
    void setOpenAttachmentPopoverNoteID(std::optional<QUuid> value);
    int gridColumnCount() const { return m_gridColumnCount; }
    void setGridColumnCount(int value);
    int gridRowCount() const { return m_gridRowCount; }
    void setGridRowCount(int value);
    std::optional<int> gridPageIndex() const { return m_gridPageIndex; }
    void setGridPageIndex(std::optional<int> value);
    QSizeF sidebarOffset() const { return m_sidebarOffset; }
    void setSidebarOffset(QSizeF value);
    QSizeF toolbarOffset() const { return m_toolbarOffset; }
    void setToolbarOffset(QSizeF value);
    // The manual note orders of the overview's filters, by `folderOrderKey`.
    const FolderNoteOrders::Orders &folderNoteOrders() const { return m_folderNoteOrders; }
    void setFolderNoteOrders(const FolderNoteOrders::Orders &value);
    // A note the overview is asked to bring into view.
    std::optional<QUuid> focusRequest() const { return m_focusRequest; }
    void setFocusRequest(std::optional<QUuid> value);

Q_SIGNALS:
    void isDismissingChanged();
    void allNotesChanged();
    void foldersChanged();
    void folderFilterChanged();
    void searchTextChanged();
    void layoutModeChanged();
    void springEnabledChanged();
    void pendingTourLayoutSwitchChanged();
    void layoutTransitionInProgressChanged();
    void fanQuickJotNoteIDChanged();
    void fanQuickJotErrorPulseChanged();
    void fanFullPreviewChanged();
    void fanQuickJotConfirmDateChanged();
    void fanQuickJotConfirmFocusChanged();
    void gridSizeChanged();
    void gridFocusedIndexChanged();
    void gridHoveredNoteIDChanged();
    void spawnedNoteIDChanged();
    void newNoteFlashTokenChanged();
    void hoveredChipURLChanged();
    void gridSearchFocusRequestIDChanged();
    void bottomChromeHasEnteredChanged();
    void openAttachmentPopoverNoteIDChanged();
    void gridColumnCountChanged();
    void gridRowCountChanged();
    void gridPageIndexChanged();
    void sidebarOffsetChanged();
    void toolbarOffsetChanged();
    void folderNoteOrdersChanged();
    void focusRequestChanged();

private:
    // The later of `date` and the minimum lead from now; the lead for a date that is not
    // finite.
    Date reminderDateNoSoonerThanLead(Date date) const;
    // Makes the next read of `filteredNotes` compute again.
    void bumpFilteredNotesVersion() { ++m_filteredNotesVersion; }
    template<typename T>
    void assignFilterInput(T &field, const T &value, void (FullPictureState::*changed)());

    const Clock &m_clock;
    FanQuickJotDraftModel *m_fanQuickJotDraft;
    GridScrollLiveState *m_liveScroll;
    PendingKeyEvents m_pendingKeyEvents;

    QList<NotePreview> m_allNotes;
    QList<NoteFolder> m_folders;
    FolderFilter m_folderFilter;
    QString m_searchText;
    quint64 m_filteredNotesVersion = 0;
    mutable std::optional<quint64> m_filteredNotesCacheVersion;
    mutable QList<NotePreview> m_filteredNotesCache;
    mutable QList<QUuid> m_filteredNoteIDsCache;
    mutable QHash<QUuid, qsizetype> m_filteredNoteIndices;

    bool m_isDismissing = false;
    FullPictureLayoutMode m_layoutMode;
    bool m_springEnabled;
    std::optional<FullPictureLayoutMode> m_pendingTourLayoutSwitch;
    bool m_layoutTransitionInProgress = false;
    std::optional<QUuid> m_fanQuickJotNoteID;
    int m_fanQuickJotErrorPulse = 0;
    std::optional<FanFullPreview> m_fanFullPreview;
    std::optional<Date> m_fanQuickJotConfirmDate;
    JotBarConfirmAction m_fanQuickJotConfirmFocus = JotBarConfirmAction::addReminder;
    FullPictureGridSize m_gridSize;
    std::optional<int> m_gridFocusedIndex;
    std::optional<QUuid> m_gridHoveredNoteID;
    std::optional<QUuid> m_spawnedNoteID;
    int m_newNoteFlashToken = 0;
    std::optional<QUrl> m_hoveredChipURL;
    int m_gridSearchFocusRequestID = 0;
    bool m_bottomChromeHasEntered = false;
    std::optional<QUuid> m_openAttachmentPopoverNoteID;
    int m_gridColumnCount = 1;
    int m_gridRowCount = 1;
    std::optional<int> m_gridPageIndex = 0;
    QSizeF m_sidebarOffset;
    QSizeF m_toolbarOffset{0, 0};
    FolderNoteOrders::Orders m_folderNoteOrders;
    std::optional<QUuid> m_focusRequest;
};
