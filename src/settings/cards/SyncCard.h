#pragma once

#include <QtWidgets/QWidget>

class CloudSyncEnabling;
class GeneralRow;
class PreferencesServices;
class PrefsSwitch;
class QLabel;
class QLineEdit;
class QPushButton;

// The General tab's sync card: the account (server address, user name, password) above the
// one switch, with a line under the switch saying what sync is doing. Turning the switch on
// asks the engine to enable sync, which sets the stored switch itself when it succeeds; until
// its answer the switch shows on, and the answer is reported once the screen is clear. Turning
// it off clears the stored switch and stops the engine at once. The password is handed to the
// engine for the keyring and never shown again; the line refreshes every 30 seconds so the
// time of the last sync stays current.
class SyncCard final : public QWidget
{
    Q_OBJECT

public:
    SyncCard(PreferencesServices &services, CloudSyncEnabling &engine, QWidget *parent = nullptr);

    void setTint(const QColor &tint);

    PrefsSwitch *syncSwitch() const { return m_switch; }
    QString statusLine() const;
    QLineEdit *serverField() const { return m_server; }
    QLineEdit *userField() const { return m_user; }
    QLineEdit *passwordField() const { return m_password; }
    QPushButton *saveAccountButton() const { return m_save; }
    QString accountMessage() const;

    static constexpr int statusRefreshSeconds = 30;

private:
    void switchToggled(bool on);
    void saveAccount();
    void loadAccountFields();
    void refresh();
    void scheduleRefresh();

    PreferencesServices &m_services;
    CloudSyncEnabling &m_engine;
    bool m_isPreparingEnable = false;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_save = nullptr;
    QLabel *m_accountMessage = nullptr;
    PrefsSwitch *m_switch = nullptr;
    GeneralRow *m_row = nullptr;
};
