#pragma once

#include "model/stacks/saved/ClosedStackSnapshot.h"
#include "windows/services/peek/PeekDefaults.h"
#include "windows/services/peek/PeekServices.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>
#include <utility>

class NoteStack;
class PeekWindowServices;
class QWidget;
class StackController;
class StackWindowServices;
namespace WholeStackRevealPlan {
struct Timeline;
}

// What a bubble click was on: a note's bubble or a collapsed stack's, by id.
struct BubblePeekTarget
{
    enum class Kind { Note, Stack };
    Kind kind = Kind::Note;
    QUuid id;

    static BubblePeekTarget note(const QUuid &noteID) { return {Kind::Note, noteID}; }
    static BubblePeekTarget stack(const QUuid &stackID) { return {Kind::Stack, stackID}; }
    bool operator==(const BubblePeekTarget &) const = default;
};

// How a peek shows a note: animated with the program brought forward for it, or opaque at once
// and in front without taking the keyboard from the program in front.
enum class SingleNotePresentation { Activating, Immediate };

// A peek fade of a window's alpha: its length, its easing and where it ends.
struct PeekFade
{
    double seconds = 0;
    bool easeIn = false; // ease-in when true, else ease-out
    double alpha = 0;

    static constexpr PeekFade out() { return {0.18, true, 0}; }
    static constexpr PeekFade in() { return {0.22, false, 1}; }
};

// Every peek: one note, its bubble or its whole stack brought up over whatever program is in
// front and taken down again, every note hidden and brought back in its old order, and the stack
// closed last reopened as it was. It remembers what it changed (raised opacities, hidden stacks,
// the order of hidden notes, the last bubble and the last stack dragged as a whole) so that every
// change can be undone. The window manager owns the one controller; the stack controller makes it
// on first use. Main thread only: delayed steps hold the controller weakly and re-check a
// generation or token before they act.
class PeekController final : public QObject, public PeekServices
{
    Q_OBJECT

public:
    // The stack last dragged as a whole and the member that stands for it.
    struct StackDragPeekTarget
    {
        QUuid stackID;
        QUuid representativeNoteID;
        bool operator==(const StackDragPeekTarget &) const = default;
    };

    // One stack's whole-stack hide and show.
    struct WholeStackPeekState
    {
        // Members a hide or show took to alpha 0; emptied when a show completes.
        QSet<QUuid> noteIDs;
        // Members peeked out beside the pile when the stack was hidden, in peek order.
        QList<QUuid> editNoteIDs;
        // Opacities written back to the members' records when the transition ends.
        QHash<QUuid, double> originalOpacities;
        bool isPeekedOut = false;
        // Bumped (wrapping) by every hide, show, cancel or drag reset; delayed steps of an older
        // transition do nothing.
        quint64 transitionGeneration = 0;
        bool operator==(const WholeStackPeekState &) const = default;
    };
    using WholeStackPeeks = QHash<QUuid, WholeStackPeekState>;

    static constexpr auto stackDragTargetStackKey = PeekDefaults::stackDragTargetStackKey;
    static constexpr auto stackDragTargetNoteKey = PeekDefaults::stackDragTargetNoteKey;
    // Windows at or below this alpha do not count as showing.
    static constexpr double showingAlpha = 0.01;
    // A note stored fainter than this is raised to `boostedOpacity` while it is peeked.
    static constexpr double boostThreshold = 0.5;
    static constexpr double boostedOpacity = 0.88;

    explicit PeekController(StackController &stacks, QObject *parent = nullptr);
    ~PeekController() override;

    // State (PeekController.cpp). The note of the current or last single-note peek.
    std::optional<QUuid> singleNoteID;
    // The note whose stored opacity a single peek raised, and its opacity before.
    struct OpacityBoost
    {
        QUuid noteID;
        double original = 1;
    };
    std::optional<OpacityBoost> singleOpacityBoost;
    // A loose note fading out; its completion acts only while the entry still holds its token.
    QHash<QUuid, QUuid> pendingLooseHides;
    // The bubbled note whose window is out of its bubble.
    std::optional<QUuid> peekedBubbledNoteID;
    // The last bubble the user opened or toggled, and its note.
    std::optional<BubblePeekTarget> lastBubbleInteractionTarget;
    std::optional<QUuid> lastBubbleInteractionNoteID;
    // The stack last dragged as a whole; mirrored in the user defaults.
    std::optional<StackDragPeekTarget> lastStackDragPeekTarget;
    // The notes the last all-notes peek hid or showed, the opacities its show raised, and the
    // back-to-front order of the notes its hide took away.
    QSet<QUuid> allNoteIDs;
    QHash<QUuid, double> allOriginalOpacities;
    QList<QUuid> allZOrder;
    // Frames of the notes the last arrangement of visible notes placed.
    QHash<QUuid, Rect> arrangedPeekGroup;
    // The stack closed last, kept for reopening it.
    std::optional<ClosedStackSnapshot> lastClosedStack;

