#pragma once

#include "model/stacks/saved/SavedStackDisplayName.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/values/Geometry.h"
#include "stacks/StackRegistry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class FanBubbleView;
class NoteStack;
class PeekController;
class QWidget;
class SpringController;
class StackBarPanel;
class StackBubbleViewOwner;
class StackFlights;
class StackWindowServices;
struct ScreenInfo;
struct StackBubbleRegistry;
struct StackChromeRegistry;
struct StackHoverRegistry;
struct StackMonitorRegistry;
struct StackPersistenceState;
struct StackRooms;
struct StackSpringRegistry;

// Owns every live stack of note windows, the saved-stack catalogue, the state the stack
// features share and the features' own classes (held in StackRooms, reached through the
// registry): registering and unregistering stacks and their numbers. StackControllerServices
// owns it and answers the windows through it. Each stack feature keeps its work in a class of its
// own and its teardown in the one ordered list unregistering runs. Main thread only.
class StackController final : public QObject, public StackRegistry
{
    Q_OBJECT

public:
    explicit StackController(StackWindowServices &windows, QObject *parent = nullptr);
    ~StackController() override;

    StackWindowServices &windows;
    // The live stacks in registration order; a stack is live exactly while it is listed here.
    QList<NoteStack *> stacks;
    SavedStackLibrary savedStacks;
    // The registry's view of the members above.
    const QList<NoteStack *> &liveStacks() const override { return stacks; }
    StackWindowServices &stackWindows() const override { return windows; }
    SavedStackLibrary &savedStackLibrary() override { return savedStacks; }
    StackFlights &stackFlights() override { return flights; }
    // The frame of every stacked member; replaced through setLayout.
    const QHash<QUuid, Rect> &layout() const override { return m_layout; }
    void setLayout(QHash<QUuid, Rect> layout) override;
    // A note's close fade is under way while it has an entry.
    QHash<QUuid, qint64> closeFadeGenerations;
    qint64 closeFadeSequence = 0;

private:
    // What the features share and the frame flights, whose headers only their users include;
    // made before the rooms and gone after them.
    struct FeatureState;
    std::unique_ptr<FeatureState> m_featureState;

public:
    // Each feature's group, in a header of its own beside the feature (StackBubbleRegistry.h
    // in bubbles/, StackSpringRegistry.h in spring/ and so on).
    StackBubbleRegistry &bubbles;
    StackSpringRegistry &spring;
    StackChromeRegistry &chrome;
    StackMonitorRegistry &monitors;
    StackHoverRegistry &hover;
    StackPersistenceState &persistence;

    // Registry (StackController+Registry.cpp).
    bool isLive(const NoteStack *stack) const override { return stacks.contains(stack); }
    void registerStack(NoteStack *stack) override;
    void unregisterStack(NoteStack *stack) override;
    qint64 nextStackOrdinal() const;
    QSet<QUuid> allStackedNoteIDs() const;
    QHash<QUuid, Rect> memberFrames(const NoteStack &stack) const override;

    // Where the note rests: its layout frame as a stack member, else its window's frame.
    std::optional<Rect> restingFrame(const QUuid &noteID) const override;

    // The first live stack holding the note.
    NoteStack *stackHolding(const QUuid &noteID) const override;
    NoteStack *liveStack(const QUuid &stackID) const override;

    // A stack's title, live or saved, by the catalogue's one rule.
    QString stackDisplayName(const NoteStack &stack) const;
    StackFolderNameLookup folderNameLookup() const;
    void detachStacksFromDeletedFolder(const QUuid &folderID);

    // The stacks file's saves and launch restore (persistence/StackPersistence.h).
    void scheduleStackPersistence() override;
    void persistStacksNow() override;

    // What the frame flights share (flight/StackFlights.h; flight/FrameFlights.h flies them).
    StackFlights &flights;

    // Stack bar (chrome/StackController+StackBar.cpp): a new bar panel for the stack, its
    // buttons and drags wired to this controller; the stack chrome keeps, places and shows it.
    std::unique_ptr<StackBarPanel> makeStackBarPanel(NoteStack &stack);

    // Chrome panels (chrome/StackController+ChromePanels.cpp).
    void ensureActionRailPanel(NoteStack &stack);
    void discardActionRail(NoteStack &stack);
    void applyChromeSpacesBehaviour(NoteStack &stack);

    // Seconds on the media clock, the clock of every suppression deadline.
    double mediaTime() const override;

    // Said on the note's window, and logged (StackController+Announcements.cpp).
    void announceForAccessibility(const QString &text, const std::optional<QUuid> &noteID) override;

    // A stack's closed snapshot is dropped (peek/PeekController.cpp).
    void forgetClosedStackSnapshot(const QUuid &stackID);

    // Peek (peek/PeekController): made on first use and handed to the window manager, which
    // keeps it.
    PeekController &peek() override;
    PeekController *peekIfMade() const override { return m_peek; }

    // The Spring's state (spring/SpringController): one record for the controller's whole life,
    // made on first use; before that there is no Spring.
    SpringController &springState() override;
    const SpringController *springStateIfMade() const;
    SpringController *springStateIfMade() override;
    StackSpringRegistry &springRegistry() override { return spring; }
    StackBubbleRegistry &bubbleRegistry() override { return bubbles; }
    StackHoverRegistry &hoverRegistry() override { return hover; }
    StackMonitorRegistry &monitorRegistry() override { return monitors; }
    StackPersistenceState &persistenceState() override { return persistence; }
    QHash<QUuid, qint64> &closeFadeRuns() override { return closeFadeGenerations; }
    qint64 nextCloseFadeGeneration() override { return ++closeFadeSequence; }

    // The view's owner: what a bubble asks of the stacks (bubbles/BubbleViewOwner.h).
    StackBubbleViewOwner &bubbleViewOwner();

Q_SIGNALS:
    // Before a stack window setting changes.
    void stackSettingsWillChange();
    // A text handed to the window manager to be spoken on the note's window (null without
    // one); emitted whether or not assistive technology listens.
    void announced(const QString &text, QWidget *window);

private:
    // One step of taking a stack down; unregistering runs them in teardownSteps' order.
    using TeardownStep = std::function<void(StackController &, NoteStack &)>;
    static const QList<TeardownStep> &teardownSteps();
    void endPresentationTransitions(NoteStack &stack);
    StackRooms &rooms() override { return *m_rooms; }

    std::unique_ptr<StackRooms> m_rooms;
    QHash<QUuid, Rect> m_layout;
    PeekController *m_peek = nullptr;
};
