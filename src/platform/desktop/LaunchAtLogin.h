#pragma once

#include <QtCore/QString>
#include <expected>

// Starting the program when the user logs in, through an XDG autostart entry
// ("$XDG_CONFIG_HOME/autostart/mirvo.desktop"). The entry is the only state: present means on.
class LaunchAtLogin
{
public:
    enum class Status { NotRegistered, Enabled };

    static constexpr auto entryFileName = "mirvo.desktop";

    LaunchAtLogin(QString autostartFolder, QString executablePath);
    // The user's autostart folder and this process's executable.
    static LaunchAtLogin forCurrentUser();

    Status status() const;
    // Brings the entry into the wanted state; a failure is logged and the next call tries again.
    void setEnabled(bool enabled);

    std::expected<void, QString> registerEntry();
    std::expected<void, QString> unregisterEntry();

    // One Exec argument as the Desktop Entry rules quote it: in double quotes with `"`, "`",
    // "$" and "\" escaped, "%" doubled, and the string escapes applied on top.
    static QString quotedExecArgument(QStringView argument);
    QString entryText() const;
    QString entryPath() const;

private:
    QString m_autostartFolder;
    QString m_executablePath;
};