    // The whole-stack records; every change goes through `changeWholeStackPeek`, which then runs
    // the change observer.
    const WholeStackPeeks &wholeStackPeek() const { return m_wholeStackPeek; }
    void changeWholeStackPeek(const std::function<void(WholeStackPeeks &)> &change);
    bool isWholeStackPeekedOut(const QUuid &stackID) const;
    // Shown, not minimised, with its alpha above `showingAlpha`; the note's window also on the
    // desktop in view when `onActiveDesktop`.
    static bool isWindowShowing(const QWidget *window);
    bool isNoteShowing(const QUuid &noteID, bool onActiveDesktop) const;
    bool isWholeStackPeekedOut(const NoteStack &stack) const;
    void removeNoteFromWholeStackPeeks(const QUuid &noteID) override;
    // An open hide or show of the stack's members goes stale and the stack counts as shown.
    void cancelWholeStackPeekTransition(const QUuid &stackID);
    // A whole-stack drag begins: the stack counts as shown, its covers down, its windows opaque.
    void resetWholeStackPeekForDrag(NoteStack &stack);
    // The single peek's raised opacity goes back to the record.
    void endSingleOpacityBoost() override;
    // By the frames' bottom edge (lowest on screen first); stable.
    static void sortMembersByBottomEdge(QList<std::pair<QUuid, Rect>> &members);
    // The members with a pile frame, by bottom edge: the order of whole-stack hides and shows.
    QList<QUuid> bottomEdgeOrder(const NoteStack &stack) const;
    void persistStackDragPeekTarget();
    void restoreStackDragPeekTarget() override;
    void forgetStackDragPeekTargetUnlessMember(const QUuid &noteID) override;
    void forgetStackDragPeekTarget() override;
    bool hasPendingLooseHide(const QUuid &noteID) const override
    {
        return pendingLooseHides.contains(noteID);
    }
    // The stack becomes the target, its front member (else its first) standing for it; a stack
    // without members changes nothing.
    void rememberStackDragPeekTarget(const NoteStack &stack);
    // A stack closed: it becomes the target, the note standing for it and the single peek's.
    void rememberClosedStack(const QUuid &stackID, const QUuid &noteID);
    // The note leaves the peek: the opacities raised for it go back, it is no longer the single
    // peek's note and it leaves every whole-stack record.
    void clearPeekState(const QUuid &noteID) override;
    // Another note shown ends the single peek; the raised opacity of the note shown stays.
    void noteDidShow(const QUuid &noteID) override;

    // Fades (PeekController+Fades.cpp). The window's alpha eases from where it stands to the
    // fade's end, replacing a peek fade of that window still running; `finished` runs when it
    // lands. With Reduce Motion on, or no length, it lands inside the call.
    void fadeWindow(QWidget &window, const PeekFade &fade, std::function<void()> finished = {});
    // Any peek fade of the window stops where it stands; its finish never runs.
    void stopFade(QWidget &window);
    // `step` after `seconds` on the main loop, or inside the call for no delay. It never runs
    // once the controller is gone.
    void afterDelay(double seconds, std::function<void()> step);
    // Read when a fade starts; the desktop's setting by default.
    std::function<bool()> reduceMotion;

    // Written back opacities (PeekController+OpacityWriteBack.cpp). The originals of raised
    // opacities wait in the user defaults until they are written back, so a crash or kill
    // loses none: `rememberOriginalOpacity` before a record is raised, `writeBackOpacity` at
    // the end of the peek (written only while the record still holds the raised value, else the
    // user changed it), and the launch writes back whatever a killed run left.
    static constexpr auto boostedOriginalsKey = PeekDefaults::raisedOpacitiesKey;
    void rememberOriginalOpacity(const QUuid &noteID, double original);
    void writeBackOpacity(const QUuid &noteID, double original);
    // A note stored fainter than `boostThreshold` is stored at `boostedOpacity`, its original
    // remembered first, and quitting must then write it back; false when it was not faint.
    // The caller keeps the original for its own write-back.
    bool raiseFaintOpacity(const QUuid &noteID, double storedOpacity);
    void restoreBoostedOpacities() override;
    void writeBackBoostedOpacities() override;

