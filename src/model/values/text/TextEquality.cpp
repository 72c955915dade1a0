/*
 * Compares and hashes text by canonical equivalence. Both go through canonical decomposition, but
 * skip it where `mayNeedNormalizing` shows that it would change nothing. `runFitsText` builds on
 * the same equality to check a stored range against the present text.
 */
#include "model/values/text/TextEquality.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

namespace {

// Below U+00C0 no character has a canonical decomposition or is a combining mark.
bool mayNeedNormalizing(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x00C0)
            return true;
    return false;
}

} // namespace

bool textEquals(QStringView a, QStringView b)
{
    if (a == b)
        return true;
    // Neither text would change under decomposition, so different code units settle it.
    if (!mayNeedNormalizing(a) && !mayNeedNormalizing(b))
        return false;
    return a.toString().normalized(QString::NormalizationForm_D) ==
           b.toString().normalized(QString::NormalizationForm_D);
}

bool textEquals(const QString &a, const QString &b)
{
    return textEquals(QStringView(a), QStringView(b));
}

bool textEquals(const std::optional<QString> &a, const std::optional<QString> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || textEquals(QStringView(*a), QStringView(*b));
}

size_t textHash(QStringView text, size_t seed)
{
    // Such text is its own decomposition, so this shortcut gives the same hash as the path below.
    if (!mayNeedNormalizing(text))
        return qHash(text, seed);
    return qHash(text.toString().normalized(QString::NormalizationForm_D), seed);
}

bool runFitsText(QStringView body, qint64 location, qint64 length,
                 const std::optional<QString> &text)
{
    // Subtracting from the size avoids the overflow that `location + length` could cause. With
    // size 10, location 8 and length 3, 3 is more than the 2 units left.
    if (location < 0 || length <= 0 || length > body.size() - location)
        return false;
    return !text || textEquals(body.sliced(location, length), QStringView(*text));
}
