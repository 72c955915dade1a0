#pragma once

#include "windows/services/FullPictureOverview.h"

class Scheduler;
class VirtualDesktops;

// Builds the plain Full Picture panel for the window manager, on the application's scheduler
// and desktops unless a test lends its own.
class PlainFullPictureMaker final : public FullPictureOverviewMaker
{
public:
    PlainFullPictureMaker();
    PlainFullPictureMaker(Scheduler &scheduler, VirtualDesktops &desktops);

    std::unique_ptr<FullPictureOverview>
    makeFullPictureOverview(FullPictureOverview::Setup setup,
                            FullPictureOverview::Callbacks callbacks) override;

private:
    Scheduler &m_scheduler;
    VirtualDesktops &m_desktops;
};
