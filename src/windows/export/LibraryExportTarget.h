#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QUuid>

// The formats one note exports to, in the order the export menus list them.
enum class LibraryExportFormat : quint8 { pdf, markdown, png, shareable };

// What an item of the export format menu carries as its data: the note and the format to write.
struct LibraryExportTarget
{
    QUuid noteID;
    LibraryExportFormat format;
};

Q_DECLARE_METATYPE(LibraryExportTarget)
