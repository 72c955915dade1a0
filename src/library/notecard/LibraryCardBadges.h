#pragma once

#include <QtWidgets/QWidget>

class LibraryCardSlotHost;
struct LibraryItem;

// The badge group of a note card's header: lock, favourite and reminders badges in that order,
// each only when it applies; the reminders badge opens the note's reminders and shows the reminder
// tooltip in the shared panel. It reads the card through its host on every render().
class LibraryCardBadges final : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryCardBadges(LibraryCardSlotHost &host, QWidget *parent = nullptr);
    ~LibraryCardBadges() override;

    // The note is locked, a favourite or has reminders.
    static bool appliesTo(const LibraryItem &item);
    // Shows what the card's inputs say now.
    void render();

private:
    LibraryCardSlotHost &m_host;
};
