/*
 * Builds a test overview whenever the manager asks for one, counts it and notes it as the current
 * one. The caller owns the overview; the owner's pointer only watches it and is cleared by a
 * callback from its destructor. That callback holds a raw pointer to the owner, which must
 * therefore outlive the overviews.
 */
#include "TestFullPictureMaker.h"

#include "TestFullPictureOverview.h"

namespace {

class Maker final : public FullPictureOverviewMaker
{
public:
    Maker(TestFullPictureMaker &owner, Scheduler &scheduler)
        : m_owner(owner), m_scheduler(scheduler)
    {}

    std::unique_ptr<FullPictureOverview>
    makeFullPictureOverview(FullPictureOverview::Setup setup,
                            FullPictureOverview::Callbacks callbacks) override
    {
        ++m_owner.made;
        auto overview = std::make_unique<TestFullPictureOverview>(
            m_scheduler, std::move(setup), std::move(callbacks),
            [owner = &m_owner](TestFullPictureOverview *gone) {
                // If a second overview was made before the first is deleted, `current` already
                // names the second and must stay.
                if (owner->current == gone)
                    owner->current = nullptr;
            });
        m_owner.current = overview.get();
        return overview;
    }

private:
    TestFullPictureMaker &m_owner;
    Scheduler &m_scheduler;
};

} // namespace

TestFullPictureMaker::TestFullPictureMaker(Scheduler &scheduler)
    : m_maker(std::make_unique<Maker>(*this, scheduler))
{}

TestFullPictureMaker::~TestFullPictureMaker() = default;
