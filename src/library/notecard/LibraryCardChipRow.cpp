/*
 * Shows a note's attachments as a row of chips and turns a tap on one into the matching action.
 * render() hands the item's attachments and colours to the cluster, which calls back into
 * tapChip() or tapOverflow(). Both stop if the host intercepts the click; otherwise they suppress
 * the card's next tap and open a contact popover, the attachment list or whatever
 * LibraryChipOpening does for the attachment. Rows of the list go through openChip() as well, so
 * they act as their chips do. Both popovers are made when first needed and then reused.
 */
#include "library/notecard/LibraryCardChipRow.h"

#include "library/attachments/GridAttachmentChipButton.h"
#include "library/attachments/GridAttachmentCluster.h"
#include "library/attachments/GridAttachmentLayout.h"
#include "library/attachments/GridAttachmentPopover.h"
#include "library/attachments/GridAudioPlaybackController.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryCardSlotHost.h"
#include "library/notecard/LibraryChipAction.h"
#include "library/notecard/LibraryChipOpening.h"
#include "library/notecard/LibraryContactInfo.h"
#include "library/notecard/LibraryContactInfoPopover.h"
#include "library/notecard/LibraryNoteCardInputs.h"
#include "model/appearance/ColorMath.h"
#include "model/values/Rgb.h"
#include "store/NoteStore.h"
#include "windows/services/LibraryServices.h"
#include "windows/services/SharedFilePreview.h"

#include <QtCore/QPointer>
#include <cmath>

namespace {

constexpr double chipRowScale = 0.89;
constexpr double chipRowGap = 7;
// Where the chips sit past the row's frame.
constexpr int chipRowOffset = 1;

} // namespace

LibraryCardChipRow::LibraryCardChipRow(LibraryCardSlotHost &host, QWidget *parent)
    : QWidget(parent), m_host(host),
      m_cluster(new GridAttachmentCluster(host.cardServices().scheduler,
                                          FullPictureThumbnailCache::shared(), this))
{
    m_cluster->setActions({[this](const FloaterThumb &thumb) { tapChip(thumb); },
                           [this] { tapOverflow(); },
                           // Hovering a chip changes nothing on the card.
                           {}});
    m_cluster->followPlayback(&GridAudioPlaybackController::shared());
}

LibraryCardChipRow::~LibraryCardChipRow() = default;

double LibraryCardChipRow::rowWidth(qsizetype floaterCount)
{
    const qsizetype entries = GridAttachmentLayout::browseEntries(floaterCount).size();
    // The natural width is for unscaled chips, so 100 becomes 89 here.
    return GridAttachmentCluster::naturalWidth(entries, chipRowGap) * chipRowScale;
}

QSize LibraryCardChipRow::sizeHint() const
{
    const qsizetype count = m_host.cardInputs().item.floaters.size();
    if (count == 0)
        return {0, 0};
    // Rounded up so that a fraction of a pixel is not cut off: the height is 39.16 + 1 = 40.16,
    // which gives 41.
    return {int(std::ceil(rowWidth(count) + chipRowOffset)),
            int(std::ceil(rowHeight + chipRowOffset))};
}

void LibraryCardChipRow::render()
{
    const LibraryItem &item = m_host.cardInputs().item;
    if (item.floaters.isEmpty()) {
        // The cluster is emptied too, so that it does not hold on to the attachments of the former
        // item.
        m_cluster->setInputs({});
        hide();
        return;
    }
    const QColor accent = ColorMath::colorFromHex(item.accentHex).toQColor();
    m_cluster->setInputs(
        {item.floaters, m_host.cardTextColor(), accent, false, chipRowGap, accent, chipRowScale});
    // The scaled chips fill the frame exactly; they sit one point past it.
    m_cluster->setGeometry(QRect(QPoint(chipRowOffset, chipRowOffset), m_cluster->sizeHint()));
    updateGeometry();
    // Undoes the hide() of an earlier render without attachments.
    show();
}

void LibraryCardChipRow::closePopovers()
{
    // Either popover is null until it is first shown.
    if (m_attachmentList)
        m_attachmentList->dismiss();
    if (m_contact)
        m_contact->close();
}

void LibraryCardChipRow::tapChip(const FloaterThumb &thumb)
{
    // An intercepted click ends here: nothing opens, and the next tap is not suppressed.
    if (m_host.interceptsCardSelectionClick())
        return;
    m_host.suppressNextTap();
    // The anchor is the tapped chip's place in this row, which a list opened from it passes on to
    // its own rows.
    openChip(thumb, chipRect(thumb.attachmentID));
}

