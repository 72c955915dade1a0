#pragma once

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardTextLinkState.h"
#include "library/cardbody/InlineCapsuleState.h"
#include "library/minis/MiniViewState.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <map>

// A card body for node tests: a manual clock, a primary button the test holds down or lets go,
// posted work run when the clock moves, and every link opened written down.
class FakeCardBodyContext final : public CardBodyContext
{
public:
    class Buttons final : public PointerButtons
    {
    public:
        bool primaryButtonPressed() const override { return pressed; }
        bool pressed = false;
    };

    Scheduler &scheduler() override { return clock; }
    PointerButtons &pointerButtons() override { return buttons; }
    QObject *owner() override { return &ownerObject; }
    void requestRepaint() override { ++repaints; }
    void requestRelayout() override { ++relayouts; }
    void post(std::function<void()> work) override { clock.post(&ownerObject, std::move(work)); }
    void openLink(const QUrl &url) override { openedLinks.append(url); }
    bool reduceMotion() const override { return reducedMotion; }
    bool darkAppearance() const override { return dark; }
    MiniViewState &miniState(const QUuid &objectID) override { return miniStates[objectID]; }
    CardTextLinkState &textLinkState(qsizetype position) override
    {
        return linkStates[position];
    }
    InlineCapsuleState &capsuleState(const QUuid &id) override { return capsuleStates[id]; }

    ManualScheduler clock;
    Buttons buttons;
    QObject ownerObject;
    int repaints = 0;
    int relayouts = 0;
    QList<QUrl> openedLinks;
    bool reducedMotion = false;
    bool dark = false;
    std::map<QUuid, MiniViewState> miniStates;
    std::map<qsizetype, CardTextLinkState> linkStates;
    std::map<QUuid, InlineCapsuleState> capsuleStates;
};
