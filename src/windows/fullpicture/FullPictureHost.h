#pragma once

#include "model/fan/FanKeyboardLoan.h"
#include "model/values/Geometry.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ActiveDesktopWindow;
class CardNoteActions;
class Date;
class FullPictureHostPeers;
class FullPictureKeyMonitor;
class FullPictureOverview;
class NoteInserts;
class NotePreviews;
class NoteStore;
class NoteWindow;
class NoteWindowAlphaFade;
class NoteWindowRegistry;
class Scheduler;
class UserDefaults;
enum class GridCardAction;
struct CapturedShortcut;
struct FanFullPreview;
struct FullPictureOverviewCallbacks;
struct NotePreview;
struct NoteRecord;
struct NoteReminderRecurrence;
struct NoteWindowRoomContext;
struct ScreenInfo;

// The Full Picture overview: toggling and presenting it, the notes faded out behind it and
// the keyboard lent to it, its dismissal, the cards chosen in it and the notes they open, the
// routes from cards and popovers that get it out of the way first, opening notes as a stack
// or all at once, its callbacks and the Alt+F key that toggles it while the program is in
// front. The overview is the maker's panel, held from its presentation until it has
// dismissed; everything reaches it through FullPictureOverview. Main thread only.
class FullPictureHost : public QObject, public FullPicturePresence
{
    Q_OBJECT

public:
    FullPictureHost(const NoteWindowRoomContext &context, FullPictureHostPeers &peers,
                    NotePreviews &previews, CardNoteActions &cardActions, NoteInserts &inserts);
    ~FullPictureHost() override;

    FullPictureOverview *fullPictureController() const { return m_fullPictureController.get(); }
    bool isFullPictureShown() const override;
    // The manager goes: the overview first, its callbacks still seeing the manager, then the
    // overviews still finishing their hide.
    void discardOverviews();

    // Toggle, presentation and dismissal (+Toggle.cpp, +Presentation.cpp, +Dismissal.cpp,
    // +Fade.cpp).
    static constexpr double fullPictureRepeatGuardSeconds = 0.65;
    static constexpr double fullPictureStaleRefreshSeconds = 0.6;
    static constexpr double fullPictureHideSeconds = 0.3;
    // How long after the overview went the desktop may still be handing the keyboard back.
    static constexpr double fullPictureKeyboardReturnSeconds = 0.5;
    static constexpr double fullPictureViewHideSeconds = 0.42;
    static constexpr double fullPictureNoteFadeSeconds = 0.22;
    static constexpr double fullPicturePreviewCacheDropSeconds = 30;
    void toggleFullPicture();
    void openFullPicture();
    void presentFullPicture(const QList<NotePreview> &previews, int initialIndex,
                            bool balancesFanAroundMostRecent, bool dismissOnClickOutside);
    // The overview hides over `seconds`, then runs `completion`; false when none was up.
    bool hideFullPicture(double seconds, std::function<void()> completion);
    std::optional<Point> fanPanelOrigin(const ScreenInfo &screen) const;
    void storeFanPanelOrigin(Point origin, const ScreenInfo &screen);
    void showFanBubbleForFullPicture();
    void fullPictureDidDismiss();
    void returnKeyboardAfterFan();
    // Whether a note taking the keyboard now is the keyboard coming back as the overview goes
    // (or just went); uses up the grace after a dismissal.
    bool isKeyboardReturningFromFullPicture();
    void schedulePreviewCacheDrop();
    void dropPreviewCacheIfClosed();
    // Gives the keyboard back to the program the user came from, when that one is still there.
    void releaseFocus(const QString &reason);
    // The same for the note that had it, while it is still shown and can take it.
    void giveKeyboardBackToNote(const QUuid &noteID);
    void fadeOutNotesForFullPicture();
    void restoreNotesAfterFullPicture();
    // Not left invisible behind the Full Picture.
    void restoreNoteFromFullPictureFade(const QUuid &noteID);
    bool isVisibleOnActiveSpace(const NoteWindow &window) const;
    // A press in a note window while the keyboard is on loan: that note counts as chosen.
    void noteChosenDuringFanKeyboardLoan(const QUuid &noteID);
    // The later warm-up of an opening overview: in slices, every stale note while this
    // presentation lasts, then fresh cards for it (+Toggle.cpp).
    void warmPreviewsForOverview(qint64 generation);
    void tellFullPictureSpringEnabled(bool enabled);

    // The Full Picture shortcut. Alt+F alone is served only while the program is in front;
    // any other shortcut goes to the global keys and removes the monitor. The tour may take
    // the key first.
    void toggleFullPictureFromShortcut();
    void installAppLocalFullPictureMonitor(const CapturedShortcut &fullPictureShortcut);
    bool hasAppLocalFullPictureMonitor() const;

