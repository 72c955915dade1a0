#include "model/preferences/PreferenceEnums.h"

namespace InsertButtonDrag {

QByteArray encode(InsertButtonID button)
{
    return serializeJson(Json<InsertButtonID>::write(button));
}

std::optional<InsertButtonID> decode(const QByteArray &bytes)
{
    // The document reader takes only arrays and objects, so the string is read as the one
    // element of an array.
    const auto wrapped = parseJsonDocument(QByteArrayLiteral("[") + bytes + QByteArrayLiteral("]"));
    if (!wrapped || wrapped->toArray().size() != 1)
        return std::nullopt;
    const auto button = Json<InsertButtonID>::read(wrapped->toArray().at(0));
    return button ? std::optional(*button) : std::nullopt;
}

} // namespace InsertButtonDrag
