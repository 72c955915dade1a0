/*
 * Times an onboarding tour's step changes and callout placement against one real widget and a stub
 * of the services the tour asks for. The stub holds a single note and answers at once, so the tour
 * never waits on a real desktop. Each benchmark starts a fresh tour through the same fixture, then
 * drives it by direct calls, changing the note's position or the spring rectangle between calls
 * where movement is wanted.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "settings/onboarding/OnboardingCalloutView.h"
#include "settings/onboarding/OnboardingManager.h"
#include "windows/services/OnboardingTourServices.h"
#include "windows/services/SpringTourAnchor.h"

#include <QtCore/QObject>
#include <QtWidgets/QWidget>
#include <benchmark/benchmark.h>

namespace {

// One real note window for the tour to stand beside.
class OneNoteWindows final : public OnboardingTourServices
{
public:
    QObject lifetime;
    QWidget window;
    QUuid id = QUuid::createUuid();

    OneNoteWindows()
    {
        window.setGeometry(600, 200, 300, 330);
        window.show();
    }
    QObject *tourServicesLifetime() override { return &lifetime; }
    Scheduler &scheduler() const override { return Scheduler::main(); }
    // Only the one known id has a window; any other gets null. The cast is needed because this
    // const method must hand out a mutable widget.
    QWidget *tourNoteWindow(const QUuid &noteID) const override
    {
        return noteID == id ? const_cast<QWidget *>(&window) : nullptr;
    }
    double tourNoteWindowAlpha(const QUuid &) const override { return 1; }
    bool tourNoteWindowIsOnActiveDesktop(const QUuid &) const override { return true; }
    QList<QUuid> openNotesByLastViewed() override { return {id}; }
    std::optional<QUuid> firstStoredNote() const override { return id; }
    bool openTourNoteWindow(const QUuid &) override { return true; }
    void bringTourNoteForward(const QUuid &) override {}
    bool noteIsBubble(const QUuid &) const override { return false; }
    void expandTourNoteBubble(const QUuid &) override {}
    void prepareSpringForTour() override {}
    void collapseTourNoteToBubble(const QUuid &) override {}
    // Runs the continuation before returning, without testing it, so the caller must pass a
    // callable function.
    void dockTourNoteBubble(const QUuid &, std::function<void()> done) override { done(); }
    void endSpringTourPreparation() override {}
    void lendSpringToTour(const QUuid &) override {}
    void takeSpringBackFromTour() override {}
    bool tourSpringExists() const override { return false; }
    // The callback has already run by the time the caller sees the false result.
    bool prepareTourSpringMouseover(std::function<void()> ready) override
    {
        ready();
        return false;
    }
    // Both rectangles are copied from the member at the time of the call, so a benchmark that
    // moves the member is seen at the next query.
    std::optional<SpringTourAnchor> tourSpringAnchor(const Point &,
                                                     const std::optional<Rect> &) const override
    {
        return SpringTourAnchor{spring, spring, false};
    }
    std::optional<Rect> tourFullPicturePanelFrame() const override { return std::nullopt; }
    void requestTourFanLayout() override {}
    void makeTourFullPictureKey() override {}
    void endTourSpringMouseover(bool) override {}
    bool attachTourFanToSpring() override { return false; }
    void detachTourFanFromSpring() override {}
    void setTourFanBubbleEmphasis(bool) override {}
    bool hasContextPopover(const QUuid &) const override { return false; }
    std::optional<Rect> tourContextPopoverFrame(const QUuid &) const override
    {
        return std::nullopt;
    }
    void closeTourContextPopover(const QUuid &, std::function<void()> then) override
    {
        // An empty function may be passed here, and calling one would throw.
        if (then)
            then();
    }
    bool peekHideIsPending(const QUuid &) const override { return false; }
    void peekTourNote(const QUuid &) override {}
    bool tourFullPictureIsOpen() const override { return false; }
    void openTourFullPicture() override {}
    std::optional<Rect> tourFullPictureFrame() const override { return std::nullopt; }
    void observeTourFullPictureFrame(std::function<void()>) override {}
    bool hideTourFullPicture(double, std::function<void()>) override { return false; }
    void closeTourDemoNotes() override {}
    void openTrayMenu() override {}
    void closeTrayMenu() override {}
    void openTourPreferences(std::optional<PrefsTab>) override {}
    bool springEnabled() const override { return true; }
    bool chromeBadgesOnLeft() const override { return false; }
    void markOnboardingSeen() override {}
    void onboardingTourDidChange() override {}

    // A reveal hint at the screen's left edge.
    Rect spring{0, 400, 8, 80};
};

// The services are declared before the manager, so the manager, which is attached to them, is
// destroyed first.
struct RunningTour
{
    OneNoteWindows windows;
    OnboardingManager tour{Scheduler::main()};

    RunningTour()
    {
        // The fades end at once: the step change itself is measured, not its animation.
        AccessibilitySettings::setReduceMotion(true);
        // The services and the keyboard probe are in place before the tour starts.
        tour.attach(windows);
        tour.setKeyboardProbe([] { return KeyboardDemoLayout(); });
        tour.start();
    }
    // The setting is static and outlives the fixture, so it is switched off again for benchmarks
    // that run later in the process.
    ~RunningTour() { AccessibilitySettings::setReduceMotion(false); }
};

// Next (and Back) between the move and resize steps, each to the new callout painted.
void BM_TourStepChange(benchmark::State &state)
{
    RunningTour running;
    for (auto _ : state) {
        // Going forward and then back ends on the starting step, so every iteration does the same
        // work. Calling repaint paints synchronously, which puts the painting inside the measured
        // time without an event loop.
        running.tour.advanceTour();
        running.tour.calloutView()->repaint();
        running.tour.goBackInTour();
        running.tour.calloutView()->repaint();
    }
    // Two step changes per iteration: 1000 iterations count as 2000 items, so the rate is per
    // change.
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_TourStepChange)->Unit(benchmark::kMicrosecond);

// The callout placed again as its note moves, one move at a time.
void BM_PositionNoteCalloutPerMove(benchmark::State &state)
{
    RunningTour running;
    int step = 0;
    for (auto _ : state) {
        // x runs from 600 to 639 and then returns to 600, so each iteration asks for a position
        // different from the one before.
        running.windows.window.move(600 + (step++ % 40), 200);
        running.tour.positionNoteCallout(running.windows.id);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PositionNoteCalloutPerMove)->Unit(benchmark::kMicrosecond);

// One 0.12 s tick of the Spring lesson's callout: placed beside a reveal hint that moved
// every other tick (an unchanged one costs only the computation).
void BM_SpringCalloutFollowTick(benchmark::State &state)
{
    RunningTour running;
    // The lesson is reached by stepping through the tour outside the timed loop. This ends only if
    // advancing eventually arrives at that step.
    while (running.tour.currentStep() != OnboardingStep::SpringMouseover)
        running.tour.advanceTour();
    int tick = 0;
    for (auto _ : state) {
        // Integer division holds each position for two ticks: ticks 0 and 1 give 400, 2 and 3 give
        // 401, 78 and 79 give 439, and tick 80 is back at 400.
        running.windows.spring.origin.y = 400 + (tick++ / 2 % 40);
        running.tour.placeSpringMouseoverCallout();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpringCalloutFollowTick)->Unit(benchmark::kMicrosecond);

} // namespace
