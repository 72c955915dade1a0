#pragma once

#include <QtWidgets/QWidget>

class LibraryCardSlotHost;
class LibraryReminderTooltipTracker;
class QAbstractButton;

// The note card's reminder caption: a bell and the caption on one line; a click opens the note's
// reminders. It reads the card through its host on every render().
//
// The widget is the caption's whole 20-point-high button, which reaches 4 points above and
// below its place in the card's column.
class LibraryReminderCaptionButton final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int buttonHeight = 20;
    static constexpr int placeReach = 4;

    explicit LibraryReminderCaptionButton(LibraryCardSlotHost &host, QWidget *parent = nullptr);
    ~LibraryReminderCaptionButton() override;

    // Shows what the card's inputs say now.
    void render();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void openReminders();

    LibraryCardSlotHost &m_host;
    QAbstractButton *m_button;
    LibraryReminderTooltipTracker *m_tooltip;
};
