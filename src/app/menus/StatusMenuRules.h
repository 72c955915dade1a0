#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QString>

struct StatusMenuNote;

// The small rules by which the status menu lists notes and colours their symbols.
namespace StatusMenuRules {

inline constexpr int maximumTitleLength = 44;
inline constexpr int maximumNotesInSection = 8;
inline constexpr int maximumNotesInFolder = 12;
inline constexpr auto defaultFolderColorHex = "47A8A4";

// Fewer than 45 user-perceived characters stay as they are; longer text keeps its first 44,
// trimmed of spaces and tabs, then "…".
QString cutTitle(const QString &title);

// Newest view first; equal dates by the identifier's upper-case text.
bool recentlyViewedFirst(const StatusMenuNote &a, const StatusMenuNote &b);

// A symbol colour kept readable on a light or dark menu: in the dark it is brightened and, while
// still too dim, desaturated; in the light it is darkened and saturated. Text that is not six hex
// digits starts from grey.
Rgb legibleSymbolColor(QStringView hex, bool darkAppearance);

} // namespace StatusMenuRules
