/*
 * Builds the menu that picks a note's close button style. The picker and the default entry share
 * one callback, which writes through the preferences in the store; passing no style stands for
 * going back to the default.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/preferences/CloseButtonXStyle.h"
#include "store/NoteStore.h"
#include "store/NoteTitleOptions.h"
#include "widgets/pickers/CloseStylePickerView.h"
#include "windows/manager/ObservedNoteState.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

QMenu *NoteWindowManager::closeButtonStyleMenu(const QUuid &noteID, QWidget *parent)
{
    const AppPreferences &preferences = m_store.preferences();
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    const std::optional<CloseButtonXStyle> own =
        NoteTitleOptions::ownCloseButtonStyle(preferences, noteID);
    // The menu can outlive the manager, so the callback checks this pointer before touching the
    // store.
    const QPointer<NoteWindowManager> self = this;
    const auto choose = [self, noteID](std::optional<CloseButtonXStyle> style) {
        if (!self)
            return;
        // Preferences and record are read again at the time of the choice, so changes made while
        // the menu was open are not overwritten by an old copy.
        AppPreferences changed = self->m_store.preferences();
        const std::optional<NoteRecord> current = self->m_store.noteByID(noteID);
        if (NoteTitleOptions::setCloseButtonStyle(changed, noteID, current ? &*current : nullptr,
                                                  style))
            self->m_store.setPreferences(std::move(changed));
    };

    auto *menu = new QMenu(parent);
    // The menu deletes itself on closing, so a caller must not keep the pointer past that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto *pickerItem = new QWidgetAction(menu);
    pickerItem->setDefaultWidget(new CloseStylePickerView(
        own.value_or(
            NoteTitleOptions::defaultCloseButtonStyle(preferences, record ? &*record : nullptr)),
        [choose](CloseButtonXStyle style) { choose(style); }, menu));
    menu->addAction(pickerItem);
    // The entry appears only when the note has a style of its own to drop.
    if (own) {
        menu->addSeparator();
        QAction *useDefault = menu->addAction(tr("Use Default Style"));
        connect(useDefault, &QAction::triggered, menu, [choose] { choose(std::nullopt); });
    }
    return menu;
}
