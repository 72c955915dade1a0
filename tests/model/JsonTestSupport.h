/*
 * Turns JSON text into values and records, and records back into JSON objects; text that does not
 * parse or read fails the running test without stopping it and yields an empty or default value.
 */
#pragma once

#include "model/values/Json.h"

#include <gtest/gtest.h>

// A JSON value from its text; the text must parse.
inline QJsonValue jsonValue(const char *text)
{
    auto value = parseJsonDocument(QByteArray(text));
    if (!value) {
        ADD_FAILURE() << "fixture is not JSON: " << text;
        return {};
    }
    return *value;
}

inline QJsonObject jsonObject(const char *text)
{
    // Text that parses to an array or a scalar gives an empty object here, with no failure
    // recorded.
    return jsonValue(text).toObject();
}

// Reads a record that must read.
template<class T> T decoded(const QJsonValue &value)
{
    auto record = Json<T>::read(value);
    if (!record) {
        ADD_FAILURE() << "could not read: " << record.error().describe().toStdString();
        return T{};
    }
    return *record;
}

template<class T> T decoded(const char *text)
{
    return decoded<T>(jsonValue(text));
}

template<class T> QJsonObject encoded(const T &record)
{
    return Json<T>::write(record).toObject();
}
