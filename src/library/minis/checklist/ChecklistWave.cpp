/*
 * Runs the light as delayed steps on the body's scheduler. `start` queues a step per row, each
 * step eases its row up and queues the easing down, and rows read the eased value through `light`
 * while painting. Steps hold a weak reference and the generation they began with, so a reset, a
 * newer wave or a released wave turns those still waiting into no-ops.
 */
#include "library/minis/checklist/ChecklistWave.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/values/TimingCurves.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QPointer>

namespace {

constexpr double rowSeconds = 0.075;
constexpr double litSeconds = 0.18;
constexpr double lightUpSeconds = 0.16;
constexpr double lightDownSeconds = 0.18;

} // namespace

ChecklistWave::ChecklistWave(MiniViewState &state) : m_state(state) {}

ChecklistWave::~ChecklistWave() = default;

ChecklistWave &ChecklistWave::of(MiniViewState &state)
{
    // Must be held by a shared pointer, or `weak_from_this` would give the steps nothing to lock.
    if (!state.checklistWave)
        state.checklistWave = std::make_shared<ChecklistWave>(state);
    return *state.checklistWave;
}

void ChecklistWave::completionChanged(const StructuredCardMiniView &mini, MiniViewState &state,
                                      CardBodyContext &context, bool wasComplete)
{
    if (!mini.onChecklistItemToggle)
        return;
    const StructuredCardPreview &preview = mini.preview;
    // Reopening the checklist puts a running wave out; only the change from incomplete to complete
    // starts one.
    if (!preview.checklistCompletionWaveEnabled || !preview.checklistIsComplete)
        reset(state);
    else if (!wasComplete)
        start(state, int(preview.items.size()), context);
}

void ChecklistWave::start(MiniViewState &state, int rowCount, CardBodyContext &context)
{
    reset(state);
    if (context.reduceMotion())
        return;
    // Read after the reset, which has just raised it; an earlier reading would make every step
    // stale.
    const quint64 generation = state.checklistWaveGeneration;
    const std::weak_ptr<ChecklistWave> wave = of(state).weak_from_this();
    for (int row = 0; row < rowCount; ++row) {
        // Row 0 starts at once and row 4 after 0.3 s. As a row stays in the wave for 0.18 s, up to
        // three neighbours are in it together.
        context.scheduler().schedule(Clock::seconds(row * rowSeconds), context.owner(),
                                     [wave, row, generation, &context] {
                                         if (const auto alive = wave.lock())
                                             alive->step(row, generation, context);
                                     });
    }
}

void ChecklistWave::reset(MiniViewState &state)
{
    ++state.checklistWaveGeneration;
    state.checklistWaveRows.clear();
    if (state.checklistWave)
        state.checklistWave->darken();
}

double ChecklistWave::light(const MiniViewState &state, int row)
{
    // Asking for the light creates no wave; rows without an entry are dark.
    if (!state.checklistWave)
        return 0;
    const auto &lights = state.checklistWave->m_lights;
    const auto found = lights.find(row);
    return found == lights.end() ? 0 : found->second.value;
}

void ChecklistWave::step(int row, quint64 generation, CardBodyContext &context)
{
    if (m_state.checklistWaveGeneration != generation)
        return;
    m_state.checklistWaveRows.insert(row);
    ease(row, true, lightUpSeconds, context);
    // The rise takes 0.16 s, so the row holds full light for about 0.02 s before it fades. The
    // generation is checked again then, since a reset may come in between.
    context.scheduler().schedule(Clock::seconds(litSeconds), context.owner(),
                                 [wave = weak_from_this(), row, generation, &context] {
                                     const auto alive = wave.lock();
                                     if (!alive ||
                                         alive->m_state.checklistWaveGeneration != generation)
                                         return;
                                     alive->m_state.checklistWaveRows.remove(row);
                                     alive->ease(row, false, lightDownSeconds, context);
                                 });
}

void ChecklistWave::ease(int row, bool lit, double seconds, CardBodyContext &context)
{
    // A map leaves its elements in place when others are added, so the tween's callback can keep
    // this reference. Clearing the map destroys value and tween together.
    Light &light = m_lights[row];
    if (!light.tween) {
        // The frames stop drawing once the body is gone, while the state may still let go.
        const QPointer<QObject> owner = context.owner();
        light.tween = std::make_unique<ScheduledTween>(context.scheduler(),
                                                       [&light, owner, &context](double value) {
                                                           if (!owner)
                                                               return;
                                                           light.value = value;
                                                           context.requestRepaint();
                                                       });
    }
    // Starting from the present value lets a row turn round midway without a jump.
    light.tween->start(light.value, lit ? 1 : 0, seconds,
                       lit ? easeInEaseOutCurve() : easeOutCurve());
}

void ChecklistWave::darken()
{
    m_lights.clear();
}
