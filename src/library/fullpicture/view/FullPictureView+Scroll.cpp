#include "library/fullpicture/view/FullPictureView.h"

bool FullPictureView::handleFanScroll(const FanScrollEvent &, QWidget *)
{
    return false;
}
void FullPictureView::scrollCardBody(const FanScrollEvent &, double) {}
void FullPictureView::endScrollGestureIfFinished(const FanScrollEvent &) {}
void FullPictureView::initScroll() {}
FanScrollEvent FullPictureView::scrollEventFrom(const QWheelEvent &)
{
    return {};
}