    // Choosing a card and opening its note (+Selection.cpp, +Opening.cpp).
    // A chosen card opens, closes, peeks or unstacks its note; a demo card becomes a note first.
    void selectFullPictureNote(const QUuid &noteID);
    void refreshFullPictureAfterStaleSelection();
    void revealStackedNoteFromFullPicture(const QUuid &noteID, bool locked, bool keepKeyboard);
    // No other program's window lies over the window's centre; false where the desktop's
    // stacking order cannot be read.
    static constexpr int uncoveredCenterProbeLimit = 24;
    bool isWindowUncoveredAtCenter(const NoteWindow &window) const;
    // Shown, not faded out, on the desktop in view and uncovered at its centre.
    static constexpr double plainViewMinimumAlpha = 0.01;
    bool isInPlainView(const NoteWindow &window) const;
    void openNoteFromFullPicture(const QUuid &noteID);
    void clearFullPictureSelectionInFlight(const QUuid &noteID);
    void keepNoteFrameOnFullPictureScreen(const QUuid &noteID);
    void placeSpawnedNoteClearOfWindows(const QUuid &noteID);
    void openNoteAfterFullPictureDismiss(bool wasCollapsed, const QUuid &noteID);
    // Brings the window forward on the desktop in view without activating it.
    void orderFrontOnActiveSpace(NoteWindow &window);
    // The overview is fading out, dismissing or changing layout: choices wait for it.
    bool fullPictureIsBusy() const;
    // The chosen card's note, while there is a controller to carry the choice out; none
    // otherwise, logged as `dropped` ("open aborted") for a missing controller. A card whose
    // note is gone also has the overview's cards made again.
    std::optional<NoteRecord> fullPictureChoice(const QUuid &noteID, QLatin1StringView dropped);
    void hideFullPictureThen(std::function<void()> completion);

    // Routes from cards and the popover, stacks and open all (+Routes.cpp, +Stacks.cpp).
    // Each route first gets the overview out of the way, then opens the note, then acts in it.
    // A note that is gone opens nothing (the card routes: false).
    // Opens the note for a card once the Full Picture has gone, then runs `followUp` once it
    // is shown.
    bool openNoteFromCard(const QUuid &noteID, std::function<void()> followUp = {});
    void openNoteReminders(const QUuid &noteID, const std::optional<QUuid> &reminderID);
    bool openNoteAndRevealObject(const QUuid &noteID, const QUuid &objectID);
    bool openNoteAndEditCodeBlock(const QUuid &noteID, const QUuid &codeBlockID);
    void openNoteAndRevealObjectFromPopover(const QUuid &noteID, const QUuid &objectID);
    // 2 to 30 stored notes open and, on the next turn, gather into one stack (true); more get
    // the "Stack is full" notice, fewer nothing (false).
    bool openNotesAsStack(const QList<QUuid> &noteIDs, const std::optional<QUuid> &folderID);
    // The folder's notes in the library's order, as one stack once the overview has gone.
    void openFolderAsStack(const QUuid &folderID);
    // Every card the overview shows opens as its own window once the overview has gone;
    // more than openAllWithoutAskingLimit ask first.
    void openAllFullPictureNotes();
    // A stack spread out from its bubble settles before a panel is shown on a member.
    static constexpr double expandedStackSettleSeconds = 0.4;
    static constexpr qsizetype openAllWithoutAskingLimit = 20;

    // The overview's callbacks (+Callbacks.cpp, +CardCallbacks.cpp).
    std::optional<FanFullPreview> fanFullPreviewForCard(const QUuid &noteID);
    bool toggleFanChecklistItem(const QUuid &noteID, const QUuid &checklistID, const QUuid &itemID);
    bool commitFanQuickJot(const QUuid &noteID, const QString &text, bool allowsNewNote,
                           const std::optional<Date> &reminderDate,
                           const std::optional<NoteReminderRecurrence> &recurrence);
    void handleFullPictureCardAction(const QUuid &noteID, GridCardAction action);
    // A card offered for deletion as empty: asked about unless its note still has a
    // placeholder title and nothing in it.
    void confirmDeleteEmptyFullPictureCard(const QUuid &noteID, std::function<void()> completion);
    // Every callback the overview reports through, each holding the room weakly.
    FullPictureOverviewCallbacks fullPictureCallbacks();
    // Every live note as a card, in fan order with their search text.
    QList<NotePreview> fullPictureCardList();
    // The open overview takes every card anew, or the note's card anew; nothing when none is up.
    void refreshFullPictureCardList();
    void refreshFullPictureCard(const QUuid &noteID);

    // The Full Picture's state.
    std::optional<Clock::Instant> lastFullPictureCommandAt;
    qint64 fullPicturePresentGeneration = 0;
    std::optional<FanKeyboardLoan> fanKeyboardLoan;
    // The other program's window, or the note of ours, that held the keyboard when the loan
    // was made.
    std::optional<quint64> fanKeyboardLenderWindow;
    std::optional<QUuid> fanKeyboardLenderNoteID;
    // Until then a note taking the keyboard is the desktop handing it back after the overview
    // went, not the user opening it; the first such note uses it up.
    std::optional<Clock::Instant> fullPictureKeyboardReturnDeadline;
    std::optional<QUuid> fullPictureSelectionInFlightNoteID;
    ScheduledWork pendingFullPicturePreviewCacheDrop;
    QHash<QUuid, double> fullPictureHiddenAlphas;
    // Where a note chosen in the overview whose frame lies on another display opens this once.
    QHash<QUuid, Rect> pendingFullPictureSpawnFrames;
    // Without a compositor the faded windows are ordered out; the order to bring them back in.
    QList<QUuid> fullPictureOrderedOutNoteIDs;

private:
    ActiveDesktopWindow &activeDesktop() const;
    void lendKeyboardToFullPicture();
    void markFanBubbleOpenForFullPicture();
    NoteWindowAlphaFade &fullPictureNoteFade();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    const ShellFamilies m_shell;
    FullPictureHostPeers &m_peers;
    NotePreviews &m_notePreviews;
    CardNoteActions &m_cardNoteActions;
    NoteInserts &m_inserts;
    NoteWindowAlphaFade *m_fullPictureNoteFade = nullptr;
    QPointer<FullPictureKeyMonitor> m_appLocalFullPictureMonitor;
    std::unique_ptr<FullPictureOverview> m_fullPictureController;
    // Dismissed overviews still finishing their hide; they go on the next turn.
    std::vector<std::unique_ptr<FullPictureOverview>> m_retiredFullPictureControllers;
};
