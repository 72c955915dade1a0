/*
 * Toggles a note's collapsed state and announces the result, and builds the menu that picks its
 * close-button style. The menu shows the choice as it stood when built, while each pick works on
 * the preferences as they are at that moment.
 */
#include "windows/NoteWindowManager.h"

#include "model/preferences/CloseButtonXStyle.h"
#include "store/NoteStore.h"
#include "model/values/Identifier.h"
#include "store/NoteTitleOptions.h"
#include "widgets/CloseButtonStylePicker.h"
#include "windows/NoteWindow.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

void NoteWindowManager::toggleCollapse(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    // A missing window or a refused toggle stays silent. The set is read after the toggle, so the
    // announcement names the new state.
    if (!noteWindow || !noteWindow->toggleCollapsed(false))
        return;
    announce(collapsedNoteIDs.contains(noteID) ? tr("Note collapsed") : tr("Note expanded"));
}

QMenu *NoteWindowManager::closeButtonStyleMenu(const QUuid &noteID, QWidget *parent)
{
    const AppPreferences &preferences = m_store.preferences();
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    const NoteRecord *note = record ? &*record : nullptr;
    const auto own = preferences.closeButtonXStyleByNote.constFind(Identifier::text(noteID));
    const bool hasOwnStyle = own != preferences.closeButtonXStyleByNote.cend();

    auto *menu = new QMenu(parent);
    // The caller only pops the menu up; closing it frees it together with the picker and the
    // actions, which are its children.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto *picker = new CloseButtonStylePicker(menu);
    picker->setSelection(hasOwnStyle ? *own
                                     : NoteTitleOptions::defaultCloseButtonStyle(preferences, note));
    auto *pickerItem = new QWidgetAction(menu);
    pickerItem->setDefaultWidget(picker);
    menu->addAction(pickerItem);
    // The connections below live as long as the menu, which the manager does not own, so the
    // manager is held through a guarded pointer.
    const QPointer<NoteWindowManager> self = this;
    const auto choose = [self, noteID](std::optional<CloseButtonXStyle> style) {
        if (!self)
            return;
        // Read again because the note or the preferences may have changed while the menu was open.
        // The store is written only when setCloseButtonStyle returns true.
        AppPreferences changed = self->m_store.preferences();
        const std::optional<NoteRecord> current = self->m_store.noteByID(noteID);
        if (NoteTitleOptions::setCloseButtonStyle(changed, noteID, current ? &*current : nullptr,
                                                  style))
            self->m_store.setPreferences(std::move(changed));
    };
    connect(picker, &CloseButtonStylePicker::styleChosen, menu,
            [choose](CloseButtonXStyle style) { choose(style); });
    if (hasOwnStyle) {
        menu->addSeparator();
        QAction *useDefault = menu->addAction(tr("Use Default Style"));
        connect(useDefault, &QAction::triggered, menu, [choose] { choose(std::nullopt); });
    }
    return menu;
}
