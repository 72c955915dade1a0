/*
 * Offers the note's actions as rows and a pop-up export menu, and runs each as a NotePopoverHost
 * member called with the note's ID. refresh() copies the ID and the menu tint out of the snapshot,
 * and later clicks work from those copies. It settles two separate questions: the selection and
 * the note's content decide which of the upper rows are visible, the host's offers() which rows
 * are enabled. One table drives both the state of the export row and the items of its menu, so the
 * two stay in step.
 */
#include "popover/actions/NoteActionsBlock.h"

#include "model/popover/NoteActionRules.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/menus/TintedMenus.h"
#include "popover/shell/PopoverSnapshot.h"
#include "widgets/RowPlaceLog.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

namespace {

using NoteOperation = void (NotePopoverHost::*)(const QUuid &);

// One item of the export menu. `operation` is what offers() is asked about and `run` is what gets
// called, so both have to name the same export, or an item would be enabled by the state of
// another.
struct ExportItem
{
    const char *title;
    const char *symbol;
    NotePopoverHost::Operation operation;
    NoteOperation run;
    bool separatorBefore;
};

// Array order is menu order. The separators before the fourth and fifth entries split it into
// groups of three, one and two.
constexpr ExportItem exportItems[] = {
    {"PDF", "doc.richtext", NotePopoverHost::Operation::exportNoteAsPDF,
     &NotePopoverHost::exportNoteAsPDF, false},
    {"Markdown", "doc.plaintext", NotePopoverHost::Operation::exportNoteAsMarkdown,
     &NotePopoverHost::exportNoteAsMarkdown, false},
    {"PNG", "photo", NotePopoverHost::Operation::exportNoteAsPNG, &NotePopoverHost::exportNoteAsPNG,
     false},
    {"Shareable Note", "square.and.arrow.up", NotePopoverHost::Operation::exportShareableNote,
     &NotePopoverHost::exportShareableNote, true},
    {"Copy as Markdown", "doc.on.doc", NotePopoverHost::Operation::copyNoteAsMarkdown,
     &NotePopoverHost::copyNoteAsMarkdown, true},
    {"Copy as Text", "doc.on.clipboard", NotePopoverHost::Operation::copyNoteAsText,
     &NotePopoverHost::copyNoteAsText, false},
};

} // namespace

NoteActionsBlock::NoteActionsBlock(NotePopoverHost &host, Scheduler &scheduler,
                                   QWidget *parent)
    : PopoverSection(parent), m_host(host), m_scheduler(scheduler),
      m_redact(new PopoverRowButton(PopoverRowButton::Kind::full, QStringLiteral("rectangle.fill"),
                                    tr("Redact"), scheduler, this)),
      m_removeRedaction(new PopoverRowButton(PopoverRowButton::Kind::full,
                                             QStringLiteral("rectangle.slash"),
                                             tr("Remove Redaction"), scheduler, this)),
      m_findInCode(new PopoverRowButton(PopoverRowButton::Kind::full,
                                        QStringLiteral("magnifyingglass"), tr("Find in Code…"), scheduler, this)),
      m_export(new PopoverRowButton(PopoverRowButton::Kind::compact,
                                    QStringLiteral("square.and.arrow.down"), tr("Export As…"), scheduler, this)),
      m_sendToPhone(new PopoverRowButton(PopoverRowButton::Kind::compact, QStringLiteral("iphone"),
                                         tr("Send to Phone"), scheduler, this)),
      m_share(new PopoverRowButton(PopoverRowButton::Kind::compact,
                                   QStringLiteral("square.and.arrow.up"), tr("Share"), scheduler, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_redact);
    layout->addWidget(m_removeRedaction);
    layout->addWidget(m_findInCode);
    auto *compactRow = new QHBoxLayout;
    compactRow->setSpacing(5);
    for (PopoverRowButton *row : {m_export, m_sendToPhone, m_share})
        compactRow->addWidget(row, 1);
    layout->addLayout(compactRow);

    // Makes a click handler from a host member. The handler keeps `this` and the member pointer
    // and looks up m_noteID at each click, so connections made once serve whichever note was
    // refreshed last.
    const auto runOnNote = [this](NoteOperation operation) {
        return [this, operation] { (m_host.*operation)(m_noteID); };
    };
    connect(m_redact, &QAbstractButton::clicked, this,
            runOnNote(&NotePopoverHost::redactSelection));
    connect(m_removeRedaction, &QAbstractButton::clicked, this,
            runOnNote(&NotePopoverHost::removeRedactionFromSelection));
    connect(m_findInCode, &QAbstractButton::clicked, this,
            runOnNote(&NotePopoverHost::showCodeBlockSearch));
    connect(m_sendToPhone, &QAbstractButton::clicked, this,
            runOnNote(&NotePopoverHost::sendNoteToPhone));
    connect(m_share, &QAbstractButton::clicked, this,
            runOnNote(&NotePopoverHost::shareNote));
    connect(m_export, &QAbstractButton::clicked, this, [this] { showExportMenu(); });
}

