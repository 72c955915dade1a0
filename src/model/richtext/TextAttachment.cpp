/*
 * Turns attachment kinds into names and QTextFormat object types and back. The numeric value of
 * AttachmentKind is both the index into kindNames and the offset from firstObjectType, so the enum
 * and the names must keep the same order.
 */
#include "model/richtext/TextAttachment.h"

#include <QtGui/QTextFormat>
#include <array>

namespace {

constexpr std::array<const char *, 8> kindNames{"base",     "file",      "image",  "checklist",
                                                "footnote", "codeBlock", "rating", "tally"};
// Object types of the registry start here; the editor's other objects use lower numbers.
constexpr int firstObjectType = QTextFormat::UserObject + 0x100;

} // namespace

namespace AttachmentKinds {

QLatin1StringView name(AttachmentKind kind)
{
    return QLatin1StringView(kindNames[static_cast<std::size_t>(kind)]);
}

AttachmentKind fromName(QStringView text)
{
    // Only the exact spelling matches: "codeBlock" gives CodeBlock, "codeblock" falls through to
    // Base.
    for (std::size_t i = 0; i < kindNames.size(); ++i) {
        if (text == QLatin1StringView(kindNames[i]))
            return static_cast<AttachmentKind>(i);
    }
    return AttachmentKind::Base;
}

int objectType(AttachmentKind kind)
{
    return firstObjectType + static_cast<int>(kind);
}

std::optional<AttachmentKind> fromObjectType(int type)
{
    // Rating gives 6 here; 8 is the first index past the table.
    const int index = type - firstObjectType;
    if (index < 0 || index >= int(kindNames.size()))
        return std::nullopt;
    return static_cast<AttachmentKind>(index);
}

} // namespace AttachmentKinds
