/*
 * Holds the overview's notes, filters and interaction values, and tells observers about changes
 * through signals. Assigning the notes, folders, folder filter or search text moves a version
 * number, and the next read of the filtered notes compares it with the cached version and computes
 * again if they differ. Other published values go through one helper that stores first and emits
 * only on a difference. Note edits and fan rebalancing build a new list and pass it through the
 * same setter as any other assignment. The quick jot's note, draft, queued keys and offered
 * reminder are separate values that are closed together.
 */
#include "library/fullpicture/FullPictureState.h"

#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/GridScrollLiveState.h"
#include "model/previews/OverviewNoteFilter.h"
#include "model/previews/fan/FanRecencyRebalancing.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "model/values/RecordIDs.h"
#include "platform/time/Clock.h"

#include <QtCore/QSet>
#include <QtGui/QKeyEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The array order is the order in which keyboard focus steps through the buttons.
constexpr JotBarConfirmAction fullPictureConfirmActions[] = {
    JotBarConfirmAction::minus15, JotBarConfirmAction::plus15,  JotBarConfirmAction::plus1h,
    JotBarConfirmAction::plus1d,  JotBarConfirmAction::justAdd, JotBarConfirmAction::addReminder};

// The first note of each identifier; the positions, the index map and the rebalancing all rely
// on there being one.
QList<NotePreview> withUniqueFullPictureIDs(const QList<NotePreview> &notes)
{
    QSet<QUuid> seen;
    seen.reserve(notes.size());
    QList<NotePreview> unique;
    unique.reserve(notes.size());
    for (const NotePreview &note : notes) {
        // The earlier note wins and order is kept: A, B, A becomes A, B, with a warning for the
        // second A.
        if (seen.contains(note.id)) {
            qCWarning(lcFullPicture)
                << "Dropped a second note with the identifier" << Identifier::text(note.id);
            continue;
        }
        seen.insert(note.id);
        unique.append(note);
    }
    return unique;
}

// Stores a published value and tells its observers, when it changed.
template<typename T>
void publishFullPictureValue(FullPictureState &state, T &field, const T &value,
                             void (FullPictureState::*changed)())
{
    // The field is written before the signal goes out, so a slot that reads the getter sees the
    // new value.
    if (assignIfChanged(field, value))
        Q_EMIT(state.*changed)();
}

} // namespace

// The clock is kept by reference and must outlive this object. Fields are filled directly, without
// signals, so observers read the starting values through the getters.
FullPictureState::FullPictureState(const Clock &clock, Setup setup, QObject *parent)
    : QObject(parent), balancesFanAroundMostRecent(setup.balancesFanAroundMostRecent),
      m_clock(clock), m_fanQuickJotDraft(new FanQuickJotDraftModel(this)),
      m_liveScroll(new GridScrollLiveState(this)),
      m_allNotes(withUniqueFullPictureIDs(setup.allNotes)), m_folders(std::move(setup.folders)),
      m_folderFilter(setup.folderFilter), m_layoutMode(setup.layoutMode),
      m_springEnabled(setup.springEnabled), m_gridSize(setup.gridSize),
      m_sidebarOffset(setup.sidebarOffset), m_folderNoteOrders(std::move(setup.folderNoteOrders))
{
    // Taken from the list without repeats, so this order starts with one entry per note. Later
    // note assignments leave it alone; whoever prepares the recency order writes it again.
    fanRecencyOrderIDs = recordIDs(m_allNotes);
}

// Defined here because the key queue owns QKeyEvent objects, and the header only declares that
// type; deleting them needs its full definition.
FullPictureState::~FullPictureState() = default;

FullPictureState::PendingKeyEvents FullPictureState::takeFanQuickJotPendingKeyEvents()
{
    return std::exchange(m_pendingKeyEvents, {});
}

void FullPictureState::queueFanQuickJotKeyEvent(const QKeyEvent &event)
{
    // Qt owns the event only while it is being delivered, so the queue keeps a clone of its own.
    m_pendingKeyEvents.push_back(std::unique_ptr<QKeyEvent>(event.clone()));
}

void FullPictureState::setAllNotes(const QList<NotePreview> &notes)
{
    m_allNotes = withUniqueFullPictureIDs(notes);
    // The version moves before the signal, or a slot reading filteredNotes would get the list
    // cached for the old notes.
    bumpFilteredNotesVersion();
    Q_EMIT allNotesChanged();
}