    // The closed stack (ClosedStackSnapshotOfStack.h builds it).
    // Peek target and bubble helpers (PeekController+Targets.cpp).
    std::optional<QUuid> resolvePeekTarget(const std::optional<QUuid> &candidate);
    // Whether the last bubble interaction was on the same bubble; this one (and its note)
    // becomes the last.
    bool recordBubbleInteraction(const BubblePeekTarget &target, const QUuid &noteID);
    bool reopenLastBubbleTarget(const QUuid &noteID);
    bool openSavedStackForNote(const QUuid &noteID, bool immediate);
    QList<QUuid> peekCandidateNoteIDs() const;
    void closeAllContextPopovers();
    std::optional<QUuid> resolveStackDragPeekTarget() override;
    bool isArrangedPeekGroupIntact() const;
    void restoreAllOriginalOpacities();
    void reshowNoteBubbles() override;
    // Targets: private steps below.

    // Entries (PeekController+Entries.cpp). The peek shortcut: `force` toggles even while
    // another program was in front.
    void peekNote(const std::optional<QUuid> &noteID, bool force) override;
    void peekNoteKeepingDrag(const std::optional<QUuid> &noteID) override;
    void revealNote(const QUuid &noteID) override;
    void revealHiddenStack(const QUuid &stackID) override;
    void revealHiddenStack(NoteStack &stack);
    static void finishLooseHide(const QPointer<PeekController> &controller, const QUuid &noteID,
                                const QUuid &token, const QPointer<QWidget> &window);
    // Entries: private steps below.

    // Single-note peek (PeekController+SingleNote.cpp, +BubbleHide.cpp).
    void showSingleNote(const QUuid &noteID, bool fromBubble,
                        SingleNotePresentation presentation, bool boostOpacity);
    void bringNoteToActiveSpace(const QUuid &noteID);
    void keepNoteWindowOnScreen(QWidget &window, const QUuid &noteID);
    bool needsUnlockPrompt(SingleNotePresentation presentation, const QUuid &noteID) const;
    void hideBubblePeek(const QUuid &noteID);
    static void finishBubblePeekHide(const QPointer<QWidget> &window,
                                     const QPointer<PeekController> &controller,
                                     const QUuid &noteID);
    // Single-note peek: private steps below.

    // All-notes peek (PeekController+AllNotes.cpp, +AllNotesHide.cpp).
    void togglePeekAll();
    void fadeInNotes(const QSet<QUuid> &noteIDs);
    void hideVisibleNotes(const QList<QUuid> &visibleLoose, const QList<NoteStack *> &visibleStacks);
    bool isStackShowing(const NoteStack &stack) const;
    QList<QUuid> backToFrontOrder(const QList<QUuid> &noteIDs) const;
    void fadeOutNoteBubbles();
    void fadeOutNotes(const QList<QUuid> &noteIDs);
    static void orderOutFadedNotes(const QPointer<PeekController> &controller,
                                   const QList<QUuid> &noteIDs);
    // All-notes peek: private steps below.
    // Whether the note stands in a single-note bubble; a bubble entry already destroyed is none.
    bool hasNoteBubble(const QUuid &noteID) const;
    // Neither a stack member nor in a single-note bubble.
    bool isLooseNote(const QUuid &noteID) const;

    // Whole-stack hide (PeekController+WholeStack.cpp). Without a completion a stack already
    // hidden, or with nothing of it showing, is shown instead.
    void hideWholeStack(NoteStack &stack, bool force, std::function<void()> completion = {});
    // Collapsed-stack peek (PeekController+CollapsedStack.cpp): the bubble comes front.
    void showCollapsedStack(NoteStack &stack);
    // Whole-stack hide: private steps below.

    // Whole-stack show (PeekController+WholeStackShow.cpp); `immediate` shows the windows opaque
    // at once without activating.
    void showWholeStack(NoteStack &stack, bool immediate);
    // Whole-stack show: private steps below.
    // Every note has a shown window at full alpha; true for no notes.
    bool allMembersFullyShown(const QList<QUuid> &noteIDs) const;

    // Reopening a closed stack (PeekController+Reopen.cpp). `immediate` as for showWholeStack;
    // `reveal` shows it once rebuilt; `restoreHidden` rebuilds it hidden.
    void reopenClosedStack(const ClosedStackSnapshot &snapshot, bool immediate, bool reveal,
                           bool restoreHidden);
    bool canReopenClosedMember(const QUuid &noteID, const ClosedStackSnapshot &snapshot) const;
    // Reopen: private steps below.

private:
    StackWindowServices &windows() const;
    PeekWindowServices &peekWindows() const;

    void wholeStackPeekDidChange(const WholeStackPeeks &previous);
    // A shown window of the note stops any peek fade and is opaque at once.
    void makeVisibleWindowOpaque(const QUuid &noteID);

    // Targets: private steps.

    // Entries: private steps.

