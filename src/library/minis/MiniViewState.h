#pragma once

#include "library/cardbody/CardTextLinkState.h"
#include "model/previews/fan/FanObjectControl.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class ChecklistWave;
class MiniHold;
struct CodeMiniLines;

// What one mini keeps across renders of its card: the checklist's in-place editing and
// completion wave, the control under the pointer or held down, the inline video's controls, the
// progress track's drag, the image's picture, the text box's links and the code's colours.
class MiniViewState
{
public:
    // The passing moments `atRest` reads come first, side by side: every plan of the card reads
    // them, most often with the state long out of the cache.
    std::optional<FanObjectControl> hoveredControl;
    std::optional<FanObjectControl> heldControl;
    QString checklistDraft;
    QSet<int> checklistWaveRows;
    // How lit each button's plate is while it fades in or out, so a rebuild goes on from there.
    QHash<FanObjectControl, double> controlHoverAmounts;
    std::optional<QUuid> editingChecklistItem;
    int heldActionCount = 0;
    std::optional<double> scrubbingProgress;
    std::optional<double> committedProgress;
    bool addingChecklistItem = false;
    bool checklistTextFocused = false;
    bool fanVideoPlaying = false;
    bool fanVideoControlsShown = false;
    bool progressTrackHovered = false;

    // Moves on with every edit or addition started, so each opens a field of its own.
    quint64 checklistEditGeneration = 0;
    quint64 checklistWaveGeneration = 0;
    // How lit each row of the wave looks; made at the first wave.
    std::shared_ptr<ChecklistWave> checklistWave;
    // Whether the checklist was complete at the last build; none before the first.
    std::optional<bool> checklistLastComplete;
    // What the checklist's last build reported through, for the commit its disappearance still
    // owes the owner.
    QUuid checklistObjectID;
    std::function<void(const QUuid &objectID, const FanObjectControl &control)>
        checklistControlReport;

    // The repetitions of the held control; made at the first press.
    std::shared_ptr<MiniHold> hold;

    // Hides the inline video's controls 1.5 s after the pointer last moved; tied to `lifetime`.
    ScheduledWork fanVideoFade;
    // The inline video's node on screen, told when the hide has run; none while it shows none.
    std::weak_ptr<std::function<void()>> fanVideoControlsListener;

    // Drops `committedProgress` a second after a drag ends.
    ScheduledWork progressCommitClear;
    // The preview's amount at the last build, so a new one drops the committed amount.
    std::optional<std::optional<double>> progressLastCurrent;

    // Per table cell, by row and column: the identity its links' hover reports name stays the
    // same when the card is built again. A map, so the states never move.
    std::map<std::pair<qsizetype, qsizetype>, CardTextLinkState> tableCellLinkStates;

    // The image's picture for the thumbnail source under `thumbnailKey`: cached or decoded, null
    // while it decodes or once it could not be. No key: no picture asked for yet.
    std::optional<QString> thumbnailKey;
    QImage thumbnail;

    // What the text box's link hover reports name, the same across rebuilds.
    CardTextLinkState textBoxLinks;

    // The code mini's coloured lines for its current code.
    std::shared_ptr<const CodeMiniLines> codeLines;

    // Work tied to it dies with the state: nothing scheduled for a mini runs once it is gone.
    QObject lifetime;

    // Nothing hovered, held, edited, dragged, lit by a wave or playing: the mini's nodes show
    // no passing moment and may be kept across builds.
    bool atRest() const;
};
