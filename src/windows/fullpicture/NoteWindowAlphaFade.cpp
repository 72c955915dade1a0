/*
 * Fades several windows with a single tween that runs from 0 to 1, each leg mapping that progress
 * onto its own range of alpha. The legs last from start until the tween finishes.
 */
#include "windows/fullpicture/NoteWindowAlphaFade.h"

#include "model/values/TimingCurves.h"
#include "widgets/ScheduledTween.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QWidget>

NoteWindowAlphaFade::NoteWindowAlphaFade(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_tween(new ScheduledTween(
                           scheduler, [this](double progress) { applyProgress(progress); }, this))
{}

void NoteWindowAlphaFade::start(const QList<Target> &targets, double seconds)
{
    // Stopped before the legs are replaced, so the old fade cannot move the new windows. With no
    // targets, start only ends the fade under way.
    m_tween->stop();
    m_legs.clear();
    for (const Target &target : targets) {
        if (target.window)
            m_legs.append({target.window, asWidget(target.window), noteWindowAlpha(*target.window),
                           target.alpha});
    }
    if (m_legs.isEmpty())
        return;
    m_tween->start(0, 1, seconds, easeOutCurve(), [this] { m_legs.clear(); });
}

void NoteWindowAlphaFade::release(const NoteWindow &window)
{
    // A closed window leaves its raw pointer in the leg, and a new window could get the same
    // address, so watched is tested first.
    m_legs.removeIf([&window](const Leg &leg) { return leg.watched && leg.window == &window; });
}

std::optional<double> NoteWindowAlphaFade::target(const NoteWindow &window) const
{
    if (!m_tween->isRunning())
        return std::nullopt;
    for (const Leg &leg : m_legs) {
        if (leg.watched && leg.window == &window)
            return leg.to;
    }
    return std::nullopt;
}

void NoteWindowAlphaFade::applyProgress(double progress)
{
    for (const Leg &leg : std::as_const(m_legs)) {
        // From 0.8 to 0, a progress of 0.25 gives 0.6.
        if (leg.watched)
            setNoteWindowAlpha(*leg.window, leg.from + (leg.to - leg.from) * progress);
    }
}
