#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

class AttributedText;

// Blacked-out text in a Markdown export: nothing of it leaves as text. A blacked-out stretch
// is a run carrying "mirvoBlackout" or a blackout background, joined with its neighbours and
// trimmed of the spaces and line breaks at its ends, which stay as they are.

// The trimmed stretches in text order; a stretch of nothing but blanks is none.
QList<TextRange> markdownBlackoutRanges(const AttributedText &text);

// The functions below take the text's stretches as markdownBlackoutRanges gives them.

// The ordinals of the U+FFFC characters (0 for the first of the text) inside the stretches:
// their objects are not exported.
QSet<qsizetype> blackedOutAttachmentOrdinals(const AttributedText &text,
                                             const QList<TextRange> &blackout);

// Each stretch as "█" for every UTF-16 unit but CR and LF, which stay, without attributes: a
// reader sees how long it was and where its lines broke, and nothing else.
AttributedText markdownBlackoutMasked(const AttributedText &text,
                                      const QList<TextRange> &blackout);

// The Markdown of the note body with its blacked-out stretches masked; the U+FFFC characters
// outside them stay in place. Heading lines get their prefix when baseFontSize is above 0.
QString markdownInlineText(const AttributedText &text, const QList<TextRange> &blackout,
                           std::optional<double> baseFontSize);
