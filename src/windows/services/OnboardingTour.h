#pragma once

#include "model/onboarding/OnboardingStep.h"
#include "model/preferences/PrefsTab.h"

#include <QtCore/QUuid>

struct Rect;

// The guided tour that follows the welcome picker; one that is not lent never runs.
class OnboardingTour
{
public:
    virtual ~OnboardingTour() = default;

    virtual bool isActive() const { return false; }
    virtual void start() {}
    // Ends a running tour at once, taking its panels and demos down; the steps it had
    // scheduled no longer act. The preferences window is closed with it.
    virtual void stop() {}
    // The note shown on a note-centred step, kept from closing.
    virtual bool isTourTargetNote(const QUuid &) const { return false; }
    virtual bool pinsTitleControls(const QUuid &) const { return false; }
    virtual bool isSpringBubblesTarget(const QUuid &) const { return false; }
    // The user collapsed a note into a bubble: on the Spring step about it, the bubble is docked
    // into the Spring and the tour moves on once it shows there.
    virtual void dockTargetBubbleIntoSpring(const QUuid &) {}
    // Where the note's collapse chip stands on screen (design space), for the Spring step's
    // callout to point at.
    virtual void reportSpringCollapseControlFrame(const QUuid &, const Rect &) {}
    // A tour panel shows within 8 points of the frame.
    virtual bool tourPanelsIntersect(const Rect &) const { return false; }
    virtual bool isCurrentStandaloneStep(OnboardingStep) const { return false; }
    // A note was dragged, or its live resize ended.
    virtual void noteDidMove(const QUuid &) {}
    virtual void noteLiveResizeDidEnd(const QUuid &) {}
    // True when the tour took an insert button's press: nothing is inserted.
    virtual bool handleInsertAction(const QUuid &) { return false; }
    // How far below its top the note's context popover shows the middle of its insert grid.
    virtual void reportInsertGridMidYFromPopoverTop(const QUuid &, double) {}
    // The peek hid or showed notes.
    virtual void peekStateDidChange() {}
    // A note was resized from its corner: the step that asks for it moves on.
    virtual void noteDidResize() {}
    // The step on show and the note it points at; the tour tells the window manager when
    // either changes (NoteWindowManager::onboardingTourChanged).
    virtual int stepIndex() const { return -1; }
    virtual QUuid targetNoteID() const { return {}; }
    // The note is being deleted: a tour pointing at it moves to another note.
    virtual void handleTargetNoteRemoved(const QUuid & /*noteID*/) {}
    // A note's context popover opened while the tour asked for it: the tour moves on.
    virtual void contextPopoverDidOpen() {}
    // Takes down the callout the tour hangs beside its note.
    virtual void hideNoteCallout() {}
    // A click on the fan bubble during the tour's Spring mouseover step: the tour moves on and
    // the click does nothing else. False when the tour did not take it.
    virtual bool consumeFanBubbleTap() { return false; }
    // A quick jot typed on the Full Picture went into its note: the fan lesson moves on.
    virtual void noteFanQuickJotSubmitted() {}
    // A jot from the jot bar reached its note.
    virtual void noteJotSubmitted() {}
    // Escape on the Full Picture during the fan lesson moves the lesson on: true when the tour
    // took it.
    virtual bool handleFanEscape() { return false; }
    // The Fan shortcut during the fan lesson shows or hides the lesson's Full Picture: true
    // when the tour took it and the caller does nothing.
    virtual bool handleFanShortcut() { return false; }
    // Whether the user may switch the preferences window to the tab: during the tour's steps
    // in that window only the step's own tab.
    virtual bool allowsPreferencesTab(PrefsTab /*tab*/) const { return true; }
    // The preferences window was shown or closed.
    virtual void preferencesDidOpen() {}
    virtual void preferencesDidClose() {}
};
