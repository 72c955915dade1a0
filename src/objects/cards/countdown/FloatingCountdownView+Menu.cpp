/*
 * Builds a fresh menu from the record: titles and check marks are read once while building, and
 * the handlers run later, through commitChange or the card's own editors.
 */
#include "objects/cards/countdown/FloatingCountdownView.h"

#include "objects/cards/SoundPlayer.h"
#include "objects/color/ObjectColorController.h"

#include <QtWidgets/QMenu>

std::unique_ptr<QMenu> FloatingCountdownView::buildSettingsMenu()
{
    auto menu = std::make_unique<QMenu>();
    // False asks for the date with its time, not the date alone.
    afterMenu(menu->addAction(tr("Target · %1…").arg(targetDateText(record().targetDate, false))),
              [this] { editTarget(); });

    QMenu *sounds = menu->addMenu(
        tr("Finish Sound · %1").arg(ReminderSounds::displayName(record().finishSound)));
    for (const ReminderSound sound : ReminderSounds::menuOrder()) {
        QAction *item = sounds->addAction(ReminderSounds::displayName(sound));
        item->setCheckable(true);
        item->setChecked(sound == record().finishSound);
        // The raw value identifies the sound without relying on its translated title.
        item->setData(Enums::rawValue(sound));
        afterMenu(item, [this, sound] {
            // The choice is heard once, even when it is the one already set.
            SoundPlayer::shared().play(sound);
            commitChange(QStringLiteral("Change Finish Sound"),
                         [sound](FloatingCountdown &countdown) { countdown.finishSound = sound; });
        });
    }

    QAction *seconds = menu->addAction(tr("Show Seconds"));
    seconds->setCheckable(true);
    seconds->setChecked(record().showsSeconds);
    afterMenu(seconds, [this] {
        // Flips the value held by the record passed in, so the result does not depend on the check
        // mark drawn earlier.
        commitChange(QStringLiteral("Toggle Seconds"), [](FloatingCountdown &countdown) {
            countdown.showsSeconds = !countdown.showsSeconds;
        });
    });
    menu->addSeparator();
    afterMenu(menu->addAction(tr("Rename")), [this] { beginTitleEditing(); });
    // QMenu::addMenu does not take ownership of a menu passed in, so colorMenu is given this one
    // to tie the two together.
    menu->addMenu(colorController().colorMenu(menu.get()));
    menu->addSeparator();
    afterMenu(menu->addAction(tr("Delete Countdown")), [this] { removeCard(); });
    return menu;
}
