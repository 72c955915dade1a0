/*
 * Answers each asynchronous request with a fixed failure or an empty result, posted through the
 * scheduler so that callers get their completion after the call has returned, as they would from a
 * working service.
 */
#include "platform/shortcuts/LinuxShortcutsBridge.h"

#include "platform/time/Scheduler.h"

namespace {

const ShortcutsBridge::RunFailure unreachable{ShortcutsBridge::RunFailure::Kind::unreachable, {}};

} // namespace

void LinuxShortcutsBridge::listShortcuts(QObject *context,
                                         std::function<void(const ListResult &)> done)
{
    m_scheduler.post(context, [done = std::move(done)] { done(std::unexpected(unreachable)); });
}

void LinuxShortcutsBridge::runShortcut(const QString &, QObject *context,
                                       std::function<void(const RunResult &)> done)
{
    // The failure must be passed explicitly: an empty RunResult would mean that the run was handed
    // over.
    m_scheduler.post(context, [done = std::move(done)] { done(unreachable); });
}

void LinuxShortcutsBridge::lookUpShortcutName(
    const QString &, QObject *context, std::function<void(const std::optional<QString> &)> done)
{
    // Here, unlike in a RunResult, an empty optional means that nothing could be read.
    m_scheduler.post(context, [done = std::move(done)] { done(std::nullopt); });
}

void LinuxShortcutsBridge::fetchBinding(
    const QString &, QObject *context,
    std::function<void(const std::optional<ShortcutBinding> &)> done)
{
    m_scheduler.post(context, [done = std::move(done)] { done(std::nullopt); });
}
