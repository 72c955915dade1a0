#pragma once

#include "model/objects/cards/ContactActions.h"
#include "model/previews/fan/FanObjectControl.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

struct StructuredCardPreview;

// One action button of a contact mini: what it stands for, reports and is called.
struct ContactMiniAction
{
    FloatingContactCardAction action = FloatingContactCardAction::call;
    FanObjectControl::Kind control = FanObjectControl::Kind::contactCall;
    QString label;

    bool operator==(const ContactMiniAction &) const = default;
};

// The texts and actions of a contact mini. Pure.
namespace ContactMiniTexts {

// The contact's name, or "Contact" without one; an empty name stays empty.
QString displayName(const StructuredCardPreview &preview);
// The line under the name; none when it is absent or empty.
std::optional<QString> valueLine(const StructuredCardPreview &preview);
// Call and text for a phone number, e-mail for an address, map for a postal address, in that
// order.
QList<ContactMiniAction> actions(const StructuredCardPreview &preview);

} // namespace ContactMiniTexts
