#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/fan/GridCardAction.h"
#include "model/note/FolderFilter.h"
#include "model/note/FolderNoteOrders.h"
#include "model/note/NoteFolder.h"
#include "model/note/NoteReminderRecurrence.h"
#include "model/previews/fan/FanFullPreview.h"
#include "model/previews/NotePreview.h"
#include "model/values/Date.h"
#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QSizeF>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class FullPictureCardActions;
class QKeyEvent;
class QUrl;
class QWidget;

// What the Full Picture's view and controller report back to the window manager. Each one
// left empty does nothing.
struct FullPictureOverviewCallbacks
{
    using Completion = std::function<void()>;

    // The view's.
    std::function<void(const QUuid &noteID)> onSelect;
    std::function<void(const QUuid &noteID, Completion)> onDeleteEmpty;
    std::function<void(const QUuid &noteID, Completion)> onDeleteCard;
    std::function<void(FullPictureLayoutMode)> onLayoutModeChange;
    std::function<void(const FolderFilter &)> onFolderFilterChange;
    std::function<void(FullPictureGridSize)> onGridSizeChange;
    std::function<void(const QUuid &noteID, const std::optional<QUuid> &folderID)> onSetNoteFolder;
    std::function<NoteFolder(const QString &name)> onCreateFolder;
    std::function<void(const QUuid &folderID, const QString &name)> onRenameFolder;
    std::function<void(const QUuid &folderID, Completion)> onDeleteFolder;
    std::function<void(const QUuid &folderID, const std::optional<QUuid> &targetFolderID)>
        onReorderFolder;
    std::function<void(const QUuid &folderID, const std::optional<QString> &hex)> onSetFolderColor;
    std::function<void(const QUuid &folderID)> onOpenFolderAsStack;
    std::function<void(const QUuid &noteID, GridCardAction)> onCardAction;
    std::function<void(QSizeF offset)> onSidebarMove;
    std::function<void()> onCreateNote;
    // Empty while there is no library window: the entry shows disabled.
    std::function<void()> onOpenLibrary;
    // The Full Picture tab of the preferences, the overview hidden; empty while there is no
    // preferences window.
    std::function<void()> onOpenFanSettings;
    std::function<void()> onOpenAll;
    // The view's own dismissal: a hide with the panel's fade.
    std::function<void()> onViewDismiss;
    std::function<void()> onCollapse;
    // A card leaves one folder; `onSetNoteFolder` files it into one.
    std::function<void(const QUuid &noteID, const QUuid &folderID)> onRemoveNoteFromFolder;
    // Whether the store holds the note: a quick jot opens only on one it does.
    std::function<bool(const QUuid &noteID)> noteExists;
    // Whether quick jots are read for reminders (the preference).
    std::function<bool()> detectsReminders;
    // The onboarding tour: a quick jot went into a note; Escape, which it may take (true).
    std::function<void()> onFanQuickJotSubmitted;
    std::function<bool()> onFanEscape;
    // Whether the key is one the program serves while it is in front (the Full Picture toggle,
    // a new note): the overview lets it pass rather than type it.
    std::function<bool(const QKeyEvent &event)> isAppShortcut;

    // The controller's. `onDismiss` is the hide contract's.
    std::function<void()> onDismiss;
    std::function<void()> onDismissWillBegin;
    std::function<void(const QUuid &noteID)> onFanFocusCommitted;
    // The remembered panel origin on a display, relative to the origin of its visible frame;
    // none to use the default place.
    std::function<std::optional<Point>(const ScreenInfo &screen)> fanOriginFor;
    // The panel moved to `origin`, in screen points, on that display.
    std::function<void(Point origin, const ScreenInfo &screen)> onFanMoved;

    // The state's: the whole body of a card, ticking a checklist row on a card, and the
    // quick jot typed on a card (whether the text went into a note).
    std::function<std::optional<FanFullPreview>(const QUuid &noteID)> fanFullPreviewProvider;
    std::function<bool(const QUuid &noteID, const QUuid &checklistID, const QUuid &rowID)>
        fanChecklistToggle;
    std::function<bool(const QUuid &noteID, const QString &text, bool allowsNewNote,
                       const std::optional<Date> &reminderDate,
                       const std::optional<NoteReminderRecurrence> &recurrence)>
        quickJotCommit;

    // What the cards ask of their owner; outlives the overview.
    FullPictureCardActions *cardActions = nullptr;
    // A link clicked in a card's text; left empty, links stay closed.
    std::function<void(const QUrl &url)> openLink;
};