void LibraryCardChipRow::openChip(const FloaterThumb &thumb, const QRect &anchor)
{
    switch (LibraryChipActions::of(thumb)) {
    case LibraryChipAction::showContact:
        // showAttachmentList() does the same for itself, so either popover comes up after the
        // shown files are told to close.
        SharedFilePreview::closeShownFiles();
        showContact(thumb, anchor);
        return;
    case LibraryChipAction::showAttachmentList:
        showAttachmentList(anchor);
        return;
    default:
        // The remaining kinds open without a popover of this row, so the anchor is not used.
        LibraryChipOpening::open(m_host.cardServices(), m_host.cardInputs().item, thumb);
        return;
    }
}

void LibraryCardChipRow::tapOverflow()
{
    if (m_host.interceptsCardSelectionClick())
        return;
    m_host.suppressNextTap();
    // Passing no id asks chipRect() for the overflow chip.
    showAttachmentList(chipRect(std::nullopt));
}

void LibraryCardChipRow::showAttachmentList(const QRect &anchor)
{
    SharedFilePreview::closeShownFiles();
    const LibraryCardServices &services = m_host.cardServices();
    // Only the popover is kept between showings; its attachments, anchor and actions are passed
    // anew each time.
    if (!m_attachmentList)
        m_attachmentList = std::make_unique<GridAttachmentPopover>(
            *this, services.scheduler, FullPictureThumbnailCache::shared());
    GridAttachmentPopover::Actions actions;
    // A row opens its attachment as its chip would, where the list hung; gone with the row.
    actions.onRowTap = [row = QPointer<LibraryCardChipRow>(this), anchor](const FloaterThumb &thumb) {
        if (row)
            row->openChip(thumb, anchor);
    };
    // The window manager, not the window's card services: the actions may run after the
    // overview's fade, when the library window may be gone.
    LibraryServices *library = &services.library;
    actions.openFile = [library](const QString &path) { library->libraryOpenFile(path); };
    actions.revealFile = [library](const QString &path) { library->libraryRevealFile(path); };
    // The file's program or folder comes up over a quiet library and no overview.
    actions.prepareFileAction = [library](std::function<void()> proceed) {
        GridAudioPlaybackController::shared().stop();
        library->libraryAfterFullPictureHides(std::move(proceed));
    };
    m_attachmentList->show(m_host.cardInputs().item.floaters, anchor, std::move(actions));
}

void LibraryCardChipRow::showContact(const FloaterThumb &thumb, const QRect &anchor)
{
    const LibraryCardServices &services = m_host.cardServices();
    const LibraryItem &item = m_host.cardInputs().item;
    // Read from the stored note: the card's item carries no contact details.
    const std::optional<NoteRecord> note = services.library.libraryStore().noteByID(item.id);
    const std::optional<FloatingContactCard> contact =
        note ? LibraryContactInfo::contactCardWithID(thumb.attachmentID,
                                                     note->floatingContactCards)
             : std::nullopt;
    // The note may be gone from the store, or hold no contact card with this id; in both cases
    // nothing is shown.
    if (!contact)
        return;
    // The link callback keeps a plain pointer to this row, which holds because the row owns the
    // popover. It looks up m_host when a link is chosen, not when the popover is made.
    if (!m_contact)
        m_contact = std::make_unique<LibraryContactInfoPopover>(
            *this, services.scheduler, [this](const QUrl &url) { m_host.openContactURL(url); });
    m_contact->show(*contact, item.accentHex, anchor);
}

// Finds a chip by its index, which relies on the cluster listing its chips in the order of the
// attachments.
QRect LibraryCardChipRow::chipRect(const std::optional<QUuid> &attachmentID) const
{
    const QList<GridAttachmentChipButton *> chips = m_cluster->chips();
    const QList<FloaterThumb> &floaters = m_host.cardInputs().item.floaters;
    for (qsizetype i = 0; i < chips.size(); ++i) {
        // With up to three attachments each chip stands for one of them. With more, the third chip
        // is the overflow: for five, chips 0 and 1 are attachments and chip 2 is the overflow. The
        // size test also keeps at(i) below within range, since an overflow chip is never looked up
        // in the attachments.
        const bool isOverflow = i >= floaters.size() || (floaters.size() > 3 && i == 2);
        const bool wanted = attachmentID ? !isOverflow && floaters.at(i).attachmentID == *attachmentID
                                         : isOverflow;
        // The chips are nested inside the cluster, so their own positions would be off by the
        // cluster's offset; mapTo() gives them in this row's coordinates.
        if (wanted)
            return QRect(chips.at(i)->mapTo(this, QPoint(0, 0)), chips.at(i)->size());
    }
    // When no chip matches, the whole row serves as the anchor, so a popover still has a place to
    // hang from.
    return rect();
}
