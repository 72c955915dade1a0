#pragma once

#include "model/appearance/JotBarAccentPalette.h"

#include <QtWidgets/QAbstractButton>

// One action of the reminder offer: a chip that moves the time, "Just add" or "Add reminder",
// drawn as the offer's focus has it, with an accent ring 2.6775 outside its edge while focused.
// The ring's room is a margin around the control. It never takes the keyboard: the bar's key
// map drives the offer.
class JotReminderConfirmControl final : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Kind { chip, justAdd, addReminder };
    static constexpr double ringOutset = 2.6775;
    static constexpr double ringWidth = 1.785;

    JotReminderConfirmControl(Kind kind, const QString &text, const JotBarAccentPalette &palette,
                              bool dark, QWidget *parent = nullptr);

    void setColors(const JotBarAccentPalette &palette, bool dark);
    void setFocused(bool focused);
    bool isFocused() const { return isChecked(); }
    // The control itself, inside the ring's margin.
    QRectF controlRect() const;
    QSize sizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;
    QSizeF controlSize() const;
    double cornerRadius(const QRectF &control) const;

    Kind m_kind;
    JotBarAccentPalette m_palette;
    bool m_dark;
};
