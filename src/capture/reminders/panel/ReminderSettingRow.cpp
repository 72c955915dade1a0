/*
 * Lays out one labelled setting row and fills the repeat and sound menus. The row places whatever
 * control it is given, and the menu functions report a choice through a callback, so neither knows
 * about the draft.
 */
#include "capture/reminders/panel/ReminderSettingRow.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolMark.h"
#include "widgets/reminders/ReminderSettingControl.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

ReminderSettingRow::ReminderSettingRow(const QString &symbol, const QString &label,
                                       QWidget *control, const QColor &accent, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    QColor mark = accent;
    mark.setAlphaF(0.85f);
    auto *symbolMark = new SymbolMark(symbol, 15, mark, this);
    // A fixed column lets the labels of stacked rows start at the same x, however wide each symbol
    // is.
    symbolMark->setFixedWidth(24);
    row->addWidget(symbolMark);
    auto *text = new QLabel(label, this);
    QFont font = text->font();
    Fonts::setPoints(font, 15);
    text->setFont(font);
    row->addWidget(text);
    row->addSpacing(8);
    row->addStretch();
    row->addWidget(new ReminderSettingControl(control, this));
}

namespace ReminderPanelMenus {

// The callback is copied into each action because the actions outlive this call. The titles name
// their translation context explicitly, as a free function has no tr of its own.
void addRepeatChoices(QMenu &menu, std::function<void(ReminderRepeatChoices::Choice)> chosen)
{
    for (const ReminderRepeatChoices::Choice choice : ReminderRepeatChoices::menuOrder)
        menu.addAction(QCoreApplication::translate("ReminderFineTuneSection",
                                                   ReminderRepeatChoices::title(choice)),
                       &menu, [chosen, choice] { chosen(choice); });
}

void addSoundChoices(QMenu &menu, std::function<void(ReminderSound)> chosen)
{
    for (const ReminderSound sound : ReminderSounds::menuOrder())
        menu.addAction(ReminderSounds::displayName(sound), &menu,
                       [chosen, sound] { chosen(sound); });
}

} // namespace ReminderPanelMenus
