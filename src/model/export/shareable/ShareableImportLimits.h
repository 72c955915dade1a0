#pragma once

#include <QtCore/qglobal.h>

// What an imported shared note may bring into the store.
namespace ShareableImportLimits {

inline constexpr qsizetype maxCountdownsPerNote = 20;
inline constexpr double minWindowWidth = 200;
inline constexpr double minWindowHeight = 150;
inline constexpr double cascadeStep = 18;
inline constexpr int cascadeLength = 8;
inline constexpr double minOpacity = 0.1;
inline constexpr double maxOpacity = 1.0;
inline constexpr double minFontSize = 8;
inline constexpr double maxFontSize = 50;

} // namespace ShareableImportLimits
