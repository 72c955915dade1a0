#pragma once

#include "model/previews/FanObjectControl.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// What one mini keeps across renders of its card: the checklist's in-place editing and
// completion wave, the control under the pointer or held down, the inline video's controls and
// the progress track's drag.
class MiniViewState
{
public:
    std::optional<QUuid> editingChecklistItem;
    bool addingChecklistItem = false;
    QString checklistDraft;
    bool checklistTextFocused = false;
    QSet<int> checklistWaveRows;
    quint64 checklistWaveGeneration = 0;

    std::optional<FanObjectControl> hoveredControl;
    std::optional<FanObjectControl> heldControl;
    int heldActionCount = 0;

    bool fanVideoPlaying = false;
    bool fanVideoControlsShown = false;
    ScheduledWork fanVideoFade;

    std::optional<double> scrubbingProgress;
    std::optional<double> committedProgress;
    bool progressTrackHovered = false;
};
