#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QString>
#include <memory>

class CardNode;
struct MiniColorInputs;

// The narrow band a counter-like mini opens with, carrying its title. Display only.
namespace MiniTitleStrip {

std::unique_ptr<CardNode> miniTitleStrip(const QString &title, const MiniColorInputs &colors);
// The band's colour; a table's total row takes it too.
Rgb miniBandFill(const MiniColorInputs &colors);
Rgb miniTitleHairline(const MiniColorInputs &colors);

constexpr double hairlineHeight = 0.75;

} // namespace MiniTitleStrip
