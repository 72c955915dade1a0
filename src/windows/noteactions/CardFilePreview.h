#pragma once

#include <QtCore/QString>
#include <functional>

// A card's file shown in the program's shared preview panel: shown, or closed when the panel
// shows that very file already. `closed` runs once the panel no longer shows the file (at once
// when it could not be shown).
namespace CardFilePreview {

void toggle(const QString &file, std::function<void()> closed);

} // namespace CardFilePreview
