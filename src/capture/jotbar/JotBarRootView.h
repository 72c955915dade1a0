#pragma once

#include "widgets/opacity/PaintedOutline.h"
#include "platform/time/FrameTicker.h"

#include <QtCore/QPointF>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class JotBarInput;
class JotBarViewModel;
class JotCustomReminderPicker;
class JotDestinationDropdownView;
class JotHintRow;
class JotIdentityDot;
class JotReminderConfirmView;
class JotReminderDropdownView;
class JotReminderPill;
class PlainSymbolButton;
class QAbstractButton;
class QLabel;
class QPushButton;
class Scheduler;

// Everything the jot bar panel shows, read from the view model at each change: the bar with
// its input, destination chip, alarm and add buttons, the key hints under it, or in their
// place the open dropdown, picker or reminder confirmation, or the confirmation of a jot just
// added. Clicks go to the callbacks; the keys are the panel controller's.
class JotBarRootView final : public QWidget, public PaintedOutline
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> submit;
        std::function<void()> toggleDestinations;
        std::function<void()> toggleReminders;
        std::function<void(bool submitNow)> setCustomReminder;
        // The reminder offer's two buttons.
        std::function<void()> addConfirmedReminder;
        std::function<void()> justAdd;
        // A press on the bar's background or its key hints drags the panel.
        std::function<void()> dragStarted;
        std::function<void(QPointF offset)> dragChanged;
        std::function<void()> dragEnded;
        // The confirmation's close button: ends it early.
        std::function<void()> closeConfirmation;
    };

    JotBarRootView(JotBarViewModel &model, Scheduler &scheduler, Actions actions,
                   QWidget *parent = nullptr);

    JotBarInput *input() const { return m_input; }
    QLabel *confirmationLabel() const { return m_confirmation; }
    JotDestinationDropdownView *destinationDropdown() const { return m_destinations; }
    JotReminderConfirmView *reminderConfirm() const { return m_confirm; }
    QPushButton *destinationChip() const { return m_chip; }
    QPushButton *reminderButton() const { return m_alarm; }
    QPushButton *addButton() const { return m_submit; }
    JotHintRow *hintRow() const { return m_hints; }
    JotIdentityDot *identityDot() const { return m_dot; }
    QAbstractButton *confirmationCloseButton() const;
    // The bar, or in its place the confirmation card at the width its text needs.
    QRectF barRect() const;
    // The text the confirmation row reads: "Added to Beta", with the reminder after it.
    QString confirmationText() const;
    // The same for a screen reader, on one line: "Added to Beta. Added with reminder · …".
    QString spokenConfirmation() const;

    void refresh();

    // The bar rises 8 px into place and fades in over 0.24 s, eased out, the key hints a
    // little after it; with reduce motion all shows at once. Finishing jumps to the end.
    static constexpr double entranceSeconds = 0.24;
    static constexpr double hintDelaySeconds = 0.1;
    void playEntrance();
    void finishEntrance();
    bool isEntering() const;

    // The bar or the confirmation card, where no compositor blends it; the shown surfaces
    // under it tell their own.
    QPainterPath paintedOutline() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool isDragSurface(QPointF at) const;
    void applyButtonTexts();
    void makePicker();
    void applyPalette();
    void place();
    void showConfirmation();
    void applyEntrance(double seconds);

    JotBarViewModel &m_model;
    Scheduler &m_scheduler;
    Actions m_actions;
    JotIdentityDot *m_dot;
    JotBarInput *m_input;
    QPushButton *m_chip;
    QPushButton *m_alarm;
    QPushButton *m_submit;
    JotHintRow *m_hints;
    QLabel *m_confirmation;
    PlainSymbolButton *m_close;
    double m_confirmationTextWidth = 0;
    JotReminderPill *m_pill = nullptr;
    JotDestinationDropdownView *m_destinations;
    JotReminderDropdownView *m_reminders;
    JotReminderConfirmView *m_confirm;
    JotCustomReminderPicker *m_picker = nullptr;
    std::optional<QPointF> m_dragFrom;
    FrameTicker m_entrance{this};
    double m_barRise = 0;
    double m_hintRise = 0;
};
