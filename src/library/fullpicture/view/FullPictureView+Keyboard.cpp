#include "library/fullpicture/view/FullPictureView.h"

bool FullPictureView::handleOverviewKeyDown(const QKeyEvent &, QWidget *)
{
    return false;
}
bool FullPictureView::handleFanKey(const QKeyEvent &)
{
    return false;
}
void FullPictureView::deleteSelectedCard() {}
void FullPictureView::removeCardAnimated(const QUuid &) {}
void FullPictureView::removeCardFromOverview(const QUuid &) {}
void FullPictureView::dropCardFromFolder(const QUuid &, const QUuid &) {}
