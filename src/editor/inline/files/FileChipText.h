#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class QTextDocument;
class QTextFormat;

// File chips in a note's document: a U+FFFC whose attachment is the marker file
// "mirvo-file-<UUID>.mirvomarker". Loaded from our own text it has the file-chip object type;
// rich text from elsewhere brings it as a plain attachment, which the load turns into a chip.
namespace FileChipText {

// The chip's attachment id; none for any other character format.
std::optional<QUuid> chipID(const QTextDocument &document, const QTextFormat &format);

struct Character
{
    qsizetype position = 0;
    QUuid id;
};
// Every chip character in text order.
QList<Character> characters(const QTextDocument &document);

// The plain marker attachments that a load brought: they take the chip's object type.
QList<qsizetype> plainMarkerPositions(const QTextDocument &document);

} // namespace FileChipText
