#include "popover/NoteContextPopover.h"

#include "model/appearance/StickyColor.h"
#include "popover/shell/PopoverButtonRows.h"
#include "popover/shell/PopoverHeaderRow.h"
#include "popover/shell/PopoverSnapshot.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

using Row = PopoverButtonRows::Row;

std::function<QString(const PopoverSnapshot &)> fixed(const QString &title)
{
    return [title](const PopoverSnapshot &) { return title; };
}

} // namespace

// The sections each slot holds. The colour, insert, window behaviour, note action and closing
// rows are plain rows until their own sections replace them here.
void NoteContextPopover::buildSections()
{
    NotePopoverHost &host = m_host;
    const QUuid id = m_noteID;
    const auto dismiss = [&host, id] { host.dismissPopover(id); };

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
    setSection(Slot::colour, colours);

    auto *insert = new PopoverButtonRows;
    QMenu *insertMenu = host.makeInsertMenu(id, insert);
    insert->addMenuRow(insertMenu->title(), insertMenu, dismiss);
    insert->addRow({fixed(tr("Insert Text Box")), [&host, id] { host.insertTextBox(id); }});
    insert->addRow({fixed(tr("Insert Checklist")), [&host, id] { host.insertChecklist(id); }});
    insert->addRow({fixed(tr("Insert Divider")), [&host, id] { host.insertDivider(id); }});
    setSection(Slot::insert, insert);

    auto *behaviour = new PopoverButtonRows;
    behaviour->addRow({fixed(tr("Float on Top")), [&host, id] { host.toggleFloatOnTop(id); },
                       PopoverButtonRows::Order::closeFirst,
                       [](const PopoverSnapshot &now) { return now.note->isFloating; }});
    behaviour->addRow({fixed(tr("Glue to Desktop")), [&host, id] { host.togglePendingGlue(id); },
                       PopoverButtonRows::Order::recordFirst,
                       [](const PopoverSnapshot &now) { return now.gluedToDesktop; }});
    behaviour->addRow({fixed(tr("Show on All Desktops")),
                       [&host, id] { host.toggleAllDesktops(id); },
                       PopoverButtonRows::Order::closeFirst,
                       [](const PopoverSnapshot &now) { return now.note->showsOnAllSpaces; }});
    behaviour->addRow({fixed(tr("Collapse")), [&host, id] { host.toggleCollapse(id); }});
    behaviour->addRow({[](const PopoverSnapshot &now) { return now.voiceRecordingTitle; },
                       [&host, id] { host.toggleVoiceRecording(id); }});
    setSection(Slot::windowBehaviour, behaviour);

    auto *actions = new PopoverButtonRows;
    actions->addRow({fixed(tr("Share")), [&host, id] { host.shareNote(id); }});
    actions->addRow({fixed(tr("Send to Phone")), [&host, id] { host.sendNoteToPhone(id); }});
    QMenu *exportMenu = host.makeExportMenu(id, actions);
    actions->addMenuRow(exportMenu->title(), exportMenu, dismiss);
    actions->addRow({fixed(tr("Copy as Markdown")), [&host, id] { host.copyAsMarkdown(id); }});
    actions->addRow({fixed(tr("Copy as Text")), [&host, id] { host.copyAsText(id); }});
    actions->addRow({[this](const PopoverSnapshot &now) {
                         return now.note->isLocked ? tr("Remove Lock") : tr("Lock Note…");
                     },
                     [&host, id] { host.lockOrUnlock(id); }, PopoverButtonRows::Order::closeFirst,
                     {},
                     [](const PopoverSnapshot &now) {
                         return now.note->isLocked || now.offersLocking;
                     }});
    setSection(Slot::actions, actions);

    auto *closing = new PopoverButtonRows;
    closing->addRow({fixed(tr("Archive Note")), [&host, id] { host.archiveNote(id); }});
    closing->addRow({fixed(tr("Delete Note…")), [&host, id] { host.askToDeleteNote(id); }});
    closing->addRow({fixed(tr("Close")), [&host, id] { host.closeNote(id); }});
    setSection(Slot::closeAndHold, closing);
}
