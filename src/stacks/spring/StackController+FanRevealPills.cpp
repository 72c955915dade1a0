/*
 * Keeps a list of hint pills in step with the fan's reveal spots, the pill at an index belonging
 * to the spot at the same index. The sync grows or trims the list, then places, colours and shows
 * or hides the pills at once; the visibility update works on the pills already there and fades the
 * returning ones in. Both ask the same rule whether a pill shows, and both stop a running fade
 * before they touch alpha. A press through accessibility goes the other way, from the pill back to
 * its spot.
 */
#include "stacks/StackController.h"

#include "model/fan/FanBubbleColor.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/spring/EdgeRevealPoll.h"
#include "store/NoteStore.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>

namespace {

using Phase = SpringRevealPresentationState::Phase;
using Pills = QList<QPointer<SpringRevealHintPanel>>;

constexpr int pillFadeMilliseconds = 160;
// No pointer to the running fade is stored; this object name is how it is found again among the
// controller's direct children.
constexpr auto pillFadeName = "fanRevealPillFade";
// A pill at this alpha or above counts as fully shown.
constexpr double shownAlpha = 0.99;

// A revealed bubble leaves the pills of the other displays in view; a hidden one shows them
// all once its hide has finished (phase `Pill`), and only when the caller allows pills.
bool pillShows(const StackSpringRegistry &spring, const SpringRevealSpot &spot,
               const std::optional<Rect> &bubbleScreen, bool showPills)
{
    // While the fan is out by hover, neither the phase nor showPills counts. With no known bubble
    // screen all pills stay in view.
    if (spring.fanRevealedByHover)
        return !bubbleScreen || spot.screenFrame != *bubbleScreen;
    return showPills && spring.fanRevealPresentation.phase == Phase::Pill;
}

void applyPillColor(SpringRevealHintPanel &pill, const FanBubbleColor &color, bool dark)
{
    pill.applyAccent(color.color, color.isCustom, dark);
}

// A newer decision about the pills replaces a fade still running, so it cannot raise a pill
// that was hidden meanwhile.
void stopPillFade(StackController &controller)
{
    if (auto *fade = controller.findChild<QVariantAnimation *>(QLatin1String(pillFadeName),
                                                               Qt::FindDirectChildrenOnly))
        fade->stop();
}

// The controller owns the animation and the lambda holds its own copy of the guarded pointers, so
// a pill deleted during the fade is skipped rather than dereferenced.
void fadePillsIn(StackController &controller, const Pills &pills)
{
    auto *fade = new QVariantAnimation(&controller);
    fade->setObjectName(QLatin1String(pillFadeName));
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(pillFadeMilliseconds);
    fade->setEasingCurve(easeOutCurve());
    QObject::connect(fade, &QVariantAnimation::valueChanged, &controller,
                     [pills](const QVariant &value) {
                         const double alpha = value.toDouble();
                         // A pill at a hundredth or less would be ordered out by its own alpha.
                         if (alpha <= DesktopFloatPanel::fadedOutAlpha)
                             return;
                         for (const QPointer<SpringRevealHintPanel> &pill : pills) {
                             // A pill ordered out during the fade keeps its alpha; the fade only
                             // raises pills still on screen.
                             if (pill && pill->isVisible())
                                 pill->setAlpha(alpha);
                         }
                     });
    // The animation frees itself both when it runs out and when stopPillFade ends it early.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// Matches the pills to the current spots and sets their final look without a fade. With three
// pills and two spots the last pill goes; with one pill and two spots one is made. If there is no
// fan bubble or the reveal is off, it returns early and leaves existing pills as they are, so
// taking them down is up to removeFanRevealHintPanels.
void StackController::syncFanRevealHintPanels()
{
    if (!windows.fanBubblePanel() || !spring.fanRevealOnHover)
        return;
    Pills &pills = spring.fanRevealHintPanels;
    // A pill closed from outside is replaced rather than shifting every later pill's spot.
    pills.removeIf([](const QPointer<SpringRevealHintPanel> &pill) { return !pill; });
    const QList<SpringRevealSpot> &spots = spring.fanRevealSpots;
    while (pills.size() < spots.size()) {
        auto *pill = new SpringRevealHintPanel(windows.scheduler(), VirtualDesktops::system());
        SpringRevealHintView &view = pill->hintView();
        view.setAccessibleName(tr("Open Fan"));
        // Both pointers are guarded because the press may arrive after the controller or the pill
        // is gone; capturing the raw pill would leave it dangling.
        view.onAccessibilityPress = [self = QPointer(this), held = QPointer(pill)] {
            if (self && held)
                self->fanRevealPillAccessibilityPress(*held);
        };
        // The pills are top-level windows: they go with the controller.
        connect(this, &QObject::destroyed, pill, &QObject::deleteLater);
        pills.append(pill);
    }
    // Trimming from the end keeps the remaining pills at their index, and so at their spot.
    while (pills.size() > spots.size()) {
        const QPointer<SpringRevealHintPanel> pill = pills.takeLast();
        pill->orderOut();
        pill->deleteLater();
    }

    // This has to come before the alphas are set below, or the next step of a running fade would
    // overwrite them.
    stopPillFade(*this);
    const FanBubbleColor color = windows.fanBubbleColor();
    const bool dark = windows.store().preferences().isDarkMode;
    const std::optional<Rect> bubbleScreen = fanRevealCurrentScreenFrame();
    for (qsizetype i = 0; i < pills.size(); ++i) {
        SpringRevealHintPanel &pill = *pills[i];
        applyPillColor(pill, color, dark);
        pill.placePill(spots[i].zone);
        // Passing true leaves the decision to the phase alone when the fan is not out by hover.
        if (pillShows(spring, spots[i], bubbleScreen, true)) {
            pill.setAlpha(1);
            pill.orderFront();
        } else {
            pill.setAlpha(0);
            pill.orderOut();
        }
    }
}

void StackController::updateFanRevealPillVisibility(bool showPills)
{
    const Pills &pills = spring.fanRevealHintPanels;
    if (pills.isEmpty())
        return;
    stopPillFade(*this);
    const std::optional<Rect> bubbleScreen = fanRevealCurrentScreenFrame();
    const QList<SpringRevealSpot> &spots = spring.fanRevealSpots;
    Pills fadingIn;
    // Both sizes bound the loop, since the spots and the pills are separate lists and may differ
    // in length until the next sync.
    for (qsizetype i = 0; i < pills.size() && i < spots.size(); ++i) {
        SpringRevealHintPanel *pill = pills[i];
        if (!pill)
            continue;
        if (!pillShows(spring, spots[i], bubbleScreen, showPills)) {
            pill->setAlpha(0);
            pill->orderOut();
            continue;
        }
        // A pill already fully shown is left alone so it does not blink. One caught halfway, say
        // at 0.5 by the fade just stopped, starts again from 0.
        if (!pill->isVisible() || pill->alpha() < shownAlpha) {
            pill->setAlpha(0);
            fadingIn.append(pill);
        }
        // The pill comes to the front while still at alpha 0, because the fade passes over pills
        // that are not visible.
        pill->orderFront();
    }
    if (fadingIn.isEmpty())
        return;
    // With reduced motion the pills jump straight to full alpha; without this they would stay at
    // the 0 set above.
    if (flights.reduceMotion()) {
        for (const QPointer<SpringRevealHintPanel> &pill : std::as_const(fadingIn))
            pill->setAlpha(1);
        return;
    }
    fadePillsIn(*this, fadingIn);
}

// Recolours the pills in place; their position, alpha and visibility stay as they are.
void StackController::refreshFanRevealPillColors()
{
    if (!spring.fanRevealOnHover)
        return;
    const FanBubbleColor color = windows.fanBubbleColor();
    const bool dark = windows.store().preferences().isDarkMode;
    for (const QPointer<SpringRevealHintPanel> &pill : std::as_const(spring.fanRevealHintPanels)) {
        if (pill)
            applyPillColor(*pill, color, dark);
    }
}

// Hides the pills at once but deletes them through the event loop, so a pill whose own callback
// led here is not destroyed under it. Clearing the list lets the next sync build new ones.
void StackController::removeFanRevealHintPanels()
{
    stopPillFade(*this);
    for (const QPointer<SpringRevealHintPanel> &pill : std::as_const(spring.fanRevealHintPanels)) {
        if (!pill)
            continue;
        pill->orderOut();
        pill->deleteLater();
    }
    spring.fanRevealHintPanels.clear();
}

// A pill that no longer matches a spot opens nothing.
void StackController::fanRevealPillAccessibilityPress(SpringRevealHintPanel &pill)
{
    if (const std::optional<SpringRevealSpot> spot =
            EdgeRevealPoll::spotOfPill(spring.fanRevealHintPanels, spring.fanRevealSpots, pill))
        revealFanAtSpot(*spot);
}
