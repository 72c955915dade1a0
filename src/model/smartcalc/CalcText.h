#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

// The text rules every part of the calculation engine shares: the lookup key of any name or
// word, a line without its list marker, what may be a definition name or a total label, the
// order definitions are listed in, and the word and exponent tests of the number reader.
namespace SmartCalc {

struct Character;
class CharacterArray;

// NFC, case and width folded (diacritics kept), white space runs as one space, typographic
// apostrophes and dashes as ASCII.
QString normalize(QStringView text);
QString stripListPrefix(const QString &line);
bool isValidLabel(const QString &text);
// Every character a letter, a number, a space or "_".
bool isNameText(const QString &text);
bool isAllowedInnerPunctuation(const Character &c, const Character *previous,
                               const Character *next);
// Whether a is listed before b: the one defined later in the reference list first.
bool definitionOrder(const DefinitionEntry &a, const DefinitionEntry &b,
                     const Definitions &reference);
// The end of the first of the lower-case words (longest first) that matches at start and ends
// a word; none when none does.
std::optional<qsizetype> wordMatchEnd(const QStringList &words, const CharacterArray &chars,
                                      qsizetype start, qsizetype end);
bool isExponentMarker(const Character &c);
QStringView textBeforeExponent(QStringView text);

} // namespace SmartCalc
