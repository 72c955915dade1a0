#pragma once

#include <QtCore/QtGlobal>
#include <map>
#include <memory>

class CardBodyContext;
class MiniViewState;
class ScheduledTween;
struct StructuredCardMiniView;

// The light that runs down a checklist's rows when it becomes complete: one row after the
// other, 0.075 s apart, joins `checklistWaveRows` for a moment, its box swelling and the row
// brightening. Every start or reset moves `checklistWaveGeneration` on, which leaves the steps
// of an older wave doing nothing. Kept with the mini's view state, so a step that finds the wave
// still finds the state.
class ChecklistWave final : public std::enable_shared_from_this<ChecklistWave>
{
public:
    explicit ChecklistWave(MiniViewState &state);
    ~ChecklistWave();
    ChecklistWave(const ChecklistWave &) = delete;
    ChecklistWave &operator=(const ChecklistWave &) = delete;

    // The checklist's completion changed from `wasComplete` (never on its first build).
    static void completionChanged(const StructuredCardMiniView &mini, MiniViewState &state,
                                  CardBodyContext &context, bool wasComplete);
    static void start(MiniViewState &state, int rowCount, CardBodyContext &context);
    static void reset(MiniViewState &state);
    // How lit a row is: 0 ... 1, eased as it joins and leaves the wave.
    static double light(const MiniViewState &state, int row);

private:
    struct Light
    {
        double value = 0;
        std::unique_ptr<ScheduledTween> tween;
    };

    static ChecklistWave &of(MiniViewState &state);
    void step(int row, quint64 generation, CardBodyContext &context);
    void ease(int row, bool lit, double seconds, CardBodyContext &context);
    void darken();

    MiniViewState &m_state;
    std::map<int, Light> m_lights;
};
