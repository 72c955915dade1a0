#pragma once

#include <QtWidgets/QWidget>

class PreferencesServices;
class PreferencesWindow;
class PrefsSwitch;
class QLabel;
class SoftwareUpdates;

// The About tab's line under "Check for Updates…". Where this build checks for updates: the
// symbol, "Check automatically", when the last answered check was ("Checked 5 minutes ago",
// "Never checked") and the switch of the automatic checks, the tab's accent on it. Where it
// does not: one line saying that updates come from wherever Mirvo was installed. The texts are
// made again whenever the row shows and whenever the updates change.
class AboutUpdateRow final : public QWidget
{
    Q_OBJECT

public:
    AboutUpdateRow(PreferencesServices &services, PreferencesWindow &window,
                   QWidget *parent = nullptr);

    // "Checked …" after an answered check, "Never checked" while a check can start, else empty.
    QString lastCheckText() const;
    // None where the build does not check.
    PrefsSwitch *automaticSwitch() const { return m_switch; }
    QString elsewhereText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    PreferencesServices &m_services;
    PreferencesWindow &m_window;
    SoftwareUpdates *m_updates = nullptr;
    QLabel *m_lastCheck = nullptr;
    QLabel *m_elsewhere = nullptr;
    PrefsSwitch *m_switch = nullptr;
};
