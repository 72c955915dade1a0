#pragma once

#include "model/appearance/AppearanceEnums.h"

#include <QtCore/Qt>
#include <optional>

class QBrush;
class QColor;
class QString;

// What a note's title band and the Note Design sample's both draw with.
namespace TitleBandLook {

Qt::Alignment alignment(TitleAlignment alignment);
// The colour with its alpha scaled by `factor`.
QColor faded(const QColor &colour, double factor);
// The divider under the title: its own colour fading out at both ends, or without one a faint
// line in the title's colour.
QBrush dividerBrush(const std::optional<QString> &hex, const QColor &title);

} // namespace TitleBandLook
