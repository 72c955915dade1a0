#pragma once

#include <QtCore/QString>
#include <optional>

class AttributeValueHolder;

// The value a live calculation carries in the note text ("mirvoLiveCalc"): its kind, the locale
// its expression is read in, the expression and the text it showed when written (the
// snapshot), as kind U+001E locale U+001D expression U+001F snapshot. The older form
// expression U+001F snapshot still reads.
namespace SmartCalc::LiveCalcValue {

// A result; a result after «expression =» read again from its line; a stored calculation
// whose result was taken out, leaving only its marker.
enum class Kind : quint8 { stored, linePrefix, invalidStored };

struct Decoded
{
    QString expression;
    QString snapshot;
    Kind kind = Kind::stored;
    std::optional<QString> localeIdentifier;

    bool operator==(const Decoded &) const = default;
};

QString rawValue(Kind kind);
// Any text but the three raw values reads as stored.
Kind kindFromRaw(QStringView raw);
QString encode(Kind kind, const QString &localeIdentifier, const QString &expression,
               const QString &snapshot);
std::optional<Decoded> decode(const std::optional<QString> &value);

} // namespace SmartCalc::LiveCalcValue
