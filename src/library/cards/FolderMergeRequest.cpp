/*
 * Joins both folder ids, source first, so the reverse merge has another id.
 */
#include "library/cards/FolderMergeRequest.h"

#include "model/values/Identifier.h"

QString FolderMergeRequest::id() const
{
    return Identifier::text(source.id) + u"->" + Identifier::text(destination.id);
}
