#pragma once

#include "model/previews/FloaterThumb.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <functional>
#include <optional>

class GridAttachmentList;
class LinkOpener;
class MiniThumbnails;
class SafePopover;
class Scheduler;
class QWidget;

// The popover listing all of a note card's attachments (GridAttachmentList), shown beside a
// rectangle of an anchor widget. A row's tap, "Open" and "Show in Folder" close the popover
// first and run on the next turn; the file actions first let the owner clear the way (stop
// in-place audio, fade the overview out) and go on once it has.
class GridAttachmentPopover final : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        // The file behind an attachment; left empty, a thumb's local sidecar file.
        std::function<std::optional<QUrl>(const FloaterThumb &thumb)> fileURL;
        std::function<void(const FloaterThumb &thumb)> onRowTap;
        std::function<void(const QString &path)> openFile;
        std::function<void(const QString &path)> revealFile;
        // Runs before a file action and calls `proceed` when the action may run; left empty,
        // the action runs at once.
        std::function<void(std::function<void()> proceed)> prepareFileAction;

        // Opens and reveals files through the program's opener.
        void openThrough(LinkOpener &opener);
    };

    GridAttachmentPopover(QWidget &anchor, Scheduler &scheduler, MiniThumbnails &thumbnails);
    ~GridAttachmentPopover() override;

    // Lists `thumbs` beside `anchorRect` (in the anchor's coordinates), replacing a list shown.
    void show(const QList<FloaterThumb> &thumbs, const QRect &anchorRect, Actions actions);
    void dismiss();
    bool isPresented() const { return m_presented; }
    // The list while the popover is up.
    GridAttachmentList *list() const;
    SafePopover &safePopover() const { return *m_popover; }

    // The local file behind a thumb's sidecar URL, if any.
    static std::optional<QUrl> sidecarFile(const FloaterThumb &thumb);

private:
    void runAfterClosing(std::function<void()> work);
    void runFileAction(const std::function<void(const QString &)> &action, const QString &path);

    QPointer<QWidget> m_anchor;
    Scheduler &m_scheduler;
    MiniThumbnails &m_thumbnails;
    SafePopover *m_popover = nullptr;
    QPointer<GridAttachmentList> m_list;
    QList<FloaterThumb> m_thumbs;
    QRect m_anchorRect;
    Actions m_actions;
    bool m_presented = false;
};
