#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"

#include <QtCore/QString>
#include <optional>

class QFont;

// The font choice pasted text in a given font stands for: a preset when the family is one of
// the system's preset faces (or a hidden "."-family named like one), else the installed family.
namespace PastedFontChoice {

std::optional<NoteFontChoice> forFont(const QFont &font);
std::optional<NoteFontChoice> forFamily(const QString &family);

} // namespace PastedFontChoice
