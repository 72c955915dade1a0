/*
 * Puts a single RemindersPanelView into the given window without margins and gives it the keyboard
 * focus.
 */
#include "capture/reminders/panel/RemindersPanelContent.h"

#include "capture/reminders/panel/RemindersPanelView.h"

#include <QtWidgets/QVBoxLayout>

void fillRemindersPanel(QWidget &panel, ReminderPanelServices &services,
                        const ReminderPanelRequest &request)
{
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The panel's height follows the reported content height, not the layout.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // The panel is the view's parent and so deletes it; the services are passed on by reference.
    auto *view = new RemindersPanelView(services, request, &panel);
    layout->addWidget(view);
    view->setFocus(Qt::OtherFocusReason);
}
