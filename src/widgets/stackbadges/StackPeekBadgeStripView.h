#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

class StackPeekBadgeButton;
class StackPeekBadgeStripOwner;
struct NoteRecord;

// The row of round badges a stacked note shows while its title is hidden: pinned, reminders
// (or all of them silenced) and locked, in that order, each a button that undoes or manages its
// state through the owner. It keeps copies of the note's values and is rebuilt, not updated,
// when the note changes; only the lock badge's label follows the note's lock state as it is.
class StackPeekBadgeStripView final : public QWidget
{
public:
    // Neighbouring hit areas overlap by 4 points.
    static constexpr int spacing = -4;

    struct Values
    {
        QUuid noteID;
        bool isPinned = false;
        bool hasReminders = false;
        // At least one reminder, none of them enabled.
        bool remindersAllSilenced = false;
        bool isLocked = false;
        QString textHex;
        double textOpacity = 1;
    };

    // The glyph colour is the note's text colour in the application's current appearance.
    static Values valuesFromRecord(const NoteRecord &record);
    // A null owner leaves every badge without effect.
    static StackPeekBadgeStripView *fromRecord(const NoteRecord &record,
                                               StackPeekBadgeStripOwner *owner, QWidget *parent);

    StackPeekBadgeStripView(Values values, StackPeekBadgeStripOwner *owner, QWidget *parent);

    const Values &values() const { return m_values; }
    StackPeekBadgeButton *pinBadge() const { return m_pin; }
    StackPeekBadgeButton *remindersBadge() const { return m_reminders; }
    StackPeekBadgeButton *lockBadge() const { return m_lock; }
    // "Lock note" while the note is open, else "Unlock note".
    QString lockLabel() const;

    void unpin();
    void openReminders();
    void toggleLock();

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;

private:
    StackPeekBadgeButton *addBadge(const QString &symbol, double glyphSize, bool dimmed,
                                   const QString &label, void (StackPeekBadgeStripView::*action)());

    Values m_values;
    StackPeekBadgeStripOwner *m_owner;
    StackPeekBadgeButton *m_pin = nullptr;
    StackPeekBadgeButton *m_reminders = nullptr;
    StackPeekBadgeButton *m_lock = nullptr;
    int m_badgeCount = 0;
};
