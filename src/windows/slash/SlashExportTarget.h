#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QUuid>

enum class NoteExportFormat { pdf, markdown, png };

// What an item of the export menu carries as its data: the note and the format to write.
struct SlashExportTarget
{
    QUuid noteID;
    NoteExportFormat format;
};

Q_DECLARE_METATYPE(SlashExportTarget)
