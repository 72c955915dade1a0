#pragma once

#include <QtCore/QString>
#include <expected>

// Why a JSON value could not be read, with where it sat ("notes[3].frame").
struct JsonError
{
    QString path;
    QString message;

    // The same error seen from the containing object or array.
    JsonError under(const QString &parent) const;
    QString describe() const;
    bool operator==(const JsonError &) const = default;
};

template<class T> using JsonResult = std::expected<T, JsonError>;

inline std::unexpected<JsonError> jsonFailure(QString message)
{
    return std::unexpected(JsonError{{}, std::move(message)});
}