// A filter input moves the version on every assignment, before anyone hears of it, so an
// observer reading the filtered notes sees them new.
template<typename T>
void FullPictureState::assignFilterInput(T &field, const T &value,
                                         void (FullPictureState::*changed)())
{
    // Compared before the assignment overwrites the old value; the version moves either way, the
    // signal depends on this result.
    const bool differs = field != value;
    field = value;
    bumpFilteredNotesVersion();
    if (differs)
        Q_EMIT(this->*changed)();
}

void FullPictureState::setFolders(const QList<NoteFolder> &folders)
{
    assignFilterInput(m_folders, folders, &FullPictureState::foldersChanged);
}

void FullPictureState::setFolderFilter(const FolderFilter &filter)
{
    assignFilterInput(m_folderFilter, filter, &FullPictureState::folderFilterChanged);
}

void FullPictureState::setSearchText(const QString &text)
{
    assignFilterInput(m_searchText, text, &FullPictureState::searchTextChanged);
}

const QList<NotePreview> &FullPictureState::filteredNotes() const
{
    // The cached version starts out empty, which equals no number, so the first read computes even
    // though the version is still 0. The returned reference is to the cache itself, and a later
    // recomputation replaces its contents.
    if (m_filteredNotesCacheVersion == m_filteredNotesVersion)
        return m_filteredNotesCache;
    m_filteredNotesCache = OverviewNoteFilter::computeFilteredNotes(m_allNotes, m_folders,
                                                                    m_folderFilter, m_searchText);
    m_filteredNoteIDsCache = recordIDs(m_filteredNotesCache);
    // Cleared first, or notes that the filter now leaves out would keep their old positions.
    m_filteredNoteIndices.clear();
    m_filteredNoteIndices.reserve(m_filteredNoteIDsCache.size());
    for (qsizetype position = 0; position < m_filteredNoteIDsCache.size(); ++position)
        m_filteredNoteIndices.insert(m_filteredNoteIDsCache[position], position);
    // Recorded after the list, identifiers and positions are filled, so a matching version means
    // that the three belong together.
    m_filteredNotesCacheVersion = m_filteredNotesVersion;
    return m_filteredNotesCache;
}

QString FullPictureState::folderOrderKey() const
{
    return FolderNoteOrders::keyFor(m_folderFilter);
}

void FullPictureState::updateNoteFolderIDs(
    const QUuid &noteID, const std::function<QSet<QUuid>(const QSet<QUuid> &)> &transform)
{
    const auto note =
        std::find_if(m_allNotes.cbegin(), m_allNotes.cend(),
                     [&noteID](const NotePreview &preview) { return preview.id == noteID; });
    if (note == m_allNotes.cend())
        return;
    QList<NotePreview> notes = m_allNotes;
    // The iterator belongs to m_allNotes, so it is turned into a position for use in the copy. The
    // original list stays untouched until setAllNotes replaces it.
    NotePreview &changed = notes[note - m_allNotes.cbegin()];
    changed.folderIDs = transform(changed.folderIDs);
    // Going through the setter moves the filter version, so a note whose new folders no longer
    // match drops out of filteredNotes on the next read.
    setAllNotes(notes);
}

std::optional<int>
FullPictureState::rebalanceFanAroundMostRecent(const std::optional<QUuid> &focusID,
                                               const FolderFilter &filter)
{
    // No value here means that the list was left as it was and no signal was sent.
    if (!balancesFanAroundMostRecent)
        return std::nullopt;
    auto rebalanced = FanRecencyRebalancing::rebalanced(m_allNotes, m_folders, fanRecencyOrderIDs,
                                                        focusID, filter);
    if (!rebalanced)
        return std::nullopt;
    // Observers of allNotesChanged run before the caller receives the centre position, which
    // refers to the new order.
    setAllNotes(rebalanced->notes);
    return rebalanced->centerPosition;
}

bool FullPictureState::closeFanQuickJot()
{
    if (!m_fanQuickJotNoteID)
        return false;
    // Observers of this identifier hear of the closing first, while the draft, key queue and
    // reminder still hold their contents. The submitting flag, error pulse and confirmation focus
    // are not reset here.
    setFanQuickJotNoteID(std::nullopt);
    m_fanQuickJotDraft->setText(QString());
    m_pendingKeyEvents.clear();
    clearFanQuickJotConfirmation();
    return true;
}

bool FullPictureState::clearFanQuickJotConfirmation()
{
    // The date alone marks an offered reminder; a recurrence without a date does not count as one.
    if (!m_fanQuickJotConfirmDate)
        return false;
    setFanQuickJotConfirmDate(std::nullopt);
    fanQuickJotConfirmRecurrence.reset();
    return true;
}

