#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <expected>
#include <functional>
#include <optional>

class QObject;

// One of the user's shortcuts in the desktop's automation service.
struct ShortcutDescriptor
{
    QString id;
    QString name;
    std::optional<QString> folder;
    bool operator==(const ShortcutDescriptor &) const = default;
};

// What a shortcut's binding reads back: its current name and folder.
struct ShortcutBinding
{
    QString name;
    std::optional<QString> folder;
    bool operator==(const ShortcutBinding &) const = default;
};

// The way to the desktop's shortcuts service: listing, running and naming the user's shortcuts,
// their icons and a link that opens one. Every completion runs later, on the main thread, and
// only while `context` lives. A desktop without such a service answers truthfully that it is
// unreachable (LinuxShortcutsBridge).
class ShortcutsBridge
{
public:
    enum class Permission { granted, notDetermined, denied, unavailable };
    struct RunFailure
    {
        enum class Kind { missing, permission, blocked, unreachable, other };
        Kind kind = Kind::other;
        QString message;
        bool operator==(const RunFailure &) const = default;
    };
    using ListResult = std::expected<QList<ShortcutDescriptor>, RunFailure>;
    // No failure: the run was handed over; the shortcut's own end is never reported.
    using RunResult = std::optional<RunFailure>;

    virtual ~ShortcutsBridge() = default;

    // Probed without asking the user.
    virtual Permission automationPermission() const = 0;
    virtual void listShortcuts(QObject *context, std::function<void(const ListResult &)> done) = 0;
    virtual void runShortcut(const QString &shortcutID, QObject *context,
                             std::function<void(const RunResult &)> done) = 0;
    // The name alone, none when it cannot be read.
    virtual void lookUpShortcutName(const QString &shortcutID, QObject *context,
                                    std::function<void(const std::optional<QString> &)> done) = 0;
    // Name and folder, none when they cannot be read; the binding cache's fetch.
    virtual void fetchBinding(const QString &shortcutID, QObject *context,
                              std::function<void(const std::optional<ShortcutBinding> &)> done) = 0;
    // A null image until `loadIcon` brought one.
    virtual QImage cachedIcon(const QString &shortcutID) const = 0;
    // `loaded` runs once the icon is cached; not for an identifier that failed before.
    virtual void loadIcon(const QString &shortcutID, QObject *context,
                          std::function<void()> loaded) = 0;
    // The link that opens the named shortcut in the service's own program; none for an empty
    // name or where there is no such program.
    virtual std::optional<QUrl> openShortcutURL(const QString &name) const = 0;
};
