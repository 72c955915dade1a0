#pragma once

#include "model/richtext/TextAttachment.h"
#include "model/richtext/TextAttribute.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <QtGui/QTextCharFormat>
#include <optional>

struct TextRange;

class QTextDocument;

// Ratings, tallies, footnote markers and code-block cards in a note's document: a U+FFFC whose format carries the kind's object
// type and the item's id in the kind's identity attribute. The record is never in the text.
namespace InlineItemText {

TextAttribute identityAttribute(AttachmentKind kind);
// The id of an item character's format; nothing for any other format.
std::optional<QUuid> itemID(const QTextFormat &format, AttachmentKind kind);
// An item character's format: `base` (the typing attributes, without another object's type or
// identity) with the kind's object type and the id.
QTextCharFormat itemFormat(QTextCharFormat base, AttachmentKind kind, const QUuid &id);

struct Character
{
    qsizetype position = 0;
    QUuid id;
};
// Every item character of the kind, in text order; a text that never held one is not read.
QList<Character> characters(const QTextDocument &document, AttachmentKind kind);
// The first character of the item.
std::optional<qsizetype> positionOf(const QTextDocument &document, AttachmentKind kind,
                                    const QUuid &id);

// An item put over the selection goes after a space when it follows other text.
bool needsLeadingSpace(const QTextDocument &document, const TextRange &selection);
// Replaces the selection by the item's character, after a space when `spaced`, in one edit
// block; returns the position just after the character.
qsizetype insertCharacter(QTextDocument &document, const TextRange &selection, bool spaced,
                          const QTextCharFormat &base, AttachmentKind kind, const QUuid &id);

// Object characters with nothing real behind them, in text order: no attachment at all, or a
// plain one without a file. A load that lost an item's marker leaves one of these in its place.
QList<qsizetype> emptyObjectCharacters(const QTextDocument &document);

} // namespace InlineItemText
