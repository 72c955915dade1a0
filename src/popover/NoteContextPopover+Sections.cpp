#include "popover/NoteContextPopover.h"

#include "model/appearance/StickyColor.h"
#include "popover/actions/CloseAndHoldGroup.h"
#include "popover/actions/NoteActionsBlock.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/actions/WindowBehaviourSection.h"
#include "popover/insert/InsertCarousel.h"
#include "popover/shell/PopoverButtonRows.h"
#include "popover/shell/PopoverHeaderRow.h"
#include "popover/shell/PopoverSnapshot.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>

namespace {

using Row = PopoverButtonRows::Row;

std::function<QString(const PopoverSnapshot &)> fixed(const QString &title)
{
    return [title](const PopoverSnapshot &) { return title; };
}

} // namespace

// The sections each slot holds. The colour rows, and the quick actions beside them, are plain
// rows until their own sections replace them here.
void NoteContextPopover::buildSections()
{
    NotePopoverHost &host = m_host;
    const QUuid id = m_noteID;

    setSection(Slot::header, new PopoverHeaderRow(host.store(), id));

    auto *colours = new PopoverButtonRows;
    auto *swatches = new QWidget(colours);
    auto *swatchRow = new QHBoxLayout(swatches);
    swatchRow->setContentsMargins(0, 0, 0, 0);
    const QList<StickyColor> papers = StickyPalette::paperColors();
    for (int index = 0; index < papers.size(); ++index) {
        auto *swatch = new QPushButton(swatches);
        swatch->setAccessibleName(StickyPalette::displayName(papers.at(index)));
        swatch->setToolTip(StickyPalette::displayName(papers.at(index)));
        swatch->setFixedSize(20, 20);
        swatch->setStyleSheet(
            QStringLiteral("background-color: #%1;").arg(StickyPalette::topHex(papers.at(index))));
        connect(swatch, &QPushButton::clicked, swatch, [this, &host, id, index] {
            window()->close();
            host.setNoteColorIndex(id, index);
        });
        swatchRow->addWidget(swatch);
    }
    colours->layout()->addWidget(swatches);
    colours->addRow({fixed(tr("Reset Text Color")), [&host, id] { host.resetNoteTextColor(id); }});
    // The quick actions that have no section yet.
    colours->addRow({fixed(tr("Collapse")), [&host, id] { host.toggleCollapse(id); }});
    colours->addRow({[](const PopoverSnapshot &now) { return now.voiceRecordingTitle; },
                     [&host, id] { host.toggleVoiceRecording(id); }});
    colours->addRow({[this](const PopoverSnapshot &now) {
                         return now.note->isLocked ? tr("Remove Lock") : tr("Lock Note…");
                     },
                     [&host, id] { host.lockOrUnlock(id); }, PopoverButtonRows::Order::closeFirst,
                     {},
                     [](const PopoverSnapshot &now) {
                         return now.note->isLocked || now.offersLocking;
                     }});
    setSection(Slot::colour, colours);

    setSection(Slot::insert, new InsertCarousel(host, id));

    auto *behaviour = new WindowBehaviourSection(host, host.scheduler());
    // The Note Info face is not built yet.
    behaviour->noteInfoRow()->setEnabled(false);
    setSection(Slot::windowBehaviour, behaviour);
    setSection(Slot::actions, new NoteActionsBlock(host, host.scheduler()));
    setSection(Slot::closeAndHold, new CloseAndHoldGroup(host, host.scheduler()));
}
