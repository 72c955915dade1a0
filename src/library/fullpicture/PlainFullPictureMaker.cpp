/*
 * Builds a plain panel on request from the caller's setup and callbacks, passing on the scheduler
 * and desktops chosen at construction.
 */
#include "library/fullpicture/PlainFullPictureMaker.h"

#include "library/fullpicture/PlainFullPicturePanel.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"

PlainFullPictureMaker::PlainFullPictureMaker()
    : PlainFullPictureMaker(Scheduler::main(), VirtualDesktops::system())
{}

// Both are kept by reference, so whoever lends them must keep them alive as long as the maker.
PlainFullPictureMaker::PlainFullPictureMaker(Scheduler &scheduler, VirtualDesktops &desktops)
    : m_scheduler(scheduler), m_desktops(desktops)
{}

std::unique_ptr<FullPictureOverview>
PlainFullPictureMaker::makeFullPictureOverview(FullPictureOverview::Setup setup,
                                               FullPictureOverview::Callbacks callbacks)
{
    return std::make_unique<PlainFullPicturePanel>(std::move(setup), std::move(callbacks),
                                                   m_scheduler, m_desktops);
}
