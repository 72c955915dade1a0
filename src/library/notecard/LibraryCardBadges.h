#pragma once

#include <QtWidgets/QWidget>

class LibraryCardBadgeButton;
class LibraryCardBadgeSign;
class LibraryCardSlotHost;
class LibraryReminderTooltipTracker;
struct LibraryItem;

// The badge group of a note card's header: lock, favourite and reminders badges in that order,
// each only when it applies; the reminders badge opens the note's reminders and shows the reminder
// tooltip in the shared panel. It reads the card through its host on every render().
//
// Badges are 12 points wide, 5 apart, 20 high. The reminders button takes clicks 5 points past
// its place on either side, inside the group.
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

    QSize sizeHint() const override;

private:
    void openReminders();
    void layOutBadges();

    LibraryCardSlotHost &m_host;
    LibraryCardBadgeSign *m_lock;
    LibraryCardBadgeSign *m_favorite;
    LibraryCardBadgeButton *m_reminders;
    LibraryReminderTooltipTracker *m_reminderTooltip;
};
