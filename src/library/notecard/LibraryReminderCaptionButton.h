#pragma once

#include <QtWidgets/QWidget>

class LibraryCardSlotHost;

// The note card's reminder caption: a bell and the caption on one line; a click opens the note's
// reminders. It reads the card through its host on every render().
class LibraryReminderCaptionButton final : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryReminderCaptionButton(LibraryCardSlotHost &host, QWidget *parent = nullptr);
    ~LibraryReminderCaptionButton() override;

    // Shows what the card's inputs say now.
    void render();

private:
    LibraryCardSlotHost &m_host;
};
