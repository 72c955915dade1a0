#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/Qt>
#include <functional>
#include <optional>

class MirvoTextView;
class QDropEvent;
class QMimeData;
class QObject;
class QPointF;
class QUrl;

// The road everything dropped on one text view takes, which a view forwarding drags calls too:
// a photo for a contact card's avatar, a file card dragged from a note, note text dragged in the
// program, several files, promised files, an image, files, then the text drop. While something
// is dragged over the view, the contact card whose avatar lies under the point shows the drop
// highlight; leaving the view or dropping clears it. Points are the viewport's. Owned by the
// view, whose drag events call it; `textDrop` is the text view's own drop of an event.
class TextDrops
{
public:
    TextDrops(MirvoTextView &view, std::function<void(QDropEvent &)> textDrop);
    TextDrops(const TextDrops &) = delete;
    TextDrops &operator=(const TextDrops &) = delete;

    // True when the drop was taken.
    bool performDragOperation(const QMimeData &data, const QPointF &point,
                              const QObject *dragSource, Qt::DropAction action = Qt::CopyAction);
    // The road with `standardDrop` as its last step.
    bool routeDrop(const QMimeData &data, const QPointF &point, const QObject *dragSource,
                   const std::function<bool()> &standardDrop);
    // Two or more dropped local files: the images as floating images, the rest through the file
    // intake. True when anything was taken.
    bool handleMultiFileURLDrop(const QList<QUrl> &fileURLs, const QMimeData &data,
                                const std::optional<Point> &dropPoint);
    void draggingUpdated(const QPointF &point);
    void draggingExited();

private:
    MirvoTextView &m_view;
    std::function<void(QDropEvent &)> m_textDrop;
};
