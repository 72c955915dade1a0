/*
 * Builds a controller on request from the caller's setup and callbacks; the constructor used
 * decides whether its services are the lent ones or are looked up when the controller is made.
 */
#include "library/fullpicture/FullPictureWindowControllerMaker.h"

FullPictureWindowControllerMaker::FullPictureWindowControllerMaker(
    FanVideoPlaybackController::PlayerFactory makePlayer)
    : m_makePlayer(std::move(makePlayer))
{}

FullPictureWindowControllerMaker::FullPictureWindowControllerMaker(
    FullPictureWindowController::Services services)
    : m_services(std::move(services))
{}

std::unique_ptr<FullPictureOverview>
FullPictureWindowControllerMaker::makeFullPictureOverview(FullPictureOverview::Setup setup,
                                                          FullPictureOverview::Callbacks callbacks)
{
    // Lent services are copied, not moved out, so the maker can serve further openings.
    return std::make_unique<FullPictureWindowController>(
        std::move(setup), std::move(callbacks),
        m_services ? *m_services : FullPictureWindowController::Services::system(m_makePlayer));
}
