/*
 * Presents the attachment list in a popover beside an anchor widget and carries out what its rows
 * ask for. show stores the attachments and actions, then gives SafePopover a builder that makes
 * the list from them. m_presented is the shared open flag, which the popover reads and writes
 * through the two callbacks it receives in the constructor. Row taps and file actions close the
 * popover first and run on a later turn of the scheduler.
 */
#include "library/attachments/GridAttachmentPopover.h"

#include "library/attachments/GridAttachmentList.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/time/Scheduler.h"
#include "widgets/popovers/SafePopover.h"

#include <QtWidgets/QFrame>

// Fills in openFile and revealFile and leaves the other actions as they are. The guarded pointer
// turns both into no-ops once the opener is gone, since these callbacks can outlive it.
void GridAttachmentPopover::Actions::openThrough(LinkOpener &opener)
{
    QPointer<LinkOpener> guarded(&opener);
    openFile = [guarded](const QString &path) {
        if (guarded)
            (void)guarded->openFile(path);
    };
    revealFile = [guarded](const QString &path) {
        if (guarded)
            (void)guarded->revealFile(path);
    };
}

// Becomes a child of the anchor and so is deleted with it.
GridAttachmentPopover::GridAttachmentPopover(QWidget &anchor, Scheduler &scheduler,
                                             MiniThumbnails &thumbnails)
    : QObject(&anchor), m_anchor(&anchor), m_scheduler(scheduler), m_thumbnails(thumbnails)
{
    m_popover = new SafePopover(anchor,
                                {[this] { return m_presented; },
                                 [this](bool value) {
                                     m_presented = value;
                                 }},
                                scheduler);
    m_popover->setPresenter([this](QFrame &frame, const QRect &wholeAnchor, Qt::Edge edge) {
        // m_anchorRect is in the anchor's own coordinates and is mapped to the screen at
        // presentation time. An empty rectangle is not valid, so the popover then stands beside
        // the whole anchor.
        const QRect target =
            m_anchor && m_anchorRect.isValid()
                ? QRect(m_anchor->mapToGlobal(m_anchorRect.topLeft()), m_anchorRect.size())
                : wholeAnchor;
        return SafePopover::showBeside(frame, target, edge);
    });
}

GridAttachmentPopover::~GridAttachmentPopover() = default;

std::optional<QUrl> GridAttachmentPopover::sidecarFile(const FloaterThumb &thumb)
{
    if (!thumb.sidecarURL || !thumb.sidecarURL->isLocalFile())
        return std::nullopt;
    return thumb.sidecarURL;
}

void GridAttachmentPopover::show(const QList<FloaterThumb> &thumbs, const QRect &anchorRect,
                                 Actions actions)
{
    // Closes an open popover before the stored attachments and actions are replaced.
    if (m_presented)
        dismiss();
    m_thumbs = thumbs;
    m_anchorRect = anchorRect;
    m_actions = std::move(actions);
    // Set before the update, so the popover's reading callback agrees with the value passed to it.
    m_presented = true;
    m_popover->update(true, Qt::BottomEdge, [this]() -> QWidget * {
        GridAttachmentList::RowSetup setup;
        setup.filePath =
            [resolve = m_actions.fileURL](const FloaterThumb &thumb) -> std::optional<QString> {
            // A resolver replaces the sidecar lookup entirely: when it returns nothing, the
            // sidecar file is not tried. Either result must still be a local file with a path.
            const std::optional<QUrl> url = resolve ? resolve(thumb) : sidecarFile(thumb);
            if (!url || !url->isLocalFile() || url->toLocalFile().isEmpty())
                return std::nullopt;
            return url->toLocalFile();
        };
        setup.onTap = [this](const FloaterThumb &thumb) {
            // The callback is copied out of m_actions at the tap, so a later show cannot swap it
            // before the work runs.
            runAfterClosing([onRowTap = m_actions.onRowTap, thumb] {
                if (onRowTap)
                    onRowTap(thumb);
            });
        };
        setup.onOpen = [this](const QString &path) {
            runFileAction(m_actions.openFile, path);
        };
        setup.onReveal = [this](const QString &path) {
            runFileAction(m_actions.revealFile, path);
        };
        auto *list = new GridAttachmentList(m_thumbs, m_thumbnails, setup);
        m_list = list;
        return list;
    });
}

void GridAttachmentPopover::dismiss()
{
    m_presented = false;
    m_popover->dismiss();
}

// The flag is tested as well as the popover, so after dismiss this returns null even if the list
// still exists.
GridAttachmentList *GridAttachmentPopover::list() const
{
    return m_presented && m_popover->popover() ? m_list.data() : nullptr;
}

void GridAttachmentPopover::runAfterClosing(std::function<void()> work)
{
    dismiss();
    // The popover's own click is still being handled: the work goes elsewhere on the next turn.
    m_scheduler.post(this, std::move(work));
}

void GridAttachmentPopover::runFileAction(const std::function<void(const QString &)> &action,
                                          const QString &path)
{
    // Action and path are copied here, before the popover closes, because the path belongs to a
    // closure held for the row. Without an action the popover still closes and nothing else
    // happens.
    runAfterClosing([action, path, prepare = m_actions.prepareFileAction] {
        if (!action)
            return;
        // The preparation step receives the action as a continuation and decides when, or whether,
        // it runs.
        if (prepare)
            prepare([action, path] { action(path); });
        else
            action(path);
    });
}
