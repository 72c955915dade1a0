/*
 * Keeps a caller's list of pill windows matched to its reveal spots and decides how they come and
 * go. matchCount sets the number of pills, arrangeAtOnce tints, places and shows or hides them,
 * and updateVisibility later changes only their visibility, with a fade. The caller holds the
 * list, while the fade is found again by its name among the owner's children. Pills are held
 * through QPointer, as a window may be gone before its entry.
 */
#include "stacks/spring/RevealHintPills.h"

#include "model/fan/FanBubbleColor.h"
#include "model/values/ScreenLayout.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/VirtualDesktops.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"

#include <QtCore/QObject>
#include <QtCore/QVariantAnimation>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace RevealHintPills {

namespace {

constexpr int fadeMilliseconds = 160;
// A pill at this alpha or above counts as fully shown.
constexpr double shownAlpha = 0.99;

void stopFade(QObject &owner, QLatin1StringView fadeName)
{
    // A fade stopped midway does not emit finished, so its rule is not applied and its pills keep
    // the alpha they had reached. The caller settles them next.
    if (auto *fade = owner.findChild<QVariantAnimation *>(fadeName, Qt::FindDirectChildrenOnly))
        fade->stop();
}

void showAtOnce(SpringRevealHintPanel &pill, bool show)
{
    if (show) {
        pill.setAlpha(1);
        pill.orderFront();
    } else {
        pill.setAlpha(0);
        pill.orderOut();
    }
}

void fadeIn(QObject &owner, QLatin1StringView fadeName, const Pills &pills, const Rule &rule)
{
    auto *fade = new QVariantAnimation(&owner);
    fade->setObjectName(fadeName);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(fadeMilliseconds);
    fade->setEasingCurve(easeOutCurve());
    QObject::connect(fade, &QVariantAnimation::valueChanged, &owner,
                     [pills](const QVariant &value) {
                         const double alpha = value.toDouble();
                         // A pill at a hundredth or less would be ordered out by its own alpha.
                         if (alpha <= DesktopFloatPanel::fadedOutAlpha)
                             return;
                         // The list is a copy, so the caller may change its own during the fade. A
                         // pill hidden in the meantime is passed over and stays hidden.
                         for (const QPointer<SpringRevealHintPanel> &pill : pills) {
                             if (pill && pill->isVisible())
                                 pill->setAlpha(alpha);
                         }
                     });
    // What changed during the fade without a new update decides how each pill ends.
    QObject::connect(fade, &QVariantAnimation::finished, &owner, [pills, rule] {
        for (const QPointer<SpringRevealHintPanel> &pill : pills) {
            if (pill)
                showAtOnce(*pill, rule(*pill));
        }
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

double pillScale(const ScreenInfo &screen)
{
    // An empty name is not looked up, as it could match a Qt screen that reports none either.
    if (!screen.name.isEmpty()) {
        for (const QScreen *candidate : QGuiApplication::screens()) {
            if (candidate->name() == screen.name)
                return SpringRevealHintPanel::screenPillScale(*candidate);
        }
    }
    return 1;
}

bool shows(bool revealedByHover, SpringRevealPresentationState::Phase phase,
           const SpringRevealSpot &spot, const std::optional<Rect> &bubbleScreen, bool allowed)
{
    // While revealed, neither the phase nor `allowed` matters. With displays A and B and the
    // bubble on A, the spot on A gives false and the one on B true.
    if (revealedByHover)
        return !bubbleScreen || spot.screenFrame != *bubbleScreen;
    return allowed && phase == SpringRevealPresentationState::Phase::Pill;
}

void matchCount(QObject &owner, Pills &pills, qsizetype count, Scheduler &scheduler,
                const QString &accessibleName,
                const std::function<void(SpringRevealHintPanel &)> &press)
{
    // Dead entries go first, so that size() counts live pills and takeLast below never yields
    // null. With one of three pills gone and a count of 3, one new pill is appended.
    pills.removeIf([](const QPointer<SpringRevealHintPanel> &pill) { return !pill; });
    while (pills.size() < count) {
        auto *pill = new SpringRevealHintPanel(scheduler, VirtualDesktops::system());
        SpringRevealHintView &view = pill->hintView();
        view.setAccessibleName(accessibleName);
        // Only new pills get this handler and the name; those already listed keep what they were
        // made with.
        view.onAccessibilityPress = [press, held = QPointer(pill)] {
            if (held)
                press(*held);
        };
        // The pills are top-level windows: they go with their owner.
        QObject::connect(&owner, &QObject::destroyed, pill, &QObject::deleteLater);
        pills.append(pill);
    }
    while (pills.size() > count) {
        const QPointer<SpringRevealHintPanel> pill = pills.takeLast();
        pill->orderOut();
        // Deleted later rather than at once, so a pill whose own press led here outlives that
        // call.
        pill->deleteLater();
    }
}

void arrangeAtOnce(QObject &owner, QLatin1StringView fadeName, const Pills &pills,
                   const QList<SpringRevealSpot> &spots, const FanBubbleColor &color, bool dark,
                   const Rule &rule)
{
    stopFade(owner, fadeName);
    for (qsizetype i = 0; i < pills.size() && i < spots.size(); ++i) {
        SpringRevealHintPanel *pill = pills[i];
        if (!pill)
            continue;
        pill->applyAccent(color.color, color.isCustom, dark);
        // Tinted and placed before it is shown, so it does not appear in its old place or colour.
        pill->placePill(spots[i].zone);
        showAtOnce(*pill, rule(*pill));
    }
}

void updateVisibility(QObject &owner, QLatin1StringView fadeName, const Pills &pills,
                      qsizetype paired, const Rule &rule, bool reduceMotion)
{
    stopFade(owner, fadeName);
    Pills fadingIn;
    for (qsizetype i = 0; i < pills.size() && i < paired; ++i) {
        SpringRevealHintPanel *pill = pills[i];
        if (!pill)
            continue;
        if (!rule(*pill)) {
            showAtOnce(*pill, false);
            continue;
        }
        // A pill left at 0.4 by a stopped fade is below 0.99 and starts again from clear; a
        // visible one at 0.99 or above is only brought to the front.
        if (!pill->isVisible() || pill->alpha() < shownAlpha) {
            // From clear, but never ordered out first: hidden and shown again at once, a pill the
            // window manager has not mapped yet may stay unmapped.
            pill->setWindowOpacity(0);
            fadingIn.append(pill);
        }
        // The fade skips windows that are not visible, so the pill must be on screen before it
        // starts.
        pill->orderFront();
    }
    if (fadingIn.isEmpty())
        return;
    if (reduceMotion) {
        // Lifts the clear opacity set above, which no fade will do here.
        for (const QPointer<SpringRevealHintPanel> &pill : std::as_const(fadingIn))
            pill->setAlpha(1);
        return;
    }
    fadeIn(owner, fadeName, fadingIn, rule);
}

void removeAll(QObject &owner, QLatin1StringView fadeName, Pills &pills)
{
    stopFade(owner, fadeName);
    for (const QPointer<SpringRevealHintPanel> &pill : std::as_const(pills)) {
        if (!pill)
            continue;
        pill->orderOut();
        pill->deleteLater();
    }
    pills.clear();
}

} // namespace RevealHintPills
