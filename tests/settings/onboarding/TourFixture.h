/*
 * Supplies a tour that runs without a real desktop: a fake of the services the tour calls, and a
 * fixture that ties it to an OnboardingManager and a manual clock. The tour asks the fake for
 * notes, bubbles, the Spring and the Full Picture; the fake answers from plain public fields and
 * records requests in counters and sets. Tests set those fields before a step to shape what the
 * tour finds, and read them afterwards to see what it did. Time moves only when a test advances
 * the clock.
 */
#pragma once

#include "platform/time/ManualScheduler.h"
#include "settings/onboarding/OnboardingManager.h"
#include "windows/services/OnboardingTourServices.h"
#include "windows/services/SpringTourAnchor.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtWidgets/QWidget>
#include <memory>
#include <utility>

// Windows for the tour: real offscreen note windows, a popover flag per note, bubbles as a
// set, and a record of what the tour asked for.
class FakeTourWindows final : public OnboardingTourServices
{
public:
    QObject lifetime;
    // Held by reference, so the clock must outlive this object.
    ManualScheduler &clock;
    // Most recently viewed first; a new note is put at the front.
    QList<QUuid> viewedOrder;
    // Shared pointers because QHash copies its values, which a unique_ptr does not allow.
    QHash<QUuid, std::shared_ptr<QWidget>> windows;
    QSet<QUuid> popovers;
    bool spring = true;
    int seenMarks = 0;
    int popoverCloses = 0;

    explicit FakeTourWindows(ManualScheduler &scheduler) : clock(scheduler) {}

    QUuid addNote(const QRect &geometry)
    {
        const QUuid id = QUuid::createUuid();
        auto window = std::make_shared<QWidget>();
        window->setGeometry(geometry);
        window->show();
        windows.insert(id, window);
        viewedOrder.prepend(id);
        return id;
    }
    void closeNote(const QUuid &id)
    {
        // Drops the owning pointer, which destroys the widget unless a test holds another copy.
        // Raw pointers got from tourNoteWindow are dangling after this.
        windows.remove(id);
        viewedOrder.removeAll(id);
    }

    QObject *tourServicesLifetime() override { return &lifetime; }
    Scheduler &scheduler() const override { return clock; }
    // Null for an unknown id. For a known one the pointer outlives the temporary copy, because the
    // hash keeps its own.
    QWidget *tourNoteWindow(const QUuid &id) const override { return windows.value(id).get(); }
    double tourNoteWindowAlpha(const QUuid &id) const override
    {
        return windows.contains(id) ? windows.value(id)->windowOpacity() : 0;
    }
    bool tourNoteWindowIsOnActiveDesktop(const QUuid &) const override { return true; }
    QList<QUuid> openNotesByLastViewed() override { return viewedOrder; }
    // No stored note to fall back on, so a tour without open notes has nothing to start with.
    std::optional<QUuid> firstStoredNote() const override { return std::nullopt; }
    bool openTourNoteWindow(const QUuid &id) override { return windows.contains(id); }
    void bringTourNoteForward(const QUuid &) override {}
    bool noteIsBubble(const QUuid &id) const override { return bubbles.contains(id); }
    void expandTourNoteBubble(const QUuid &id) override
    {
        bubbles.remove(id);
        docked.remove(id);
    }
    void prepareSpringForTour() override { springHeldForTour = true; }
    void collapseTourNoteToBubble(const QUuid &id) override { bubbles.insert(id); }
    // Docking finishes when the test says, as the Spring's column unfolds in its own time.
    void dockTourNoteBubble(const QUuid &id, std::function<void()> done) override
    {
        // The bubble counts as docked at once, but the callback is kept until a test calls
        // pendingDock. A second docking replaces a callback still waiting.
        docked.insert(id);
        pendingDock = std::move(done);
    }
    void endSpringTourPreparation() override { springHeldForTour = false; }
    void lendSpringToTour(const QUuid &id) override
    {
        // The first note lent stays the lent one; later calls change nothing until it is taken
        // back.
        if (!lentNote)
            lentNote = id;
    }
    // The note is its window again, out of the Spring.
    void takeSpringBackFromTour() override
    {
        // The exchange empties lentNote while reading it, so a second call finds nothing and
        // springTakeBacks counts real returns only.
        if (const std::optional<QUuid> lent = std::exchange(lentNote, std::nullopt)) {
            bubbles.remove(*lent);
            docked.remove(*lent);
            ++springTakeBacks;
        }
    }
    // A real Spring when `springShown`: its hover reveal turned on for the lesson when off.
    bool tourSpringExists() const override { return springShown; }
    // True when this call turned the reveal on, false when it was on already, so the caller knows
    // whether to ask endTourSpringMouseover to turn it off. The callback runs before the return,
    // so it cannot rely on that answer.
    bool prepareTourSpringMouseover(std::function<void()> ready) override
    {
        const bool turnsOn = !revealOnHover;
        revealOnHover = true;
        if (ready)
            ready();
        return turnsOn;
    }
    // Tucked away, the Spring stands behind a reveal hint at `springFrame`.
    std::optional<SpringTourAnchor> tourSpringAnchor(const Point &,
                                                     const std::optional<Rect> &remembered) const override
    {
        rememberedHint = remembered;
        if (!springShown)
            return std::nullopt;
        if (springTucked)
            return SpringTourAnchor{springFrame, springFrame, false, true};
        return SpringTourAnchor{springFrame, springFrame, true};
    }
    bool attachTourFanToSpring() override
    {
        // True only if the Fan was not in the Spring yet. A Fan that was there before is then not
        // the tour's to detach.
        const bool attaches = !fanInSpring;
        fanInSpring = true;
        return attaches;
    }
    void detachTourFanFromSpring() override { fanInSpring = false; }
    void setTourFanBubbleEmphasis(bool wanted) override { fanEmphasized = wanted; }
    void endTourSpringMouseover(bool turnRevealOff) override
    {
        if (turnRevealOff)
            revealOnHover = false;
        ++springLessonEnds;
    }
    bool hasContextPopover(const QUuid &id) const override { return popovers.contains(id); }
    std::optional<Rect> tourContextPopoverFrame(const QUuid &id) const override
    {
        // An open popover without a frame set by the test also gives nullopt, the default value of
        // the hash.
        return popovers.contains(id) ? popoverFrames.value(id) : std::nullopt;
    }
    void closeTourContextPopover(const QUuid &id, std::function<void()> then) override
    {
        ++popoverCloses;
        // Removed before the callback runs, so the callback already finds the popover gone.
        popovers.remove(id);
        if (then)
            then();
    }
    bool peekHideIsPending(const QUuid &) const override { return false; }
    void peekTourNote(const QUuid &id) override
    {
        if (QWidget *window = tourNoteWindow(id))
            window->show();
    }
    // The Full Picture opens and hides at once; its frame is the test's.
    bool tourFullPictureIsOpen() const override { return fullPictureOpen; }
    void openTourFullPicture() override
    {
        fullPictureOpen = true;
        ++fullPictureOpenings;
    }
    void requestTourFanLayout() override { ++fanLayoutRequests; }
    void makeTourFullPictureKey() override { ++fullPictureKeyRequests; }
    std::optional<Rect> tourFullPictureFrame() const override
    {
        return fullPictureOpen ? fullPictureFrame : std::nullopt;
    }
    std::optional<Rect> tourFullPicturePanelFrame() const override { return fullPicturePanelFrame; }
    void observeTourFullPictureFrame(std::function<void()> moved) override
    {
        fullPictureMoved = std::move(moved);
    }
    bool hideTourFullPicture(double, std::function<void()> done) override
    {
        // With nothing open the callback is not called and the caller has to go on by itself.
        // Otherwise the flag is cleared first and the callback runs at once, whatever duration was
        // asked for.
        if (!fullPictureOpen)
            return false;
        fullPictureOpen = false;
        if (done)
            done();
        return true;
    }
    void closeTourDemoNotes() override { ++demoNoteCloses; }
    void openTrayMenu() override { ++trayMenuOpenings; }
    void closeTrayMenu() override {}
    void openTourPreferences(std::optional<PrefsTab> tab) override { preferencesOpenings << tab; }
    bool springEnabled() const override { return spring; }
    bool chromeBadgesOnLeft() const override { return false; }
    void markOnboardingSeen() override { ++seenMarks; }
    void onboardingTourDidChange() override {}

