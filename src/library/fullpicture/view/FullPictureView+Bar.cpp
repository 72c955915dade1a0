#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/bar/FanMenuAction.h"

void FullPictureView::closeOrCollapse(bool) {}
void FullPictureView::barHoverChanged(bool) {}
void FullPictureView::openFanSettings() {}
void FullPictureView::expandSearch() {}
void FullPictureView::clearSearchKeepingFocus() {}
void FullPictureView::closeSearch() {}
void FullPictureView::submitSearch() {}
void FullPictureView::clearSearch() {}
QList<FanMenuAction> FullPictureView::moreOptionsActions()
{
    return {};
}
void FullPictureView::updateControlBar() {}
void FullPictureView::updateEmptyState() {}
void FullPictureView::connectControlBar() {}
