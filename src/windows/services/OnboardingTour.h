#pragma once

#include "model/onboarding/OnboardingStep.h"

#include <QtCore/QUuid>

struct Rect;

// The guided tour that follows the welcome picker. A window manager lent none has a tour that
// never runs: every question answers no and every report is ignored.
class OnboardingTour
{
public:
    virtual ~OnboardingTour() = default;

    virtual bool isActive() const { return false; }
    virtual void start() {}
    // Ends a running tour at once, taking its panels and demos down; the steps it had
    // scheduled no longer act. The preferences window is closed with it.
    virtual void stop() {}
    // The note on which the note-centred steps are shown is kept from closing while one is.
    virtual bool isTourTargetNote(const QUuid & /*noteID*/) const { return false; }
    // The note's title controls stay shown while the step talks about them.
    virtual bool pinsTitleControls(const QUuid & /*noteID*/) const { return false; }
    virtual bool isSpringBubblesTarget(const QUuid & /*noteID*/) const { return false; }
    // A visible tour panel lies within 8 points of the rectangle (design space).
    virtual bool tourPanelsIntersect(const Rect & /*frame*/) const { return false; }
    // The step shown away from any note, which the note's resize corner does not point at.
    virtual bool isCurrentStandaloneStep(OnboardingStep /*step*/) const { return false; }
    // A note window was dragged to a new place.
    virtual void noteDidMove(const QUuid & /*noteID*/) {}
    // A note window's live resize ended.
    virtual void noteLiveResizeDidEnd(const QUuid & /*noteID*/) {}
    // An insert button of a note's popover was pressed: true when the tour took the press and
    // the popover neither inserts nor closes.
    virtual bool handleInsertAction(const QUuid & /*noteID*/) { return false; }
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
    // Escape on the Full Picture during the fan lesson moves the lesson on: true when the tour
    // took it.
    virtual bool handleFanEscape() { return false; }
};
