#pragma once

#include "model/values/text/TextEquality.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <tuple>

// Field-by-field equality of stored records: numbers as IEEE values (a NaN equals nothing),
// texts by the platform's string equality, optionals equal only when both are absent or
// both hold equal values, lists element by element in order. Records list their fields once,
// in declaration order, and compare them with sameFields, which stops at the first difference.

template<class T> bool sameValue(const T &a, const T &b);
inline bool sameValue(const QString &a, const QString &b);
template<class T> bool sameValue(const std::optional<T> &a, const std::optional<T> &b);
template<class T> bool sameValue(const QList<T> &a, const QList<T> &b);

template<class T> bool sameValue(const T &a, const T &b)
{
    return a == b;
}

inline bool sameValue(const QString &a, const QString &b)
{
    return textEquals(a, b);
}

template<class T> bool sameValue(const std::optional<T> &a, const std::optional<T> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || sameValue(*a, *b);
}

template<class T> bool sameValue(const QList<T> &a, const QList<T> &b)
{
    if (a.size() != b.size())
        return false;
    // A list compared with its own storage is equal at once.
    if (a.constData() == b.constData())
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameValue(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

template<class... Fields>
bool sameFields(const std::tuple<const Fields &...> &a, const std::tuple<const Fields &...> &b)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return (sameValue(std::get<I>(a), std::get<I>(b)) && ...);
    }
    (std::index_sequence_for<Fields...>{});
}
