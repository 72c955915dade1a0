#pragma once

#include "library/fullpicture/FullPictureWindowController.h"

#include <optional>

// Builds the Full Picture controller for the window manager, on the desktop's own services
// unless a test lends others.
class FullPictureWindowControllerMaker final : public FullPictureOverviewMaker
{
public:
    // The desktop's services, the fan's videos played by `makePlayer`.
    explicit FullPictureWindowControllerMaker(FanVideoPlaybackController::PlayerFactory makePlayer);
    explicit FullPictureWindowControllerMaker(FullPictureWindowController::Services services);

    std::unique_ptr<FullPictureOverview>
    makeFullPictureOverview(FullPictureOverview::Setup setup,
                            FullPictureOverview::Callbacks callbacks) override;

private:
    // None: the desktop's, asked for at the first opening.
    std::optional<FullPictureWindowController::Services> m_services;
    FanVideoPlaybackController::PlayerFactory m_makePlayer;
};