void FullPictureState::armFanQuickJotReminder(
    Date date, const std::optional<NoteReminderRecurrence> &recurrence)
{
    setFanQuickJotConfirmDate(reminderDateNoSoonerThanLead(date));
    fanQuickJotConfirmRecurrence = recurrence;
    // Each newly offered reminder puts the focus back on the adding button, wherever earlier
    // stepping had left it.
    setFanQuickJotConfirmFocus(JotBarConfirmAction::addReminder);
}

void FullPictureState::shiftFanQuickJotConfirmDate(double seconds)
{
    // A shift that is not finite would give a date that is not finite, which the lead rule turns
    // into the earliest date; returning here keeps the offered one.
    if (!m_fanQuickJotConfirmDate || !std::isfinite(seconds))
        return;
    // With now at 1000 and an offer at 1300, a shift of -900 gives 400, which is raised to 1060.
    setFanQuickJotConfirmDate(
        reminderDateNoSoonerThanLead(m_fanQuickJotConfirmDate->addingSeconds(seconds)));
}

void FullPictureState::moveFanQuickJotConfirmFocus(int delta)
{
    // A focus value missing from the array yields the end position, 6; the clamp below then brings
    // it back to a real button.
    const auto current = std::find(std::begin(fullPictureConfirmActions),
                                   std::end(fullPictureConfirmActions), m_fanQuickJotConfirmFocus);
    const qint64 last = std::size(fullPictureConfirmActions) - 1;
    // From position 3 a step of 5 gives 8, clamped to 5; from 0 a step of -1 stays at 0. The sum
    // is made in 64 bits so that a large delta cannot overflow.
    const qint64 target = std::clamp<qint64>(
        qint64(current - std::begin(fullPictureConfirmActions)) + delta, 0, last);
    setFanQuickJotConfirmFocus(fullPictureConfirmActions[target]);
}

void FullPictureState::setFanFullPreview(const std::optional<FanFullPreview> &preview)
{
    // Stored and announced without the comparing helper, so an equal preview still reaches
    // observers.
    m_fanFullPreview = preview;
    Q_EMIT fanFullPreviewChanged();
}

Date FullPictureState::reminderDateNoSoonerThanLead(Date date) const
{
    const Date earliest = m_clock.now().addingSeconds(minimumReminderLeadSeconds);
    // The finite test matters for positive infinity, which would pass the comparison. With now at
    // 1000 the earliest is 1060, so 1030 becomes 1060 and 1200 is kept.
    return std::isfinite(date.secondsSinceReference()) && date > earliest ? date : earliest;
}

void FullPictureState::setIsDismissing(bool value)
{
    publishFullPictureValue(*this, m_isDismissing, value, &FullPictureState::isDismissingChanged);
}

void FullPictureState::setLayoutMode(FullPictureLayoutMode value)
{
    publishFullPictureValue(*this, m_layoutMode, value, &FullPictureState::layoutModeChanged);
}

void FullPictureState::setSpringEnabled(bool value)
{
    publishFullPictureValue(*this, m_springEnabled, value, &FullPictureState::springEnabledChanged);
}

// Clearing the request emits as well, so a slot has to expect an empty value. Asking for the same
// layout again is silent unless the request was cleared in between.
void FullPictureState::setPendingTourLayoutSwitch(std::optional<FullPictureLayoutMode> value)
{
    publishFullPictureValue(*this, m_pendingTourLayoutSwitch, value,
                            &FullPictureState::pendingTourLayoutSwitchChanged);
}

void FullPictureState::setLayoutTransitionInProgress(bool value)
{
    publishFullPictureValue(*this, m_layoutTransitionInProgress, value,
                            &FullPictureState::layoutTransitionInProgressChanged);
}

// Changes the note alone. The draft, queued keys and reminder stay as they are; closeFanQuickJot
// is the way to clear them together.
void FullPictureState::setFanQuickJotNoteID(std::optional<QUuid> value)
{
    publishFullPictureValue(*this, m_fanQuickJotNoteID, value,
                            &FullPictureState::fanQuickJotNoteIDChanged);
}

// Observers react to a change, not to the number itself: going from 3 to 4 signals, while
// assigning 3 again does not.
void FullPictureState::setFanQuickJotErrorPulse(int value)
{
    publishFullPictureValue(*this, m_fanQuickJotErrorPulse, value,
                            &FullPictureState::fanQuickJotErrorPulseChanged);
}

