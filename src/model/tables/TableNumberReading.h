#pragma once

#include <QtCore/QStringView>
#include <optional>

// A cell's stored text read as a number with the current table environment's separators
// (the one number reading, `tableNumberValue`).
std::optional<double> readTableNumber(QStringView text);
