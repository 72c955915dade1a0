/*
 * Keeps a row of chip buttons in step with a list of attachments and turns their events into
 * callbacks. setInputs stores the inputs and rebuild applies them: GridAttachmentLayout decides
 * the entries, chips are added or removed at the end of the row, and the rest are refilled in
 * place. A chip's index in m_chips is its entry's index, and for typed chips also the attachment's
 * index in the inputs; clicks, hover and playback all rely on that. Playback changes update the
 * overlays alone, without a rebuild.
 */
#include "library/attachments/GridAttachmentCluster.h"

#include "library/attachments/GridAttachmentChipButton.h"
#include "library/attachments/GridAttachmentLayout.h"
#include "library/attachments/GridAttachmentTexts.h"
#include "library/attachments/GridAudioPlaybackController.h"
#include "model/attachments/GridAttachmentCategory.h"

#include <QtCore/QEvent>
#include <cmath>

GridAttachmentCluster::GridAttachmentCluster(Scheduler &scheduler, MiniThumbnails &thumbnails,
                                             QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_thumbnails(thumbnails)
{}

GridAttachmentCluster::~GridAttachmentCluster() = default;

void GridAttachmentCluster::setInputs(Inputs inputs)
{
    m_inputs = std::move(inputs);
    rebuild();
}

void GridAttachmentCluster::setActions(Actions actions)
{
    m_actions = std::move(actions);
}

// The old connection is cut first, or the previous controller would go on triggering updates.
// Passing null skips the new connection, and the closing showPlayback then returns the audio chips
// to idle.
void GridAttachmentCluster::followPlayback(const GridAudioPlaybackController *playback)
{
    disconnect(m_playbackConnection);
    m_playback = playback;
    if (playback)
        m_playbackConnection = connect(playback, &GridAudioPlaybackController::changed, this,
                                       &GridAttachmentCluster::showPlayback);
    showPlayback();
}

void GridAttachmentCluster::showPlayback()
{
    const QList<GridAttachmentLayout::BrowseEntry> entries =
        GridAttachmentLayout::browseEntries(m_inputs.thumbs.size());
    // Bounded by both lists, so it holds even when the chips and the inputs differ in number.
    for (qsizetype i = 0; i < entries.size() && i < m_chips.size(); ++i) {
        if (entries[i].kind == GridAttachmentLayout::BrowseEntry::Kind::overflow)
            continue;
        const FloaterThumb &thumb = m_inputs.thumbs[entries[i].number];
        const bool audio = GridAttachmentCategories::of(thumb) == GridAttachmentCategory::audio;
        // Non-audio chips get an idle overlay too, which clears what a reused chip showed for an
        // earlier audio attachment. Chips whose overlay is unchanged do not repaint.
        m_chips[i]->setAudioOverlay(audio && m_playback
                                        ? AudioChipOverlay::of(*m_playback, thumb.attachmentID)
                                        : AudioChipOverlay());
    }
}

// There is one gap fewer than there are chips: three chips with a gap of 6 take 132 + 12 = 144.
// Without the check, a count of 0 would give a negative gap.
double GridAttachmentCluster::naturalWidth(qsizetype entryCount, double gap)
{
    if (entryCount <= 0)
        return 0;
    return GridAttachmentChipButton::side * double(entryCount) + gap * double(entryCount - 1);
}

QSizeF GridAttachmentCluster::rowSize() const
{
    if (m_chips.isEmpty())
        return {0, 0};
    return QSizeF(naturalWidth(m_chips.size(), m_inputs.chipGap), GridAttachmentChipButton::side) *
           m_inputs.scale;
}

// Rounded up so the scaled row fits: 144 by 44 at 0.89 is 128.16 by 39.16, which asks for 129 by
// 40.
QSize GridAttachmentCluster::sizeHint() const
{
    const QSizeF size = rowSize();
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void GridAttachmentCluster::rebuild()
{
    const QList<GridAttachmentLayout::BrowseEntry> entries =
        GridAttachmentLayout::browseEntries(m_inputs.thumbs.size());
    // Chips are kept across renders, so a hovered chip stays hovered.
    while (m_chips.size() > entries.size())
        delete m_chips.takeLast();
    // Chips come and go at the end alone, so the index captured for a click stays right for the
    // chip's whole life.
    while (m_chips.size() < entries.size()) {
        auto *chip = new GridAttachmentChipButton(m_scheduler, m_thumbnails, this);
        const qsizetype entry = m_chips.size();
        connect(chip, &QAbstractButton::clicked, this, [this, entry] { tapped(entry); });
        chip->installEventFilter(this);
        // A child added to a parent that is already visible stays hidden until it is shown.
        chip->show();
        m_chips.append(chip);
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        GridAttachmentChipButton &chip = *m_chips[i];
        chip.setScale(m_inputs.scale);
        const GridAttachmentLayout::BrowseEntry &entry = entries[i];
        // The same chip can change kind between renders: going from three attachments to five
        // turns the third from typed to overflow with a count of 3.
        if (entry.kind == GridAttachmentLayout::BrowseEntry::Kind::overflow) {
            chip.showOverflow({entry.number, m_inputs.textColor, m_inputs.edgeTint});
            // Clears the tooltip left from when this chip was typed.
            chip.setToolTip({});
            continue;
        }
        const FloaterThumb &thumb = m_inputs.thumbs[entry.number];
        const GridAttachmentCategory category = GridAttachmentCategories::of(thumb);
        chip.showTyped({category, thumb.thumbnailSource, m_inputs.accentTint, m_inputs.textColor});
        chip.setAccessibleName(GridAttachmentTexts::chipAccessibilityLabel(thumb));
        chip.setAccessibleDescription(GridAttachmentTexts::chipAccessibilityHint(category));
        chip.setToolTip(m_inputs.showsTooltips ? GridAttachmentTexts::chipTooltip(thumb)
                                               : QString());
    }
    // Runs after the chips are refilled, since an audio attachment may now sit in another place.
    showPlayback();
    layOutChips();
    // The size hint depends on the number of chips, the gap and the scale, so the surrounding
    // layout has to ask for it again.
    updateGeometry();
}

void GridAttachmentCluster::layOutChips()
{
    const double step = (GridAttachmentChipButton::side + m_inputs.chipGap) * m_inputs.scale;
    const double side = GridAttachmentChipButton::side * m_inputs.scale;
    const double top = (height() - side) / 2;
    // Rounds outwards to whole pixels so no chip is cut. With a gap of 6 at 0.89, the second chip
    // covers 44.5 to 83.66 and gets 44 to 84.
    for (qsizetype i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setGeometry(QRectF(double(i) * step, top, side, side).toAlignedRect());
}

// Watches the chips for the pointer entering and leaving, and returns false so they still handle
// the events themselves.
bool GridAttachmentCluster::eventFilter(QObject *watched, QEvent *event)
{
    const auto *chip = qobject_cast<GridAttachmentChipButton *>(watched);
    const qsizetype index = chip ? m_chips.indexOf(chip) : -1;
    const bool entering = event->type() == QEvent::Enter;
    if (index >= 0 && !chip->isOverflow() && (entering || event->type() == QEvent::Leave) &&
        m_actions.onChipHover) {
        const std::optional<QUrl> file =
            // A typed chip's place in the row is its attachment's place in the note.
            entering ? m_inputs.thumbs.value(index).sidecarURL : std::nullopt;
        m_actions.onChipHover(file);
    }
    return false;
}

void GridAttachmentCluster::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutChips();
}

// Looks the entry up at the time of the click, so a reused chip acts for the attachment it shows
// now.
void GridAttachmentCluster::tapped(qsizetype entry)
{
    if (entry >= m_chips.size())
        return;
    if (m_chips[entry]->isOverflow()) {
        if (m_actions.onTapOverflow)
            m_actions.onTapOverflow();
        return;
    }
    if (m_actions.onTapChip && entry < m_inputs.thumbs.size())
        m_actions.onTapChip(m_inputs.thumbs[entry]);
}
