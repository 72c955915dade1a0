/*
 * Compares footnotes and converts them to and from JSON through one table that reading and writing
 * share, so a key changed there changes in both directions. Equality has its own list of fields,
 * so a new member needs an entry in both.
 */
#include "model/inline/InlineFootnote.h"

#include "model/values/JsonFields.h"
#include "model/values/ValueEquality.h"

constexpr auto footnoteFields =
    std::tuple{JsonFields::required("id", &InlineFootnote::id),
               JsonFields::required("text", &InlineFootnote::text),
               JsonFields::required("addedAt", &InlineFootnote::addedAt),
               JsonFields::optional("isUnplaced", &InlineFootnote::isUnplaced)};

bool InlineFootnote::operator==(const InlineFootnote &other) const
{
    // Returns references into the footnote, which must outlive the tuple.
    const auto fields = [](const InlineFootnote &footnote) {
        return std::tie(footnote.id, footnote.text, footnote.addedAt, footnote.isUnplaced);
    };
    return sameFields(fields(*this), fields(other));
}

JsonResult<InlineFootnote> Json<InlineFootnote>::read(const QJsonValue &value)
{
    return JsonFields::read<InlineFootnote>(value, footnoteFields, &InlineFootnote::unknownMembers);
}

QJsonValue Json<InlineFootnote>::write(const InlineFootnote &value)
{
    return JsonFields::write(value, footnoteFields, &InlineFootnote::unknownMembers);
}
