/*
 * Packs a live calculation into one string and reads it back. encode joins the fields without
 * escaping and decode splits at the first separator it finds, so the locale and expression must
 * not contain the separators themselves.
 */
#include "model/smartcalc/live/LiveCalcValue.h"

namespace SmartCalc::LiveCalcValue {

namespace {

constexpr QChar recordSeparator(0x1E);
constexpr QChar groupSeparator(0x1D);
constexpr QChar unitSeparator(0x1F);

} // namespace

QString rawValue(Kind kind)
{
    switch (kind) {
    case Kind::linePrefix:
        return QStringLiteral("linePrefix");
    case Kind::invalidStored:
        return QStringLiteral("invalidStored");
    case Kind::stored:
        // Shares the final return, so the function has a result for any value of kind.
        break;
    }
    return QStringLiteral("stored");
}

Kind kindFromRaw(QStringView raw)
{
    if (raw == u"linePrefix")
        return Kind::linePrefix;
    if (raw == u"invalidStored")
        return Kind::invalidStored;
    return Kind::stored;
}

QString encode(Kind kind, const QString &localeIdentifier, const QString &expression,
               const QString &snapshot)
{
    return rawValue(kind) + recordSeparator + localeIdentifier + groupSeparator + expression
         + unitSeparator + snapshot;
}

std::optional<Decoded> decode(const std::optional<QString> &value)
{
    if (!value)
        return std::nullopt;
    const QString &text = *value;
    Decoded decoded;
    const qsizetype record = text.indexOf(recordSeparator);
    // Without a record separator this is the older form: the kind stays stored and the locale
    // stays unset.
    if (record < 0) {
        const qsizetype unit = text.indexOf(unitSeparator);
        if (unit < 0)
            return std::nullopt;
        decoded.expression = text.left(unit);
        decoded.snapshot = text.mid(unit + 1);
        return decoded;
    }
    const QString rest = text.mid(record + 1);
    const qsizetype unit = rest.indexOf(unitSeparator);
    if (rest.isEmpty() || unit < 0)
        return std::nullopt;
    const QString head = rest.left(unit);
    decoded.snapshot = rest.mid(unit + 1);
    // Searched only before the unit separator, so a group separator inside the snapshot does no
    // harm. Without one, the whole head is the expression.
    if (const qsizetype group = head.indexOf(groupSeparator); group >= 0) {
        const QString locale = head.left(group);
        // An empty locale is reported as none, so a caller sees a single form of «no locale».
        if (!locale.isEmpty())
            decoded.localeIdentifier = locale;
        decoded.expression = head.mid(group + 1);
    } else {
        decoded.expression = head;
    }
    // An unknown kind does not make decoding fail; it reads as stored.
    decoded.kind = kindFromRaw(QStringView(text).left(record));
    return decoded;
}

} // namespace SmartCalc::LiveCalcValue
