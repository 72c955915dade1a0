#pragma once

#include "model/note/NoteFolder.h"

#include <QtCore/QString>

// The sidebar's pending question, after one folder was dropped on another, whether to move
// the source's notes into the destination. Equal when both folders are equal in every field.
struct FolderMergeRequest
{
    NoteFolder source;
    NoteFolder destination;

    // "<source id>-><destination id>", each in the 36-character identifier text.
    QString id() const;

    bool operator==(const FolderMergeRequest &) const = default;
};
