#pragma once

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardTextLinkState.h"
#include "library/minis/MiniViewState.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <functional>
#include <map>
#include <vector>

// A pointer whose primary button is down exactly when the test says so.
class FakePointerButtons final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override { return primaryDown; }
    bool primaryDown = false;
};

// A card body's context for node tests: a manual clock, a pointer the test presses, posted work
// kept until the test runs it, and counts of the repaints, relayouts and links asked for.
class FakeCardBodyContext final : public CardBodyContext
{
public:
    Scheduler &scheduler() override { return clock; }
    PointerButtons &pointerButtons() override { return pointer; }
    QObject *owner() override { return &m_owner; }

    void requestRepaint() override { ++repaints; }
    void requestRelayout() override { ++relayouts; }
    void post(std::function<void()> work) override { posted.push_back(std::move(work)); }
    // Runs what was posted, including what that posts in turn.
    void runPosted()
    {
        while (!posted.empty()) {
            auto work = std::move(posted.front());
            posted.erase(posted.begin());
            work();
        }
    }

    void openLink(const QUrl &url) override { openedLinks.push_back(url); }
    bool reduceMotion() const override { return reducesMotion; }
    bool darkAppearance() const override { return dark; }

    MiniViewState &miniState(const QUuid &objectID) override { return miniStates[objectID]; }
    CardTextLinkState &textLinkState(qsizetype segmentPosition) override
    {
        return linkStates[segmentPosition];
    }

    ManualScheduler clock;
    FakePointerButtons pointer;
    int repaints = 0;
    int relayouts = 0;
    std::vector<std::function<void()>> posted;
    std::vector<QUrl> openedLinks;
    bool reducesMotion = false;
    bool dark = false;
    std::map<QUuid, MiniViewState> miniStates;
    std::map<qsizetype, CardTextLinkState> linkStates;

private:
    QObject m_owner;
};
