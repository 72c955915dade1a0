#pragma once

#include <QtCore/QString>
#include <expected>

// Why a store file operation failed. `detail` is the system's text and may name a path, so
// it is logged only as a hash; `describe()` is what the save-failure alert shows.
struct StoreError
{
    enum class Code {
        FolderUnavailable,
        ReadFailed,
        WriteFailed,
        CopyFailed,
        ReplaceFailed,
        EncodeFailed,
        DecodeFailed,
    };

    Code code = Code::WriteFailed;
    QString detail;

    QString describe() const;
    bool operator==(const StoreError &) const = default;
};

template<class T>
using StoreResult = std::expected<T, StoreError>;
