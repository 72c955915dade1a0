#include "library/notecard/LibraryCardChipRow.h"

#include "library/attachments/GridAttachmentChipButton.h"
#include "library/attachments/GridAttachmentCluster.h"
#include "library/attachments/GridAttachmentLayout.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryCardSlotHost.h"
#include "library/notecard/LibraryChipOpening.h"
#include "library/notecard/LibraryNoteCardInputs.h"
#include "model/appearance/ColorMath.h"
#include "model/values/Rgb.h"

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
}

LibraryCardChipRow::~LibraryCardChipRow() = default;

double LibraryCardChipRow::rowWidth(qsizetype floaterCount)
{
    const qsizetype entries = GridAttachmentLayout::browseEntries(floaterCount).size();
    return GridAttachmentCluster::naturalWidth(entries, chipRowGap) * chipRowScale;
}

QSize LibraryCardChipRow::sizeHint() const
{
    const qsizetype count = m_host.cardInputs().item.floaters.size();
    if (count == 0)
        return {0, 0};
    return {int(std::ceil(rowWidth(count) + chipRowOffset)),
            int(std::ceil(rowHeight + chipRowOffset))};
}

void LibraryCardChipRow::render()
{
    const LibraryItem &item = m_host.cardInputs().item;
    if (item.floaters.isEmpty()) {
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
    show();
}

void LibraryCardChipRow::tapChip(const FloaterThumb &thumb)
{
    if (m_host.interceptsCardSelectionClick())
        return;
    m_host.suppressNextTap();
    LibraryChipOpening::open(m_host.cardServices(), m_host.cardInputs().item, thumb);
}

void LibraryCardChipRow::tapOverflow()
{
    if (m_host.interceptsCardSelectionClick())
        return;
    m_host.suppressNextTap();
    LibraryChipOpening::showAttachmentList();
}