// Stores the date as given. The minimum lead is applied by armFanQuickJotReminder and
// shiftFanQuickJotConfirmDate before they call this, so a direct caller has to keep to it.
void FullPictureState::setFanQuickJotConfirmDate(std::optional<Date> value)
{
    publishFullPictureValue(*this, m_fanQuickJotConfirmDate, value,
                            &FullPictureState::fanQuickJotConfirmDateChanged);
}

void FullPictureState::setFanQuickJotConfirmFocus(JotBarConfirmAction value)
{
    publishFullPictureValue(*this, m_fanQuickJotConfirmFocus, value,
                            &FullPictureState::fanQuickJotConfirmFocusChanged);
}

void FullPictureState::setGridSize(FullPictureGridSize value)
{
    publishFullPictureValue(*this, m_gridSize, value, &FullPictureState::gridSizeChanged);
}

// The index is stored without a check against the shown notes, and changing a filter does not move
// it, so the same index can then stand for another note.
void FullPictureState::setGridFocusedIndex(std::optional<int> value)
{
    publishFullPictureValue(*this, m_gridFocusedIndex, value,
                            &FullPictureState::gridFocusedIndexChanged);
}

void FullPictureState::setGridHoveredNoteID(std::optional<QUuid> value)
{
    publishFullPictureValue(*this, m_gridHoveredNoteID, value,
                            &FullPictureState::gridHoveredNoteIDChanged);
}

void FullPictureState::setSpawnedNoteID(std::optional<QUuid> value)
{
    publishFullPictureValue(*this, m_spawnedNoteID, value, &FullPictureState::spawnedNoteIDChanged);
}

// Works as a counter: a caller has to assign a different number for observers to be told.
void FullPictureState::setNewNoteFlashToken(int value)
{
    publishFullPictureValue(*this, m_newNoteFlashToken, value,
                            &FullPictureState::newNoteFlashTokenChanged);
}

void FullPictureState::setHoveredChipURL(const std::optional<QUrl> &value)
{
    publishFullPictureValue(*this, m_hoveredChipURL, value,
                            &FullPictureState::hoveredChipURLChanged);
}

// As with the other counters, a repeated request needs a new number to be noticed.
void FullPictureState::setGridSearchFocusRequestID(int value)
{
    publishFullPictureValue(*this, m_gridSearchFocusRequestID, value,
                            &FullPictureState::gridSearchFocusRequestIDChanged);
}

void FullPictureState::setBottomChromeHasEntered(bool value)
{
    publishFullPictureValue(*this, m_bottomChromeHasEntered, value,
                            &FullPictureState::bottomChromeHasEnteredChanged);
}

void FullPictureState::setOpenAttachmentPopoverNoteID(std::optional<QUuid> value)
{
    publishFullPictureValue(*this, m_openAttachmentPopoverNoteID, value,
                            &FullPictureState::openAttachmentPopoverNoteIDChanged);
}

void FullPictureState::setGridColumnCount(int value)
{
    publishFullPictureValue(*this, m_gridColumnCount, value,
                            &FullPictureState::gridColumnCountChanged);
}

void FullPictureState::setGridRowCount(int value)
{
    publishFullPictureValue(*this, m_gridRowCount, value, &FullPictureState::gridRowCountChanged);
}

// The page starts at 0, so an empty value appears only when a caller assigns one.
void FullPictureState::setGridPageIndex(std::optional<int> value)
{
    publishFullPictureValue(*this, m_gridPageIndex, value, &FullPictureState::gridPageIndexChanged);
}

// This offset starts from the setup, while the toolbar's starts at zero.
void FullPictureState::setSidebarOffset(QSizeF value)
{
    publishFullPictureValue(*this, m_sidebarOffset, value, &FullPictureState::sidebarOffsetChanged);
}

void FullPictureState::setToolbarOffset(QSizeF value)
{
    publishFullPictureValue(*this, m_toolbarOffset, value, &FullPictureState::toolbarOffsetChanged);
}

// Replaces the orders of every filter at once, so changing one means copying the whole, editing
// the entry under folderOrderKey and passing it back. The filter version does not move, since
// filteredNotes is computed without these orders.
void FullPictureState::setFolderNoteOrders(const FolderNoteOrders::Orders &value)
{
    publishFullPictureValue(*this, m_folderNoteOrders, value,
                            &FullPictureState::folderNoteOrdersChanged);
}

// Asking for the same note twice signals once unless the request is cleared in between.
void FullPictureState::setFocusRequest(std::optional<QUuid> value)
{
    publishFullPictureValue(*this, m_focusRequest, value, &FullPictureState::focusRequestChanged);
}
