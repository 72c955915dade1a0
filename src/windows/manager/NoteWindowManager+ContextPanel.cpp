#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "model/appearance/StickyColor.h"
#include "model/insert/InsertCommandAction.h"
#include "store/NoteStore.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/panels/NoteInsertMenu.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

// A choice closes the panel and then acts; one that only records what the close applies acts
// first.
enum class ChoiceOrder { CloseFirst, RecordFirst };

QPushButton *contextPanelButton(ContextMenuPanel &panel, const QString &text,
                                std::function<void()> action,
                                ChoiceOrder order = ChoiceOrder::CloseFirst)
{
    auto *button = new QPushButton(text, &panel);
    button->setFlat(true);
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QPushButton::clicked, &panel,
                     [&panel, order, action = std::move(action)] {
                         if (order == ChoiceOrder::RecordFirst)
                             action();
                         panel.close();
                         if (order == ChoiceOrder::CloseFirst)
                             action();
                     });
    panel.layout()->addWidget(button);
    return button;
}

// A choice in the menu closes the panel, as the buttons do.
void addMenuButton(ContextMenuPanel &panel, QMenu *menu, std::function<void()> closePopover)
{
    auto *button = new QPushButton(menu->title(), &panel);
    button->setFlat(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMenu(menu);
    QObject::connect(menu, &QMenu::triggered, &panel, std::move(closePopover));
    panel.layout()->addWidget(button);
}

void setContextPanelChecked(QPushButton *button, bool checked)
{
    button->setCheckable(true);
    button->setChecked(checked);
}

} // namespace

void NoteWindowManager::fillContextPanel(ContextMenuPanel &target, const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return;
    ContextMenuPanel *panel = &target;
    panel->setLayout(new QVBoxLayout);
    panel->layout()->setContentsMargins(6, 6, 6, 6);
    panel->layout()->setSpacing(0);

    auto *colors = new QHBoxLayout;
    for (const StickyColor color : StickyPalette::paperColors()) {
        auto *swatch = new QPushButton(panel);
        swatch->setAccessibleName(StickyPalette::displayName(color));
        swatch->setToolTip(StickyPalette::displayName(color));
        swatch->setFixedSize(20, 20);
        swatch->setStyleSheet(
            QStringLiteral("background-color: #%1;").arg(StickyPalette::topHex(color)));
        connect(swatch, &QPushButton::clicked, panel, [this, panel, noteID, color] {
            panel->close();
            setNoteColor(noteID, color);
        });
        colors->addWidget(swatch);
    }
    static_cast<QVBoxLayout *>(panel->layout())->addLayout(colors);

    contextPanelButton(*panel, tr("Reset Text Color"), [this, noteID] {
        resetNoteTextColor(noteID);
    });
    setContextPanelChecked(contextPanelButton(*panel, tr("Float on Top"), [this, noteID] {
        toggleWindowBehavior(NoteWindowBehavior::floatOnTop, noteID);
    }), record->isFloating);
    setContextPanelChecked(contextPanelButton(*panel, tr("Glue to Desktop"), [this, noteID] {
        recordPendingGlueToggle(noteID);
    }, ChoiceOrder::RecordFirst), record->isGluedToDesktop);
    setContextPanelChecked(contextPanelButton(*panel, tr("Show on All Desktops"), [this, noteID] {
        setNoteLevelFlags(noteID, [](NoteRecord &note) {
            note.showsOnAllSpaces = !note.showsOnAllSpaces;
        });
    }), record->showsOnAllSpaces);
    contextPanelButton(*panel, tr("Collapse"), [this, noteID] { toggleCollapse(noteID); });
    contextPanelButton(*panel, voiceRecordingCommandTitle(noteID), [this, noteID] {
        toggleVoiceRecording(noteID);
    });
    contextPanelButton(*panel, tr("Share"), [this, noteID] { shareNote(noteID); });
    contextPanelButton(*panel, tr("Send to Phone"), [this, noteID] { sendNoteToPhone(noteID); });
    // Until the popover's note actions exist, exporting and copying are offered here.
    addMenuButton(*panel, makeExportFormatMenu(noteID, panel),
                  [this, noteID] { closeContextPopover(noteID, false, false); });
    contextPanelButton(*panel, tr("Copy as Markdown"), [this, noteID] {
        copyNoteTextToPasteboard(*QGuiApplication::clipboard(), {},
                                 [this, noteID] { return markdownTextForCopy(noteID); });
    });
    contextPanelButton(*panel, tr("Copy as Text"), [this, noteID] {
        copyNoteTextToPasteboard(*QGuiApplication::clipboard(), {},
                                 [this, noteID] { return noteCopyText(noteID); });
    });
    // Until the popover's quick actions exist, locking is offered here.
    if (record->isLocked)
        contextPanelButton(*panel, tr("Remove Lock"), [this, noteID] { removeLockFromNote(noteID); });
    else if (offersNoteLocking())
        contextPanelButton(*panel, tr("Lock Note…"), [this, noteID] { confirmLockNote(noteID); });
    contextPanelButton(*panel, tr("Archive Note"), [this, noteID] { archiveNote(noteID); });
    contextPanelButton(*panel, tr("Delete Note…"), [this, noteID] {
        confirmDeleteNote(noteID, false);
    });
    contextPanelButton(*panel, tr("Close"), [this, noteID] { closeNote(noteID, true, true); });
    // Until the insert grid exists, the objects a note can insert from here.
    addMenuButton(*panel, NoteInsertMenu::make(*this, noteID, panel),
                        [this, noteID] { closeContextPopover(noteID, false, false); });
    contextPanelButton(*panel, tr("Insert Text Box"), [this, noteID] { insertTextBox(noteID); });
    contextPanelButton(*panel, tr("Insert Checklist"), [this, noteID] { insertChecklist(noteID); });
    contextPanelButton(*panel, tr("Insert Divider"), [this, noteID] { insertDivider(noteID); });
}

void NoteWindowManager::setNoteLevelFlags(const QUuid &noteID,
                                          const std::function<void(NoteRecord &)> &change)
{
    m_store.updateNote(noteID, false, change);
    applyWindowLevel(noteID);
}

void NoteWindowManager::recordPendingGlueToggle(const QUuid &noteID)
{
    // Applied by the popover's close.
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (record)
        pendingGlueState.insert(noteID, !pendingGlueState.value(noteID, record->isGluedToDesktop));
}
