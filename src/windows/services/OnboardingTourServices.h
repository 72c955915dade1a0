#pragma once

#include "model/preferences/PrefsTab.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class QObject;
class QWidget;
class Scheduler;
struct SpringTourAnchor;

// What the onboarding tour asks of the window manager: the notes' windows and their order of
// viewing, the context popovers, the peek, the tray menu and the preferences it reads and
// writes. Calls for a note without a window do nothing.
class OnboardingTourServices
{
public:
    virtual ~OnboardingTourServices() = default;

    // Lives as long as the services: the tour holds it weakly.
    virtual QObject *tourServicesLifetime() = 0;
    virtual Scheduler &scheduler() const = 0;

    virtual QWidget *tourNoteWindow(const QUuid &noteID) const = 0;
    // The window's alpha as the notes fade it, and whether it is on the desktop shown now.
    virtual double tourNoteWindowAlpha(const QUuid &noteID) const = 0;
    virtual bool tourNoteWindowIsOnActiveDesktop(const QUuid &noteID) const = 0;
    // The open notes, most recently viewed first, and the store's first note.
    virtual QList<QUuid> openNotesByLastViewed() = 0;
    virtual std::optional<QUuid> firstStoredNote() const = 0;
    virtual bool openTourNoteWindow(const QUuid &noteID) = 0;
    // Brings the note's window forward, with the program.
    virtual void bringTourNoteForward(const QUuid &noteID) = 0;
    // The note sits as a bubble; bringing it back takes it out of the Spring first.
    virtual bool noteIsBubble(const QUuid &noteID) const = 0;
    virtual void expandTourNoteBubble(const QUuid &noteID) = 0;
    // The Spring lesson: the Spring set aside for the tour, the note folded into a bubble (a
    // bubble already is left alone), its bubble docked in the Spring (`done` runs once, when
    // it shows there), and the Spring given back.
    virtual void prepareSpringForTour() = 0;
    virtual void collapseTourNoteToBubble(const QUuid &noteID) = 0;
    virtual void dockTourNoteBubble(const QUuid &noteID, std::function<void()> done) = 0;
    virtual void endSpringTourPreparation() = 0;
    // The lessons borrow the note they fold into the Spring and the Spring as it stood, from
    // their first step until the tour gives them back (nothing of them is saved meanwhile).
    virtual void lendSpringToTour(const QUuid &noteID) = 0;
    virtual void takeSpringBackFromTour() = 0;
    // The mouseover lesson on the real Spring: readied (true when hover reveal was turned on
    // for it; `ready` runs once, when it stands behind its hints), what stands for it nearest
    // `near` (the hint the tour remembers standing in while the Spring's bubble exists), and
    // undone.
    virtual bool tourSpringExists() const = 0;
    virtual bool prepareTourSpringMouseover(std::function<void()> ready) = 0;
    virtual std::optional<SpringTourAnchor>
    tourSpringAnchor(const Point &near, const std::optional<Rect> &rememberedHint) const = 0;
    virtual void endTourSpringMouseover(bool turnRevealOff) = 0;
    // The Fan bubble in the Spring for the lesson (true when the tour put it there), out of it
    // again, and its emphasis while the Spring shows it unfolded.
    virtual bool attachTourFanToSpring() = 0;
    virtual void detachTourFanFromSpring() = 0;
    virtual void setTourFanBubbleEmphasis(bool wanted) = 0;

    virtual bool hasContextPopover(const QUuid &noteID) const = 0;
    // The open context popover's frame, in the design's screen space.
    virtual std::optional<Rect> tourContextPopoverFrame(const QUuid &noteID) const = 0;
    // Forced and animated; `then` runs once it has gone (at once when none was open).
    virtual void closeTourContextPopover(const QUuid &noteID, std::function<void()> then) = 0;

    // A peek hide of the note is still under way.
    virtual bool peekHideIsPending(const QUuid &noteID) const = 0;
    // The peek shortcut's own action for the note: shows it again when hidden.
    virtual void peekTourNote(const QUuid &noteID) = 0;

    // The Fan lesson's Full Picture: opened with its demonstration cards, its frame (none while
    // closed), told of its moves, and hidden (false when there is none to hide) with the notes
    // and audio the demonstration opened.
    virtual bool tourFullPictureIsOpen() const = 0;
    virtual void openTourFullPicture() = 0;
    virtual std::optional<Rect> tourFullPictureFrame() const = 0;
    // Where the Full Picture's panel stands or last stood, open or not; none before the
    // overview was first made.
    virtual std::optional<Rect> tourFullPicturePanelFrame() const = 0;
    virtual void observeTourFullPictureFrame(std::function<void()> moved) = 0;
    // The open Full Picture takes the keyboard unless it is busy: the quick jot is typed there.
    virtual void makeTourFullPictureKey() = 0;
    // The open lesson's Full Picture asked for its Fan layout again.
    virtual void requestTourFanLayout() = 0;
    virtual bool hideTourFullPicture(double seconds, std::function<void()> done) = 0;
    virtual void closeTourDemoNotes() = 0;

    virtual void openTrayMenu() = 0;
    virtual void closeTrayMenu() = 0;
    // Shows the preferences window, on the tab when one is given.
    virtual void openTourPreferences(std::optional<PrefsTab> tab) = 0;

    virtual bool springEnabled() const = 0;
    virtual bool chromeBadgesOnLeft() const = 0;
    // The tour was seen to its end: saved with the preferences.
    virtual void markOnboardingSeen() = 0;
    // The notes redraw what they highlight for the step.
    virtual void onboardingTourDidChange() = 0;
};