// What a Full Picture overview is built from.
struct FullPictureOverviewSetup
{
    // Every note as a card, in fan order; the overview applies the filter itself.
    QList<NotePreview> previews;
    // Sorted for display.
    QList<NoteFolder> folders;
    // Valid for `folders`.
    FolderFilter folderFilter = FolderFilter::all();
    FullPictureGridSize gridSize = FullPictureGridSize::Medium;
    bool springEnabled = false;
    FolderNoteOrders::Orders folderNoteOrders;
    QSizeF sidebarOffset{0, 0};
    bool balancesFanAroundMostRecent = false;
    // Into the filtered cards; clamped by the overview.
    int initialIndex = 0;
    bool dismissOnClickOutside = true;
    // The full body of the initially centred card.
    std::optional<FanFullPreview> initialFullPreview;
    // The display under the pointer, which the panel opens on.
    ScreenInfo screen;
};

// The Full Picture overview as the window manager sees it: one shown panel of note cards with
// its state, built by the program's maker from a setup and the manager's callbacks, and owned
// by the manager until it has dismissed.
//
// The hide contract: `hide` fades the panel out over the given seconds and queues the
// completion. Once the fade ends the panel is ordered out, `onDismiss` runs, then the queued
// completions in the order given. A hide asked while one runs only queues its completion. When
// the overview cannot hide (a pending quick jot that cannot be saved) it stays up and drops the
// completion. Every callback may outlive its target and must then do nothing.
class FullPictureOverview
{
public:
    using Callbacks = FullPictureOverviewCallbacks;
    using Setup = FullPictureOverviewSetup;

    virtual ~FullPictureOverview() = default;

    // Fades the panel in on its display.
    virtual void show() = 0;
    virtual void hide(double seconds, std::function<void()> completion) = 0;
    virtual bool isHiding() const = 0;
    virtual bool isDismissing() const = 0;
    virtual bool layoutTransitionInProgress() const = 0;
    // The layout preference changed: the panel settles in its place for it.
    virtual void applyLayoutModeChange() = 0;
    // The Spring was switched on or off: the close button collapses the fan into its bubble
    // only while there is a Spring to hold it.
    virtual void setSpringEnabled(bool enabled) = 0;
    // True only while the panel is being ordered out at the end of a hide: a note window that
    // takes the keyboard then was not opened by the user.
    virtual bool isReturningKeyboardFocus() const = 0;

    // Replaces every card, centring `focusNoteID` when it is shown; `animated` moves the cards
    // to their new places rather than jumping.
    virtual void setNotes(const QList<NotePreview> &previews,
                          const std::optional<QUuid> &focusNoteID, bool animated = false) = 0;
    virtual void updateNotePreview(const NotePreview &preview) = 0;
    // Asks the provider again when the full body on show is this note's.
    virtual void refreshFanFullPreview(const QUuid &noteID) = 0;
    // The cards the filter and search leave, in the order shown.
    virtual QList<QUuid> filteredNoteIDs() = 0;
    virtual FolderFilter folderFilter() const = 0;
    // The user's own order of the cards under one filter key, shown at once.
    virtual void setFolderNoteOrder(const QString &key, const QList<QUuid> &noteIDs) = 0;
    // A note made from the overview: its new-note control flashes, and its card is marked new
    // for a moment once it arrives.
    virtual void flashNewNoteControl() = 0;
    virtual void flashSpawnedNote(const QUuid &noteID) = 0;
    // The folders changed: shown sorted for display, the filter falls back to all notes when
    // its folder is gone.
    virtual void setFolders(const QList<NoteFolder> &folders) = 0;

    // Saves the quick jot's draft into its note; false when a draft could not be saved (the
    // overview then stays up, the box shakes).
    virtual bool commitPendingFanQuickJot() = 0;
    // The draft of an open quick jot with text in it, for a copy kept when the program must end
    // without saving it.
    struct QuickJotDraft
    {
        QUuid noteID;
        QString text;
    };
    virtual std::optional<QuickJotDraft> pendingFanQuickJot() const = 0;

    // Gives the panel the keyboard again unless it is hiding or changing its layout.
    virtual void makePanelKeyIfIdle() = 0;
    // The panel's frame in screen points, and the display it is on.
    virtual Rect panelFrame() const = 0;
    // Told the panel's frame after every move and resize; the onboarding tour keeps its Fan
    // callout beside it. An empty function stops it.
    virtual void setPanelFrameObserver(std::function<void(const Rect &)> /*observer*/) {}
    // Asks the open overview for its Fan layout, as the tour does when its Fan step is shown
    // again; the panel is not opened a second time.
    virtual void requestTourFanLayout() {}
    virtual std::optional<ScreenInfo> panelScreen() const = 0;
    // The panel's geometry in Qt's global coordinates, for questions that hang at its centre.
    virtual QRect panelGeometry() const = 0;
    virtual QWidget *panelWindow() const = 0;
};

// Builds the overview's panel for the window manager.
class FullPictureOverviewMaker
{
public:
    virtual ~FullPictureOverviewMaker() = default;
    virtual std::unique_ptr<FullPictureOverview>
    makeFullPictureOverview(FullPictureOverview::Setup setup,
                            FullPictureOverview::Callbacks callbacks) = 0;
};
