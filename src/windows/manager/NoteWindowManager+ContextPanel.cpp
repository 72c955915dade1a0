#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "model/appearance/StickyColor.h"
#include "store/NoteStore.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/panels/NoteInsertMenu.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

QPushButton *contextPanelButton(ContextMenuPanel &panel, const QString &text,
                                std::function<void()> action)
{
    auto *button = new QPushButton(text, &panel);
    button->setFlat(true);
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QPushButton::clicked, &panel, [&panel, action = std::move(action)] {
        panel.close();
        action();
    });
    panel.layout()->addWidget(button);
    return button;
}

// A choice in the menu closes the panel, as the buttons do.
void addInsertMenuButton(ContextMenuPanel &panel, QMenu *menu)
{
    auto *button = new QPushButton(menu->title(), &panel);
    button->setFlat(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMenu(menu);
    QObject::connect(menu, &QMenu::triggered, &panel, [&panel] { panel.close(); });
    panel.layout()->addWidget(button);
}

void setContextPanelChecked(QPushButton *button, bool checked)
{
    button->setCheckable(true);
    button->setChecked(checked);
}

} // namespace

void NoteWindowManager::showContextPanel(const QUuid &noteID, const QPoint &globalPosition)
{
    NoteWindow *noteWindow = window(noteID);
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!noteWindow || !record)
        return;
    // The replaced panel reports its close now, before the new one's open.
    if (ContextMenuPanel *open = contextPopovers.value(noteID))
        open->close();

    auto *panel = new ContextMenuPanel(noteWindow);
    contextPopovers.insert(noteID, panel);
    // By the time its close is heard the panel no longer counts as the note's open popover,
    // so whatever the close lets go (the title rail's hold) goes at once.
    connect(panel, &ContextMenuPanel::closed, this, [this, panel, noteID] {
        if (contextPopovers.value(noteID) == panel)
            contextPopovers.remove(noteID);
        Q_EMIT m_chromeEvents->contextPopoverDidClose(noteID);
    });
    const QPointer<NoteWindow> owner(noteWindow);
    panel->undoManagerProvider = [owner]() -> NoteUndo * {
        auto *text = owner ? qobject_cast<MirvoTextView *>(owner->textView()) : nullptr;
        return text ? text->mirvoUndoManager() : nullptr;
    };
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
        setNoteLevelFlags(noteID, [](NoteRecord &note) {
            note.isFloating = !note.isFloating;
            if (note.isFloating)
                note.isGluedToDesktop = false;
        });
    }), record->isFloating);
    setContextPanelChecked(contextPanelButton(*panel, tr("Glue to Desktop"), [this, noteID] {
        setNoteLevelFlags(noteID, [](NoteRecord &note) {
            note.isGluedToDesktop = !note.isGluedToDesktop;
            if (note.isGluedToDesktop)
                note.isFloating = false;
        });
    }), record->isGluedToDesktop);
    setContextPanelChecked(contextPanelButton(*panel, tr("Show on All Desktops"), [this, noteID] {
        setNoteLevelFlags(noteID, [](NoteRecord &note) {
            note.showsOnAllSpaces = !note.showsOnAllSpaces;
        });
    }), record->showsOnAllSpaces);
    contextPanelButton(*panel, tr("Collapse"), [this, noteID] { toggleCollapse(noteID); });
    contextPanelButton(*panel, tr("Delete Note…"), [this, noteID] {
        confirmDeleteNote(noteID, false);
    });
    contextPanelButton(*panel, tr("Close"), [this, noteID] { closeNote(noteID, true, true); });
    // Until the insert grid exists, the objects a note can insert from here.
    addInsertMenuButton(*panel, NoteInsertMenu::make(*this, noteID, panel));
    contextPanelButton(*panel, tr("Insert Text Box"), [this, noteID] { insertTextBox(noteID); });
    contextPanelButton(*panel, tr("Insert Checklist"), [this, noteID] { insertChecklist(noteID); });
    contextPanelButton(*panel, tr("Insert Divider"), [this, noteID] { insertDivider(noteID); });

    placePopoverWithNote(*panel, noteID);
    panel->showAt(globalPosition);
    Q_EMIT m_chromeEvents->contextPopoverDidOpen(noteID);
}

void NoteWindowManager::setNoteLevelFlags(const QUuid &noteID,
                                          const std::function<void(NoteRecord &)> &change)
{
    m_store.updateNote(noteID, false, change);
    applyWindowLevel(noteID);
}
