/*
 * Builds note windows and works out where they open, how large they may be and what title they
 * show. makeNoteWindow settles the frame first, then creates the window, records whether it is
 * collapsed, and makes the view model before the contents that refer to it. Opening frames go
 * through openingWindowFrame, which fits them to a visible screen and cuts a collapsed note down
 * to its title band. Size limits and titles can be applied again later from current state, and
 * rootViewInputs gathers the state a note's root view depends on.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/appearance/NoteLivePreviewState.h"
#include "model/placement/NotePlacement.h"
#include "model/stacks/StackCustomSort.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/launch/LaunchSequence.h"
#include "windows/manager/NoteClosing.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/notes/NewNotes.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/placement/NoteFrames.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/visibility/NoteWindowVisibilityWatch.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/NoteFrameRules.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteRootViewState.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace {

// The smallest expanded height a collapsed note is given back.
constexpr double minimumRestoredHeight = 52;

Size preferredNoteSize(const AppPreferences &preferences)
{
    return {preferences.defaultWidth, preferences.defaultHeight};
}

} // namespace

Rect NoteWindowManager::frameOnVisibleScreen(const Rect &frame) const
{
    return NotePlacement::frameOnVisibleScreen(screens(), preferredNoteSize(m_store.preferences()),
                                               frame);
}

// Collects the origins that count as taken and leaves the choice of a free place to the placement
// rules. An open window that is neither visible, hidden by the user nor minimised does not hold
// its place.
Rect NoteWindowManager::nextNewNoteFrame() const
{
    QList<Point> taken;
    for (const QUuid &id : m_windowOrder) {
        // Hidden and minimised notes come back where they were: their places are taken too.
        const NoteWindow *open = window(id);
        if (open && (open->isVisible() || userHiddenNoteIDs.contains(id) ||
                     minimizedNoteIDs.contains(id)))
            taken.append(open->frame().origin);
    }
    // So are the places of notes the launch has yet to open.
    for (const QUuid &id : room<LaunchSequence>().launchNotesToOpen()) {
        // Places are compared by origin, so a pending note is counted where its window will stand.
        // A collapsed one opens at the top of its expanded frame, away from the origin in its
        // record.
        if (const std::optional<NoteRecord> pending = m_store.noteByID(id);
            pending && pending->isOpen)
            taken.append(openingWindowFrame(pending->frame, pending->isCollapsed).origin);
    }
    return NotePlacement::nextNewNoteFrame(screens(), preferredNoteSize(m_store.preferences()),
                                           taken);
}

Rect NoteWindowManager::openingWindowFrame(const Rect &expandedFrame, bool collapsed) const
{
    const Rect placed = frameOnVisibleScreen(expandedFrame);
    if (!collapsed)
        return placed;
    // Y grows upwards, so maxY is the top edge, and the band keeps the top, left and width of the
    // expanded frame. For a frame at y 100 with height 300, the band ends at 400 and starts one
    // band height below that.
    return {placed.minX(), placed.maxY() - NoteFrames::collapsedTitleBandHeight, placed.size.width,
            NoteFrames::collapsedTitleBandHeight};
}

// Returns a window that is not entered in m_windows here; that is left to the caller, and the
// title rail's first inputs wait for it. The view model, by contrast, is registered at once.
NoteWindow *NoteWindowManager::makeNoteWindow(const QUuid &noteID, const NoteRecord &record)
{
    Rect frame = record.frame;
    const double restoredHeight =
        std::max(minimumRestoredHeight, m_store.preferences().defaultHeight);
    // A collapsed note stored with too little height would have nothing to expand to, so it gets
    // the default height, at least 52, with its top edge kept. With a default of 240, a frame at y
    // 500 and height 30 becomes y 290 and height 240, since 530 - 240 = 290. The result is saved
    // to the record.
    if (record.isCollapsed && frame.size.height < restoredHeight) {
        frame = Rect(frame.minX(), frame.maxY() - restoredHeight, frame.size.width, restoredHeight);
        m_store.updateNote(noteID, true, [frame](NoteRecord &note) { note.frame = frame; });
    }
    QHash<QUuid, Rect> &spawnFrames = room<FullPictureHost>().pendingFullPictureSpawnFrames;
    // A spawn frame overrides the record's frame for one opening only: it is removed once read, so
    // the next window of this note opens from its record again.
    if (const auto spawn = spawnFrames.find(noteID); spawn != spawnFrames.end()) {
        frame = *spawn;
        spawnFrames.erase(spawn);
    }
    const Rect placed = openingWindowFrame(frame, record.isCollapsed);

    auto *noteWindow = new NoteWindow(placed);
    noteWindow->noteID = noteID;
    noteWindow->windowManager = this;
    noteWindow->noteIsCollapsed = record.isCollapsed;
    // Built expanded: the band of a collapsed note is only its frame once it is collapsed.
    noteWindow->setFrame(placed);
    if (record.isCollapsed)
        room<ObservedNoteState>().collapsedNoteIDs.insert(noteID);
    else
        room<ObservedNoteState>().collapsedNoteIDs.remove(noteID);

    // Reads collapsedNoteIDs, so the set has to be brought up to date first; otherwise a collapsed
    // note would get the limits of an expanded one.
    applyNoteWindowSizeLimits(*noteWindow);
    applyWindowTitle(*noteWindow, record);
    room<NoteChromeStates>().prepareChromeState(noteID);

    auto *model = new NoteViewModel(noteID, record, this);
    // syncViewModels skips a model whose revision equals the store's, so starting at the current
    // one spares a copy of the record until the note's content changes again.
    model->lastSyncedRevision = m_store.contentRevision(noteID);
    m_viewModels.insert(noteID, model);

    auto *layout = new QVBoxLayout(noteWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new NoteRootView(*this, *model, noteWindow));
    room<NewNotes>().connectNewNoteFromSelection(*noteWindow);
    room<ReminderPanels>().connectReminderPanelRequests(*noteWindow);
    m_chromeEvents->observe(*noteWindow);
    mountTitleRail(*noteWindow, noteID);
    connect(noteWindow, &NoteWindow::frameChangedByUser, this, [this, noteID](const Rect &changed) {
        room<NoteFrames>().windowFrameChangedByUser(noteID, changed);
    });
    // The plain window pointer is fine to capture: the window is also the sender, so the
    // connection ends when it is destroyed.
    connect(noteWindow, &NoteWindow::screenDidChange, this,
            [this, noteWindow] { applyNoteWindowSizeLimits(*noteWindow); });
    addCloseShortcut(*noteWindow, noteID);
    NoteWindowVisibilityWatch::install(*noteWindow, room<NoteVisibility>());
    return noteWindow;
}

// Ctrl+W closes the note in front and Ctrl+M minimises it, whatever inside it has the focus.
void NoteWindowManager::addCloseShortcut(NoteWindow &noteWindow, const QUuid &noteID)
{
    using Command = void (NoteClosing::*)(const QUuid &);
    // The work is posted to the manager rather than to the window, so it does not depend on the
    // window that is about to close. NoteClosing is looked up when the work runs, not when the
    // shortcut is added.
    const auto add = [&](QKeyCombination key, Command command) {
        auto *action = new QAction(&noteWindow);
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        noteWindow.addAction(action);
        connect(action, &QAction::triggered, this, [this, noteID, command] {
            // The window goes away: not inside its own key handling.
            m_scheduler.post(this,
                             [this, noteID, command] { (room<NoteClosing>().*command)(noteID); });
        });
    };
    add(Qt::CTRL | Qt::Key_W, &NoteClosing::closeNoteFromShortcut);
    add(Qt::CTRL | Qt::Key_M, &NoteClosing::minimizeNote);
}

void NoteWindowManager::applyNoteWindowSizeLimits(NoteWindow &noteWindow)
{
    // A window with no noteID yet counts as neither collapsed nor a stack member. A stack member
    // counts for the limits only while it has a layout frame.
    const bool collapsed = noteWindow.noteID &&
                           room<ObservedNoteState>().collapsedNoteIDs.contains(*noteWindow.noteID);
    const std::optional<StackMemberPlacement> member =
        noteWindow.noteID ? stackPlacement(*noteWindow.noteID) : std::nullopt;
    const NoteFrameRules::SizeLimits limits = NoteFrameRules::noteWindowSizeLimits(
        collapsed, member && member->layoutFrame, visibleFrameOf(noteWindow.frame()));
    // Frameless: the window's frame is its content rectangle. Pixels are whole, so a maximum
    // never rounds below the frame the rules allow.
    noteWindow.setMinimumSize(int(std::ceil(limits.minimum.width)),
                              int(std::ceil(limits.minimum.height)));
    noteWindow.setMaximumSize(int(std::floor(limits.maximum.width)),
                              int(std::floor(limits.maximum.height)));
}

Rect NoteWindowManager::visibleFrameOf(const Rect &frame) const
{
    const ScreenLayout layout = screens();
    if (const std::optional<Rect> visible = visibleFrameHolding(layout, frame))
        return *visible;
    // A frame that no screen holds is measured against the first screen. With no screens at all, a
    // fixed area of 1400 by 900 still gives the size rules something to work with.
    return layout.screens.isEmpty() ? Rect(0, 0, 1400, 900) : layout.screens.first().visibleFrame;
}

// A note missing its record or its window is passed over, so callers may name notes that were
// closed or deleted meanwhile.
void NoteWindowManager::refreshWindowTitle(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    NoteWindow *noteWindow = window(noteID);
    if (record && noteWindow)
        applyWindowTitle(*noteWindow, *record);
}

void NoteWindowManager::applyWindowTitle(NoteWindow &noteWindow, const NoteRecord &record)
{
    // The body is masked before the title is worked out, because a title can come from the body
    // and would then show redacted text in the window's title.
    setWindowTitles(noteWindow, withMaskedBody(record).numberedDisplayTitle(m_store.notes()));
}

// Takes the record by value, so masking changes this copy and the store keeps the real text.
// Without a redacted text the copy comes back as it was.
NoteRecord NoteWindowManager::withMaskedBody(NoteRecord record) const
{
    if (std::optional<QString> masked = m_store.redactedBodyText(record))
        record.text = std::move(*masked);
    return record;
}

void NoteWindowManager::setWindowTitles(NoteWindow &noteWindow, const QString &title)
{
    const QString platformTitle = tr("Mirvo note: %1").arg(title);
    // Titles are refreshed for all open notes when untitled ones are renumbered, so a title that
    // stayed the same is not set again.
    if (noteWindow.windowTitle() != platformTitle)
        noteWindow.setWindowTitle(platformTitle);
    noteWindow.setAccessibleName(tr("Note: %1").arg(title));
}

// A snapshot taken at the time of the call: nothing here follows later changes, so it has to be
// asked for again when one of its sources moves.
NoteRootViewInputs NoteWindowManager::rootViewInputs(const QUuid &noteID)
{
    const AppPreferences &preferences = m_store.preferences();
    NoteRootViewInputs inputs;
    inputs.noteThemeIsDark = preferences.isDarkMode;
    inputs.badgesOnLeft = preferences.chromeBadgesOnLeft;
    inputs.titleShown = preferences.notesWithVisibleTitles.contains(noteID) ||
                        room<NoteChromeStates>().isTitleForcedVisible(noteID);
    inputs.unlocked = room<ObservedNoteState>().unlockedNoteIDs.contains(noteID);
    inputs.collapsed = room<ObservedNoteState>().collapsedNoteIDs.contains(noteID);
    // Stacks come on the launch's next turn; until then no note is peeked out of one.
    inputs.peekedOut = m_stack && m_stack->membership().peekedOutState(noteID).value_or(false);
    inputs.draggingThisNote = room<ObservedNoteState>().draggingNoteID() == noteID;
    inputs.customSortActive =
        m_stack && m_stack->customSortState(noteID) != StackCustomSortNoteState::Inactive;
    inputs.reduceTransparency = AccessibilitySettings::reduceTransparency();
    const OnboardingTour &tour = onboardingTour();
    // A null noteID is never the tour's target, even if the tour names a null note itself.
    const bool tourTarget = tour.isActive() && !noteID.isNull() && tour.targetNoteID() == noteID;
    inputs.moveNoteTourTarget = tourTarget && tour.stepIndex() == int(OnboardingStep::MoveNote);
    inputs.resizeNoteTourTarget =
        tourTarget && tour.stepIndex() == int(OnboardingStep::ResizeNote);
    const NoteLivePreviewState &preview = NoteLivePreviewState::shared();
    // The live preview is shared and belongs to one note at a time; for other notes the preview
    // fields keep their defaults.
    if (preview.noteID() == noteID) {
        inputs.hasLivePreview = true;
        inputs.previewOpacity = preview.opacity();
        inputs.previewTextOpacity = preview.textOpacity();
    }
    return inputs;
}
