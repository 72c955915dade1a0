#pragma once

#include <QtCore/qglobal.h>

// Why a shared note file cannot be taken in. The bundle rules answer with badFormat, tooNew,
// empty or tooLarge; the importer adds the others and words every case for its alert.
enum class ShareableImportError : quint8 {
    Unreadable,
    NotAPackage,
    BadFormat,
    TooNew,
    Empty,
    TooLarge,
    NoteLimit,
};
