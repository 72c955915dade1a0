#include "model/previews/minis/ContactMiniTexts.h"

#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QCoreApplication>

namespace ContactMiniTexts {

QString displayName(const StructuredCardPreview &preview)
{
    return preview.contactName.value_or(QCoreApplication::translate("FanCard", "Contact"));
}

std::optional<QString> valueLine(const StructuredCardPreview &preview)
{
    if (!preview.contactValue || preview.contactValue->isEmpty())
        return std::nullopt;
    return preview.contactValue;
}

QList<ContactMiniAction> actions(const StructuredCardPreview &preview)
{
    using Action = FloatingContactCardAction;
    using Control = FanObjectControl::Kind;
    QList<ContactMiniAction> offered;
    if (preview.contactHasPhone) {
        offered.append(
            {Action::call, Control::contactCall, QCoreApplication::translate("FanCard", "Call")});
        offered.append(
            {Action::text, Control::contactText, QCoreApplication::translate("FanCard", "Text")});
    }
    if (preview.contactHasEmail) {
        offered.append({Action::email, Control::contactEmail,
                        QCoreApplication::translate("FanCard", "Email")});
    }
    if (preview.contactHasAddress) {
        offered.append(
            {Action::map, Control::contactMap, QCoreApplication::translate("FanCard", "Map")});
    }
    return offered;
}

} // namespace ContactMiniTexts
