#pragma once

#include "model/values/Geometry.h"
#include "windows/manager/rooms/NoteWindowRoomAccess.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

// The manager and what it is made over.
class NoteStore;
class NoteWindowManager;
class Scheduler;
class UserDefaults;
struct TestShell;

// What it hands out.
class ContextMenuPanel;
class FanBubblePanel;
class JotBarControl;
class MirvoTextView;
class NoteChromeEvents;
class NotePreviewCache;
class NoteViewModel;
class NoteWindow;
class NoteWindowServices;
class QMenu;
class QWidget;
class SmartSuggestionsCoordinator;
class StackServices;
class StackWindowServices;
class TitleRailCoordinator;
class TitleRailHub;
struct AlertRequest;
struct NoteRecord;
struct StackMemberPlacement;

// The window manager as the tests and benches drive it: its rooms, the note windows it opens,
// finds and closes, and its stacks. It owns the manager and answers through it in its .cpp, so a
// test that only drives the desktop needs none of the manager's header; a test of the manager
// itself reaches it through manager(). A connection's context, it ends with the manager.
class TestDesktop : public QObject, public NoteWindowRoomAccess
{
public:
    // The shell's hooks are those `lend` fills in; every other one is left empty.
    TestDesktop(NoteStore &store, Scheduler &scheduler, UserDefaults &defaults,
                const std::function<void(TestShell &)> &lend = {});
    ~TestDesktop() override;

    NoteWindowManager &manager() const { return *m_manager; }

    // The launch, once.
    void start();
    // The hooks the manager was lent, which a test may still change.
    TestShell shell() const;
    NoteWindowServices &services() const;
    StackWindowServices &windowsForStacks() const;
    StackServices &stack() const;
    NoteChromeEvents &chromeEvents() const;
    SmartSuggestionsCoordinator &smartSuggestions() const;
    // The alerts the manager asks the shell to show, each handed to `answer` while the
    // receiver (the manager by default) lives; the end of the launch and each change of the
    // registry of windows, likewise.
    QMetaObject::Connection onAlert(std::function<void(const AlertRequest &)> answer,
                                    const QObject *receiver = nullptr) const;
    QMetaObject::Connection onLaunchFinished(std::function<void()> then) const;
    QMetaObject::Connection onWindowsChanged(std::function<void()> then) const;
    void setJotBar(JotBarControl *jotBar) const;
    // From now on the stacks get this fan bubble (none when null), not the desktop's own: the
    // benches lend one they made.
    void lendFanBubblePanel(FanBubblePanel *panel) const;

    // The note windows.
    NoteWindow *window(const QUuid &noteID) const;
    // The note's window as the widget it is, for tests that show, measure or click it; none
    // while the note has no window.
    QWidget *windowWidget(const QUuid &noteID) const;
    QList<QUuid> openWindowIDs() const;
    QList<QUuid> noteWindowIDs() const;
    NoteViewModel *viewModel(const QUuid &noteID) const;
    MirvoTextView *noteTextView(const QUuid &noteID) const;
    MirvoTextView *shownTextView(const QUuid &noteID) const;
    MirvoTextView *liveTextView(const QUuid &noteID) const;
    bool openNoteWindow(const QUuid &noteID, bool activate, bool animated, bool fadeIn) const;
    void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed) const;
    void tearDownNoteWindow(const QUuid &noteID) const;
    void closeWindowsOfMissingNotes() const;
    std::optional<Rect> noteWindowFrame(const QUuid &noteID) const;
    Rect frameOnVisibleScreen(const Rect &frame) const;
    void noteDidShow(const QUuid &noteID) const;
    void recordLastViewed(const QUuid &noteID) const;
    std::optional<QUuid> lastUsedNoteID() const;
    void bumpStateRevision(const QList<QUuid> &noteIDs) const;
    void surfaceNoteForReminder(const QUuid &noteID) const;
    bool isNoteUnlocked(const QUuid &noteID) const;
    bool isNoteSealed(const QUuid &noteID) const;
    bool isNoteSealed(const NoteRecord &record) const;
    QMenu *closeButtonStyleMenu(const QUuid &noteID, QWidget *parent) const;

    // What the manager keeps of each note outside its record.
    QSet<QUuid> &userHiddenNotes() const;
    QSet<QUuid> &userHiddenStacks() const;
    QSet<QUuid> &minimizedNotes() const;
    QHash<QUuid, QPointer<ContextMenuPanel>> &contextPopovers() const;
    QHash<QUuid, Rect> &keywordPopoverFrames() const;
    void closeContextPopover(const QUuid &noteID, bool force = false, bool animated = true,
                             const std::function<void()> &completion = {}) const;
    std::function<void()> &openPreferencesAction() const;
    bool canOpenPreferences() const;
    void openFanPreferences() const;
    NotePreviewCache &fullPicturePreviewCache() const;

    // Stack membership, as the stacks answer it.
    bool isBuriedInStack(const QUuid &noteID) const;
    bool isInStackLayout(const QUuid &noteID) const;
    std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const;

    // The chip rails beside the titles.
    TitleRailHub &titleRailHub() const;
    TitleRailCoordinator *titleRail(const QUuid &noteID) const;
    void refreshTitleRailInputs(const QUuid &noteID) const;

private:
    NoteWindowRooms &rooms() const override;

    std::unique_ptr<NoteWindowManager> m_manager;
};
