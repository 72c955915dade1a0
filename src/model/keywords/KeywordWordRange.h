#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QStringView>
#include <optional>

// The word around a caret that the Keyword command turns into a pill: the run of letters,
// numbers, apostrophes (' and ’), hyphens and underscores on both sides of `index`, counted in
// UTF-16 units over whole characters. None for an index outside the text or a caret between
// two non-word characters.
std::optional<TextRange> keywordWordRange(QStringView text, qsizetype index);

// Whether the one composed character in `range` belongs to such a word: its first scalar is a
// letter or a number, or it is one of the four joining marks.
bool isKeywordWordCharacter(QStringView text, const TextRange &range);
