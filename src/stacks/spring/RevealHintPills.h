#pragma once

#include "model/stacks/StackValues.h"
#include "model/values/Geometry.h"

#include <QtCore/QLatin1StringView>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <optional>

class QObject;
class Scheduler;
class SpringRevealHintPanel;
struct FanBubbleColor;
struct ScreenInfo;

// The reveal pills of a bubble waiting at the screen edges, one per reveal spot: made and
// dropped to match the spots, shown at once or faded in, taken down. The Spring's and the fan
// bubble's hover reveals each keep their own list and decide which pill shows; the fades run as
// children of the owner, one per owner under the name given. Main thread.
namespace RevealHintPills {

using Pills = QList<QPointer<SpringRevealHintPanel>>;
// Whether a pill of the list shows now; false for a pill without a spot.
using Rule = std::function<bool(SpringRevealHintPanel &)>;

// The pill scale of the display, from the Qt screen of its name; 1 when none carries it.
double pillScale(const ScreenInfo &screen);

// A revealed bubble leaves the pills of the other displays in view (all of them while its own
// display is unknown); otherwise the pills show in the pill phase and only when allowed.
bool shows(bool revealedByHover, SpringRevealPresentationState::Phase phase,
           const SpringRevealSpot &spot, const std::optional<Rect> &bubbleScreen, bool allowed);

// Makes pills, named `accessibleName` and pressed through `press`, or drops the last ones until
// there are `count`. A pill closed from outside is replaced rather than shifting the later
// pills' spots. New pills go with the owner.
void matchCount(QObject &owner, Pills &pills, qsizetype count, Scheduler &scheduler,
                const QString &accessibleName,
                const std::function<void(SpringRevealHintPanel &)> &press);

// Every pill paired with a spot tinted, placed for its zone and shown whole or hidden at once by
// the rule; a fade still running stops first.
void arrangeAtOnce(QObject &owner, QLatin1StringView fadeName, const Pills &pills,
                   const QList<SpringRevealSpot> &spots, const FanBubbleColor &color, bool dark,
                   const Rule &rule);

// The first `paired` pills hidden or shown by the rule, those not yet whole fading in over
// 0.16 s (at once under Reduce Motion). A newer update stops the fade; at its end each faded
// pill is shown whole or hidden by the rule as it then stands.
void updateVisibility(QObject &owner, QLatin1StringView fadeName, const Pills &pills,
                      qsizetype paired, const Rule &rule, bool reduceMotion);

// Orders every pill out and empties the list; the windows go.
void removeAll(QObject &owner, QLatin1StringView fadeName, Pills &pills);

} // namespace RevealHintPills