    // Single-note peek: private steps.
    // The note's text takes the keyboard, looked for once more on the next turn while its
    // window shows none yet.
    void focusPeekedNoteText(const QUuid &noteID, QWidget &window);

    // All-notes peek: private steps.
    void bringBackAllNotes(bool springWasCollapsed);
    void showArrangedNotes(const QList<QUuid> &loose);
    // Candidates neither stacked nor in a bubble, in candidate order.
    QList<QUuid> looseCandidateNoteIDs() const;
    bool isPinnedInSpring(const QUuid &id, bool isStack) const;

    // Whole-stack hide: private steps.
    // What a hide's delayed steps carry; each acts only while the stack's record still holds
    // the hide's generation as hidden.
    struct HiddenMemberFade
    {
        QPointer<PeekController> controller;
        QUuid stackID;
        quint64 generation = 0;
        QUuid noteID;
        // In the showing members' order: 0 is the lowest window, and the stack bar goes with it.
        qsizetype index = 0;
        QPointer<NoteStack> stack;
    };
    struct WholeStackHideEnd
    {
        QPointer<PeekController> controller;
        QUuid stackID;
        quint64 generation = 0;
        QList<QUuid> memberIDs;
        QPointer<NoteStack> stack;
        qint64 coverGeneration = 0;
        QList<QUuid> coveredIDs;
        // Members mapped at alpha 0 when the hide began (readied by a reveal it took over).
        QList<QUuid> unseenIDs;
        // The previous record's raised opacities, written back once the windows are out.
        QHash<QUuid, double> originalOpacities;
        std::function<void()> completion;
    };
    // The stack's record while the transition of that generation, a hide when `peekedOut`, is
    // the stack's latest.
    const WholeStackPeekState *wholeStackTransition(const QUuid &stackID, quint64 generation,
                                                    bool peekedOut) const;
    // The lowest framed member first, then the peeked-out members without a pile frame
    // (`extras`), in peek order.
    QList<QUuid> wholeStackMemberOrder(const NoteStack &stack, QList<QUuid> &extras) const;
    static void fadeOutHiddenMember(const HiddenMemberFade &step);
    static void finishWholeStackHide(const WholeStackHideEnd &end);

    // Whole-stack show: private steps.
    void adoptStrayPeekedMembers(NoteStack &stack, const QList<QUuid> &out);
    // Each member has a window on the desktop in view, the peeked-out ones at their peeked-out
    // frames; those not showing go to alpha 0. Gives the alphas those had before.
    QHash<QUuid, double> readyMembersForShow(NoteStack &stack, const QList<QUuid> &members,
                                             const QList<QUuid> &out);
    // A show that stops before ordering puts those windows back as they were.
    void restoreReadiedMembers(const QUuid &stackID, const QHash<QUuid, double> &readied,
                               const QSet<QUuid> &fadedBefore);
    // The pile's reconcile and member hover stay off until the reveal ends.
    void holdStackStillForReveal(NoteStack &stack, double seconds);
    void raiseRevealedChrome(NoteStack &stack, bool allShown);
    void finishWholeStackShowAtOnce(const QUuid &stackID, const QList<QUuid> &members);
    // A show taking over a hide drops the covers the hide raised, whose end will not run.
    void dropTakenOverHideCovers(const NoteStack &stack);
    void runRevealTimeline(NoteStack &stack, const QList<QUuid> &reveal, const QList<QUuid> &out,
                           quint64 generation, bool allShown,
                           const WholeStackRevealPlan::Timeline &timeline);
    static void fadeInRevealedMember(const QPointer<PeekController> &controller,
                                     const QUuid &stackID, quint64 generation,
                                     const QUuid &noteID);
    static void dropRevealCovers(const QPointer<PeekController> &controller, const QUuid &stackID,
                                 quint64 generation, qint64 coverGeneration,
                                 const QList<QUuid> &covered);
    static void finishWholeStackShow(const QPointer<PeekController> &controller,
                                     const QUuid &stackID, quint64 generation);

    // Reopen: private steps.
    // The member's window ready and clear at its snapshot frame, its note open.
    void readyReopenedMember(const QUuid &noteID, const ClosedStackSnapshot &snapshot);
    // The live stack of the snapshot's members, registered.
    NoteStack &registerReopenedStack(const ClosedStackSnapshot &snapshot);
    // As a whole-stack hide leaves it: recorded hidden, windows and chrome out.
    void recordReopenedStackHidden(const NoteStack &stack);
    void orderReopenedStackOut(NoteStack &stack);

    StackController &m_stacks;
    WholeStackPeeks m_wholeStackPeek;
    QHash<QWidget *, QPointer<QObject>> m_fades;
};
