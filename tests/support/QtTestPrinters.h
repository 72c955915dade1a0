/*
 * Overloads PrintTo in the global namespace, where the Qt types live too, so GoogleTest finds them
 * by argument-dependent lookup when it prints a value. An overload has to be visible where the
 * assertion is compiled, or GoogleTest falls back to its own generic printing.
 */
#pragma once

// Readable GoogleTest failure messages for Qt values; included in every test target.
#include "model/values/Geometry.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &value, std::ostream *os)
{
    *os << '"' << value.toStdString() << '"';
}

// The size is the full one but the text stops at 200 bytes: an array of 5000 prints "5000 bytes"
// and its first 200.
inline void PrintTo(const QByteArray &value, std::ostream *os)
{
    *os << "QByteArray(" << value.size() << " bytes: " << value.left(200).toStdString() << ")";
}

inline void PrintTo(const QUuid &value, std::ostream *os)
{
    *os << value.toString(QUuid::WithoutBraces).toStdString();
}

inline void PrintTo(const QJsonObject &value, std::ostream *os)
{
    *os << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}

// QJsonDocument takes only an object or an array as its root, so any other value is printed inside
// a one-element array: 5 comes out as [5], and the array [1,2] as [[1,2]].
inline void PrintTo(const QJsonValue &value, std::ostream *os)
{
    if (value.isObject())
        PrintTo(value.toObject(), os);
    else
        *os << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const Point &value, std::ostream *os)
{
    *os << "(" << value.x << ", " << value.y << ")";
}

inline void PrintTo(const Size &value, std::ostream *os)
{
    *os << value.width << " x " << value.height;
}

inline void PrintTo(const Rect &value, std::ostream *os)
{
    *os << "{(" << value.origin.x << ", " << value.origin.y << "), " << value.size.width << " x "
        << value.size.height << "}";
}
