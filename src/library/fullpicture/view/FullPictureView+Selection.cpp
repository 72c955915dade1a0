#include "library/fullpicture/view/FullPictureView.h"

int FullPictureView::effectiveSelectedIndex() const
{
    return 0;
}
std::optional<QUuid> FullPictureView::visibleSelectedNoteID() const
{
    return std::nullopt;
}
void FullPictureView::selectFanIndex(int, bool) {}
void FullPictureView::reconcileFanSelection(const QList<QUuid> &, const QList<QUuid> &, bool) {}
void FullPictureView::scheduleFanWarm(const std::optional<QUuid> &) {}
void FullPictureView::warmFanCard(int) {}
void FullPictureView::trimFanThumbnails() {}
void FullPictureView::visibleSelectedNoteDidChange() {}
void FullPictureView::visibleSnapshotDidChange() {}
void FullPictureView::selectedIndexDidChange() {}
void FullPictureView::focusRequestDidChange() {}
void FullPictureView::setSelection(std::optional<QUuid>, int) {}
void FullPictureView::initSelection() {}
