#include "model/inline/InlineFootnote.h"

#include "model/values/JsonFields.h"
#include "model/values/ValueEquality.h"

bool InlineFootnote::operator==(const InlineFootnote &other) const
{
    const auto fields = [](const InlineFootnote &footnote) {
        return std::tie(footnote.id, footnote.text, footnote.addedAt, footnote.isUnplaced);
    };
    return sameFields(fields(*this), fields(other));
}

namespace {

constexpr auto footnoteFields =
    std::tuple{JsonFields::required("id", &InlineFootnote::id),
               JsonFields::required("text", &InlineFootnote::text),
               JsonFields::required("addedAt", &InlineFootnote::addedAt),
               JsonFields::optional("isUnplaced", &InlineFootnote::isUnplaced)};

} // namespace

JsonResult<InlineFootnote> Json<InlineFootnote>::read(const QJsonValue &value)
{
    return JsonFields::read<InlineFootnote>(value, footnoteFields, &InlineFootnote::unknownMembers);
}

QJsonValue Json<InlineFootnote>::write(const InlineFootnote &footnote)
{
    return JsonFields::write(footnote, footnoteFields, &InlineFootnote::unknownMembers);
}
