#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

struct TextRange;

// The lines of a note text as the line passes walk them, and the separators of a line form.
namespace SmartCalc {

struct LineRange
{
    qsizetype start = 0;
    qsizetype length = 0; // without the terminator
};

// The lines of text[0, limit), terminators excluded; a line cut by the limit ends there.
QList<LineRange> lineRanges(const QString &text, qsizetype limit);
// The line holding position, without its terminator.
TextRange lineAround(const QString &text, qsizetype position);
bool isLineBreak(QChar c);
// Without spaces and tabs at either end; line breaks stay.
QString trimmedHorizontally(QStringView text);
// The index of the first "=" or "＝" (and, with colons, ":" or "："); -1 when none.
qsizetype firstSeparator(QStringView text, bool withColons);
bool isEqualsSign(QChar c);
bool isColonSign(QChar c);

} // namespace SmartCalc
