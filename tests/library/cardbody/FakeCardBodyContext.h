#pragma once

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardInlineEditor.h"
#include "library/cardbody/CardTextLayouts.h"
#include "library/cardbody/CardTextLinkState.h"
#include "library/cardbody/InlineCapsuleState.h"
#include "library/cardbody/MiniThumbnails.h"
#include "library/minis/MiniViewState.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <map>
#include <memory>

// Holds and decodes no thumbnail, so every image mini shows its placeholder.
class EmptyMiniThumbnails final : public MiniThumbnails
{
public:
    std::optional<QImage> cachedImage(const FullPictureThumbnailSource &) override { return {}; }
    void load(const FullPictureThumbnailSource &, QObject *,
              std::function<void(const QImage &)>) override
    {}
};

// A card body's context for node tests: a manual clock, a primary button the test holds down
// or lets go, and records of what the nodes asked for. Posted work runs when the clock moves.
class FakeCardBodyContext final : public CardBodyContext
{
public:
    class Buttons final : public PointerButtons
    {
    public:
        bool primaryButtonPressed() const override { return pressed; }
        bool pressed = false;
    };

    Scheduler &scheduler() override { return manualScheduler; }
    PointerButtons &pointerButtons() override { return buttons; }
    QObject *owner() override { return ownerObject; }
    void requestRepaint() override { ++repaints; }
    void requestRelayout() override { ++relayouts; }
    void requestRebuild() override { ++rebuilds; }
    void post(std::function<void()> work) override
    {
        manualScheduler.post(ownerObject, std::move(work));
    }
    void openLink(const QUrl &url) override { openedLinks.append(url); }
    bool reduceMotion() const override { return reduceMotionOn; }
    bool darkAppearance() const override { return dark; }
    MiniViewState &miniState(const QUuid &objectID) override
    {
        std::unique_ptr<MiniViewState> &state = miniStates[objectID];
        if (!state)
            state = std::make_unique<MiniViewState>();
        return *state;
    }
    CardTextLinkState &textLinkState(qsizetype segmentPosition) override
    {
        return linkStates[segmentPosition];
    }
    InlineCapsuleState &capsuleState(const QUuid &capsuleID) override
    {
        return capsuleStates[capsuleID];
    }
    CardTextLayouts &textLayouts() override { return layouts; }
    MiniThumbnails &thumbnails() override { return *shownThumbnails; }
    CardInlineEditor *inlineEditor() override { return editor.get(); }

    // The nodes edit in a real field, a child of `view`; without it they have none.
    CardInlineEditor &hostEditorIn(QWidget &view)
    {
        editor = std::make_unique<CardInlineEditor>(
            view, [](QPointF) {}, [this](std::function<void()> work) { post(std::move(work)); });
        return *editor;
    }

    ManualScheduler manualScheduler;
    Buttons buttons;
    // Set to a widget to see what the nodes do when it hides.
    QObject *ownerObject = &defaultOwner;
    QObject defaultOwner;
    int repaints = 0;
    int relayouts = 0;
    int rebuilds = 0;
    QList<QUrl> openedLinks;
    bool reduceMotionOn = false;
    bool dark = false;
    std::map<QUuid, std::unique_ptr<MiniViewState>> miniStates;
    QHash<qsizetype, CardTextLinkState> linkStates;
    std::map<QUuid, InlineCapsuleState> capsuleStates;
    CardTextLayouts layouts;
    EmptyMiniThumbnails noThumbnails;
    MiniThumbnails *shownThumbnails = &noThumbnails;
    std::unique_ptr<CardInlineEditor> editor;
};