    QList<std::optional<PrefsTab>> preferencesOpenings;
    QHash<QUuid, std::optional<Rect>> popoverFrames;
    QSet<QUuid> bubbles;
    QSet<QUuid> docked;
    std::function<void()> pendingDock;
    bool springHeldForTour = false;
    std::optional<QUuid> lentNote;
    int springTakeBacks = 0;
    bool springShown = false;
    bool springTucked = false;
    // Mutable because the const tourSpringAnchor records here what the tour passed to it.
    mutable std::optional<Rect> rememberedHint;
    bool revealOnHover = false;
    // Near the left edge: its right side is at 73 and its middle at a height of 326.5.
    Rect springFrame{20, 300, 53, 53};
    int springLessonEnds = 0;
    int fullPictureOpenings = 0;
    int fanLayoutRequests = 0;
    int fullPictureKeyRequests = 0;
    // Where the Full Picture last stood, open or not.
    std::optional<Rect> fullPicturePanelFrame;
    bool fanInSpring = false;
    bool fanEmphasized = false;
    bool fullPictureOpen = false;
    std::optional<Rect> fullPictureFrame;
    std::function<void()> fullPictureMoved;
    int demoNoteCloses = 0;
    int trayMenuOpenings = 0;
};

// A tour over those windows on a manual clock, with a US keyboard.
struct TourFixture
{
    // The order of these members matters. The windows and the tour use the scheduler, so it is
    // built first; the tour is destroyed first, while the services attached to it still exist.
    ManualScheduler scheduler;
    FakeTourWindows windows{scheduler};
    OnboardingManager tour{scheduler};

    TourFixture()
    {
        tour.attach(windows);
        tour.setKeyboardProbe([] { return KeyboardDemoLayout(); });
    }
    // Lets every fade and delay run out.
    void settle() { scheduler.advanceSeconds(1); }
    void goTo(OnboardingStep step)
    {
        // Goes forward only and does nothing when the tour is already at or past the step. A step
        // left out of the tour is passed over, ending at the next one, and FanMode takes two
        // rounds because of its two halves. A step that refuses Next for good would keep this loop
        // running.
        while (tour.isActive() && tour.stepIndex() < int(step)) {
            tour.advanceTour();
            settle();
        }
    }
};
