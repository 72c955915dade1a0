#pragma once

#include "model/previews/FanObjectControl.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class ChecklistWave;
class MiniHold;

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
    // How lit each row of the wave looks; made at the first wave.
    std::shared_ptr<ChecklistWave> checklistWave;
    // Whether the checklist was complete at the last build; none before the first.
    std::optional<bool> checklistLastComplete;
    // What the checklist's last build reported through, for the commit and the hover its
    // disappearance still owes the owner.
    QUuid checklistObjectID;
    std::function<void(const QUuid &objectID, const FanObjectControl &control)>
        checklistControlReport;
    std::function<void(const QUuid &identity, bool inside)> checklistHoverReport;
    bool checklistTogglesItems = false;

    std::optional<FanObjectControl> hoveredControl;
    std::optional<FanObjectControl> heldControl;
    int heldActionCount = 0;
    // The repetitions of the held control; made at the first press.
    std::shared_ptr<MiniHold> hold;

    bool fanVideoPlaying = false;
    bool fanVideoControlsShown = false;
    ScheduledWork fanVideoFade;

    std::optional<double> scrubbingProgress;
    std::optional<double> committedProgress;
    bool progressTrackHovered = false;
    // Drops `committedProgress` a second after a drag ends.
    ScheduledWork progressCommitClear;
    // The preview's amount at the last build, so a new one drops the committed amount.
    std::optional<std::optional<double>> progressLastCurrent;
};
