#pragma once

#include "widgets/WidgetAccessibility.h"

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

class MenuButtonPressStyle;
class Scheduler;

// One row of the popover's lower sections: a symbol and a title on a small card. A toggle row
// (the window toggles) is filled with the note's tint while on and reads "On" or "Off"; a full
// or compact row is a note action; a plain row has no card (Close Note). Pressed, it wears the
// menu buttons' press style. Used by WindowBehaviourSection, NoteActionsBlock and
// CloseAndHoldGroup.
class PopoverRowButton final : public QAbstractButton, public AccessibleButtonValue
{
    Q_OBJECT

public:
    enum class Kind { toggle, full, compact, plain };
    enum class Ink { primary, muted, destructive };

    PopoverRowButton(Kind kind, const QString &symbolName, const QString &title,
                     Scheduler &scheduler, QWidget *parent = nullptr);

    void setOn(bool on);
    bool isOn() const { return m_on; }
    void setInk(Ink ink);
    // The popover's appearance and the note's tint, for the card and a toggle that is on.
    void setAppearance(bool dark, const QColor &accentTint, const QColor &accentForeground);

    Kind kind() const { return m_kind; }
    QString symbolName() const { return m_symbolName; }
    QColor foreground() const;
    const MenuButtonPressStyle &pressStyle() const { return *m_press; }

    QString accessibleButtonValue() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double rowHeight() const;

    Kind m_kind;
    QString m_symbolName;
    MenuButtonPressStyle *m_press;
    bool m_on = false;
    Ink m_ink = Ink::primary;
    bool m_dark = false;
    QColor m_accentTint;
    QColor m_accentForeground;
};
