/*
 * Answers both image requests with false, without reading the data, path or point.
 */
#include "editor/MirvoTextView.h"

#include <QtCore/QMimeData>

bool MirvoTextView::attachImageFromPasteboard(const QMimeData &, const std::optional<Point> &)
{
    return false;
}

bool MirvoTextView::insertImageFile(const QString &, const std::optional<Point> &)
{
    return false;
}