void NoteActionsBlock::refresh(const PopoverSnapshot &snapshot)
{
    m_noteID = snapshot.noteID;
    m_menuTint = snapshot.menuTint;
    // A hidden row also gives up its place in the layout, so the rows below it move up.
    m_redact->setVisible(NoteActionRules::offersRedact(snapshot.selectedText));
    m_removeRedaction->setVisible(NoteActionRules::offersRemoveRedaction(
        snapshot.selectedText, snapshot.selectionContainsBlackout));
    m_findInCode->setVisible(snapshot.note && !snapshot.note->codeBlocks.isEmpty());

    // One offered format is enough to enable the row: if the host has just copyNoteAsText, the
    // menu still opens and shows five disabled items and one that works.
    const bool anyExport = std::ranges::any_of(
        exportItems, [this](const ExportItem &item) { return m_host.offers(item.operation); });
    const std::pair<PopoverRowButton *, bool> availability[] = {
        {m_redact, m_host.offers(NotePopoverHost::Operation::redactSelection)},
        {m_removeRedaction, m_host.offers(NotePopoverHost::Operation::removeRedactionFromSelection)},
        {m_findInCode, m_host.offers(NotePopoverHost::Operation::showCodeBlockSearch)},
        {m_export, anyExport},
        {m_sendToPhone, m_host.offers(NotePopoverHost::Operation::sendNoteToPhone)},
        {m_share, m_host.offers(NotePopoverHost::Operation::shareNote)},
    };
    for (const auto &[row, available] : availability) {
        row->setEnabled(available);
        row->setAppearance(snapshot.darkAppearance, snapshot.accentTint, snapshot.accentForeground);
    }
}

// Each call builds a new menu from the ID, tint and offers of that moment; a refresh while it is
// open leaves its items as they are.
QMenu *NoteActionsBlock::showExportMenu()
{
    QMenu *menu = TintedMenus::createMenu(this);
    for (const ExportItem &item : exportItems) {
        if (item.separatorBefore)
            menu->addSeparator();
        const NoteOperation run = item.run;
        // The action holds the host, the ID and the member pointer by value and not `this`,
        // because closing the popover can destroy this block before the export runs. The host has
        // to outlive that callback.
        QWidgetAction *action = TintedMenus::makeTintedMenuItem(
            *menu, tr(item.title), QString::fromLatin1(item.symbol), m_menuTint,
            // Closed first: a folder dialog the export opens must not stand behind the popover.
            [host = &m_host, noteID = m_noteID, run] {
                host->closePopover(noteID, [host, noteID, run] { (host->*run)(noteID); });
            },
            m_scheduler);
        action->setEnabled(m_host.offers(item.operation));
    }
    // Widths can be evened out only once all items are in the menu, and the log is attached before
    // the menu pops up so that it catches the showing.
    TintedMenus::equalizeTintedMenuWidths(*menu);
    RowPlaceLog::logWhenShown(*menu);
    TintedMenus::popUpAtPointer(*menu);
    return menu;
}
