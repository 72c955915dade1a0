#pragma once

#include "platform/desktop/DesktopNotifications.h"

#include <QtCore/QList>
#include <optional>

struct TakenGlobalShortcut;

// The one notification at launch that names the global shortcuts whose keys another program
// holds, so that the user learns why they do nothing; none when every key was had.
namespace TakenShortcutsNotice {

inline constexpr auto key = "mirvo.shortcuts-taken";

std::optional<DesktopNotification> make(const QList<TakenGlobalShortcut> &taken);

} // namespace TakenShortcutsNotice
