#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class PrefsSwitch;
class QLabel;

// A switch row of the Note Design tab: the label takes the room left of a small tinted switch
// at the trailing end. Disabled, the label turns tertiary and the switch shows off and ignores
// clicks, whatever the setting holds. A click asks for the other value (toggledByUser); the
// owner stores it and sets what is stored.
class NoteDesignToggleRow final : public QWidget
{
    Q_OBJECT

public:
    explicit NoteDesignToggleRow(const QString &label, QWidget *parent = nullptr);

    void setState(bool on, bool disabled);
    void setTint(const QColor &tint);
    PrefsSwitch &toggle() const { return *m_switch; }
    QLabel &label() const { return *m_label; }

Q_SIGNALS:
    void toggledByUser(bool on);

private:
    QLabel *m_label;
    PrefsSwitch *m_switch;
};
