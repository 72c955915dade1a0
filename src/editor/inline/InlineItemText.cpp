#include "editor/inline/InlineItemText.h"

#include "editor/formatting/TextFormats.h"
#include "model/values/Identifier.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>

namespace InlineItemText {

TextAttribute identityAttribute(AttachmentKind kind)
{
    switch (kind) {
    case AttachmentKind::Tally:
        return TextAttribute::TallyId;
    case AttachmentKind::CodeBlock:
        return TextAttribute::CodeBlockId;
    default:
        return TextAttribute::RatingId;
    }
}

std::optional<QUuid> itemID(const QTextFormat &format, AttachmentKind kind)
{
    if (format.objectType() != AttachmentKinds::objectType(kind))
        return std::nullopt;
    const std::optional<QString> text = TextFormats::text(format, identityAttribute(kind));
    return text ? Identifier::parse(*text) : std::nullopt;
}

QTextCharFormat itemFormat(QTextCharFormat base, AttachmentKind kind, const QUuid &id)
{
    base.setObjectType(AttachmentKinds::objectType(kind));
    TextFormats::set(base, identityAttribute(kind), Identifier::text(id));
    return base;
}

QList<Character> characters(const QTextDocument &document, AttachmentKind kind)
{
    QList<Character> found;
    const int objectType = AttachmentKinds::objectType(kind);
    if (!TextFormats::mayHoldCharFormat(document, [objectType](const QTextCharFormat &format) {
            return format.objectType() == objectType;
        }))
        return found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        qsizetype position = block.position();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const qsizetype start = position;
            position += fragment.length();
            const std::optional<QUuid> id = itemID(fragment.charFormat(), kind);
            if (!id)
                continue;
            const QString text = fragment.text();
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text.at(i) == QChar::ObjectReplacementCharacter)
                    found.append(Character{start + i, *id});
            }
        }
    }
    return found;
}

std::optional<qsizetype> positionOf(const QTextDocument &document, AttachmentKind kind,
                                    const QUuid &id)
{
    for (const Character &character : characters(document, kind)) {
        if (character.id == id)
            return character.position;
    }
    return std::nullopt;
}

} // namespace InlineItemText
