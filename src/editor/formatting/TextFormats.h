#pragma once

#include "model/richtext/TextAttribute.h"

#include <QtGui/QFont>
#include <QtGui/QTextCharFormat>
#include <optional>

class QTextDocument;
struct TextRange;

// The note's text attributes on QTextCharFormat, written the way the stored-text bridge reads
// them: standard attributes through Qt's own properties, the program's own ones (and exact
// values Qt cannot hold) in their registry slots. Sizes are points; the editor lays text out
// so that a point is a pixel.
namespace TextFormats {

int propertyId(TextAttribute key);
bool has(const QTextFormat &format, TextAttribute key);
std::optional<qint64> integer(const QTextFormat &format, TextAttribute key);
std::optional<double> real(const QTextFormat &format, TextAttribute key);
std::optional<QString> text(const QTextFormat &format, TextAttribute key);
// Sets the attribute in every form the bridge reads; a value the registry refuses changes
// nothing.
void set(QTextCharFormat &format, TextAttribute key, const AttributeValue &value);
void remove(QTextCharFormat &format, TextAttribute key);

// Without the attributes typing never carries on, nor an inline object's type and identity;
// a keyword stays only when it is the one keyword typing may extend.
QTextCharFormat typingSanitized(QTextCharFormat format,
                                const std::optional<QString> &keywordException);

// The point size of the run; `fallback` when the format has none.
double pointSize(const QTextCharFormat &format, double fallback);
void setPointSize(QTextCharFormat &format, double points);
bool isBold(const QTextCharFormat &format);
// Redacted: "mirvoBlackout", or a background in a blackout colour.
bool isRedacted(const QTextCharFormat &format);
// The run's font, with `fallback` for what the format does not say, sized in points.
QFont font(const QTextCharFormat &format, const QFont &fallback, double fallbackPoints);
// Sets family, weight and slant of `font`, and `points`.
void setFont(QTextCharFormat &format, const QFont &font, double points);
// Ascender plus descender, rounded up, laid out as the editor lays text out.
double lineHeight(const QFont &font);

// The format of the character at index, which must lie inside the text.
QTextCharFormat formatAt(const QTextDocument &document, qsizetype index);
// The whole run around index whose attribute holds the same value; nothing without a value.
std::optional<TextRange> attributeRun(const QTextDocument &document, qsizetype index,
                                      TextAttribute key);

// Whether any character format the document has ever held passes `test`: false means no run
// does, without visiting the runs of a long text.
bool mayHoldCharFormat(const QTextDocument &document,
                       const std::function<bool(const QTextCharFormat &)> &test);
// Calls visit for every piece of `range` that has one char format, in order.
void forEachRun(const QTextDocument &document, const TextRange &range,
                const std::function<void(const TextRange &, const QTextCharFormat &)> &visit);

// The run's own text colour; none when it follows the view's.
std::optional<QColor> foreground(const QTextCharFormat &format);

} // namespace TextFormats
