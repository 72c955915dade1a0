#pragma once

#include "platform/shortcuts/ShortcutsBridge.h"

class Scheduler;

// This desktop has no shortcuts service: the permission is unavailable, listing and running
// fail as unreachable on the next turn, names and icons are never found and no link opens a
// shortcut. No stored identifier is ever run as a command.
class LinuxShortcutsBridge final : public ShortcutsBridge
{
public:
    explicit LinuxShortcutsBridge(Scheduler &scheduler) : m_scheduler(scheduler) {}

    Permission automationPermission() const override { return Permission::unavailable; }
    void listShortcuts(QObject *context, std::function<void(const ListResult &)> done) override;
    void runShortcut(const QString &shortcutID, QObject *context,
                     std::function<void(const RunResult &)> done) override;
    void lookUpShortcutName(const QString &shortcutID, QObject *context,
                            std::function<void(const std::optional<QString> &)> done) override;
    void fetchBinding(const QString &shortcutID, QObject *context,
                      std::function<void(const std::optional<ShortcutBinding> &)> done) override;
    QImage cachedIcon(const QString &) const override { return {}; }
    void loadIcon(const QString &, QObject *, std::function<void()>) override {}
    std::optional<QUrl> openShortcutURL(const QString &) const override { return std::nullopt; }

private:
    Scheduler &m_scheduler;
};
