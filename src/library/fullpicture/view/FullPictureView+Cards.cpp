#include "library/fullpicture/view/FullPictureView.h"

void FullPictureView::stepSelection(int, bool) {}
void FullPictureView::suppressFanHoverEffects() {}
void FullPictureView::updateCards() {}
void FullPictureView::handleCardTap(int, const QUuid &) {}
void FullPictureView::toggleCardFolder(const QUuid &, const NotePreview &) {}
void FullPictureView::clearCardFolders(const NotePreview &) {}
void FullPictureView::deleteCard(const QUuid &) {}
void FullPictureView::toggleCardChecklistItem(const QUuid &, const QUuid &, const QUuid &) {}
void FullPictureView::setEmbeddedControlHover(const QUuid &, bool) {}
void FullPictureView::bounceAtWall(int) {}
void FullPictureView::initCards() {}
