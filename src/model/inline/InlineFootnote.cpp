#include "model/inline/InlineFootnote.h"

#include "model/values/ValueEquality.h"

using namespace Qt::StringLiterals;

bool InlineFootnote::operator==(const InlineFootnote &other) const
{
    const auto fields = [](const InlineFootnote &footnote) {
        return std::tie(footnote.id, footnote.text, footnote.addedAt, footnote.isUnplaced);
    };
    return sameFields(fields(*this), fields(other));
}

JsonResult<InlineFootnote> Json<InlineFootnote>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    auto id = reader->required<QUuid>("id");
    if (!id)
        return std::unexpected(id.error());
    auto text = reader->required<QString>("text");
    if (!text)
        return std::unexpected(text.error());
    auto addedAt = reader->required<Date>("addedAt");
    if (!addedAt)
        return std::unexpected(addedAt.error());
    auto isUnplaced = reader->optional<bool>("isUnplaced");
    if (!isUnplaced)
        return std::unexpected(isUnplaced.error());
    return InlineFootnote{*id, *text, *addedAt, *isUnplaced,
                          reader->membersExcept({"id"_L1, "text"_L1, "addedAt"_L1, "isUnplaced"_L1})};
}

QJsonValue Json<InlineFootnote>::write(const InlineFootnote &value)
{
    JsonObjectWriter writer;
    writer.write("id", value.id);
    writer.write("text", value.text);
    writer.write("addedAt", value.addedAt);
    writer.writeOptional("isUnplaced", value.isUnplaced);
    writer.mergeMissing(value.unknownMembers);
    return writer.take();
}
