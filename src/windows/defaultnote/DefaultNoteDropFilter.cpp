/*
 * Stops drags that carry something other than images before the target widget handles them. The
 * constructor hooks the filter into the target, and drag events then go through carriesOnlyImages:
 * a pass lets the event travel on, a failure ignores and swallows it.
 */
#include "windows/defaultnote/DefaultNoteDropFilter.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QMimeDatabase>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>

// Being a child of the target, the filter is destroyed along with it.
DefaultNoteDropFilter::DefaultNoteDropFilter(QObject &target) : QObject(&target)
{
    target.installEventFilter(this);
}

bool DefaultNoteDropFilter::carriesOnlyImages(const QMimeData &data)
{
    if (data.hasImage())
        return true;
    for (const QString &format : data.formats())
        if (format.startsWith(QLatin1String("image/")))
            return true;
    // Without image data the files decide: one folder, remote URL or other file type refuses the
    // whole drag.
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty())
        return false;
    const QMimeDatabase types;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
            return false;
        if (!types.mimeTypeForFile(url.toLocalFile()).name().startsWith(QLatin1String("image/")))
            return false;
    }
    return true;
}

bool DefaultNoteDropFilter::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Enter and move events derive from QDropEvent, so one cast serves all three.
        auto *drop = static_cast<QDropEvent *>(event);
        if (drop->mimeData() && carriesOnlyImages(*drop->mimeData()))
            return false;
        drop->ignore();
        return true;
    }
    default:
        return false;
    }
}
