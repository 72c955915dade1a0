#pragma once

class QWidget;
class ReminderPanelServices;
struct ReminderPanelRequest;

// Fills a reminders panel's window with the note's reminder editor.
void fillRemindersPanel(QWidget &panel, ReminderPanelServices &services,
                        const ReminderPanelRequest &request);
