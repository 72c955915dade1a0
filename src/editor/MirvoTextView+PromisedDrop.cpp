/*
 * Answers promised file drops with false, without reading the data or point.
 */
#include "editor/MirvoTextView.h"

#include <QtCore/QMimeData>

bool MirvoTextView::receivePromisedFileDrop(const QMimeData &, const std::optional<Point> &)
{
    return false;
}
