#pragma once

#include <memory>

class FullPictureOverviewMaker;
class Scheduler;
class TestFullPictureOverview;

// Makes test overviews (TestFullPictureOverview.h) for the window manager through `maker`, and
// keeps the one alive, if any.
class TestFullPictureMaker
{
public:
    explicit TestFullPictureMaker(Scheduler &scheduler);
    ~TestFullPictureMaker();

    FullPictureOverviewMaker *maker() const { return m_maker.get(); }

    int made = 0;
    TestFullPictureOverview *current = nullptr;

private:
    std::unique_ptr<FullPictureOverviewMaker> m_maker;
};
