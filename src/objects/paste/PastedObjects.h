#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class FloatingObjectHost;

// Floating objects made from pasted text. Each is placed at a free spot of the visible text
// area and enters through its kind's apply operation as one named undo step.
namespace PastedObjects {

// A contact card (300 x 64) for the phone number or e-mail address the text is, as "Insert
// Contact"; none when the text is not one contact.
std::optional<QUuid> insertContactCard(FloatingObjectHost &host, QStringView pasted, Date now);

} // namespace PastedObjects
