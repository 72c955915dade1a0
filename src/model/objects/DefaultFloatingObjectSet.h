#pragma once

#include "model/objects/FloatingChecklist.h"
#include "model/objects/FloatingCodeBlock.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/FloatingFileAttachment.h"
#include "model/objects/FloatingFolderShortcut.h"
#include "model/objects/FloatingLinkPreview.h"
#include "model/objects/FloatingNoteReference.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/FloatingTable.h"
#include "model/objects/FloatingTextBox.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

// The floating objects every new note receives, kept in the preferences as one JSON object
// of ten lists.
struct DefaultFloatingObjectSet
{
    QList<FloatingChecklist> checklists;
    QList<FloatingTable> tables;
    QList<FloatingCodeBlock> codeBlocks;
    QList<FloatingTextBox> textBoxes;
    QList<FloatingShape> shapes;
    QList<FloatingDivider> dividers;
    QList<FloatingNoteReference> noteReferences;
    QList<FloatingFolderShortcut> folderShortcuts;
    QList<FloatingLinkPreview> linkPreviews;
    QList<FloatingFileAttachment> fileAttachments;

    // Each key on its own: a list that is not an array of readable records is empty.
    static DefaultFloatingObjectSet fromJson(const QJsonObject &object);
    // All ten keys, empty lists included.
    QJsonObject toJson() const;

    // Per kind: the first `limit` objects of distinct identifiers, footnote links cleared.
    DefaultFloatingObjectSet sanitized(int limit) const;
    // What a new note receives: sanitised to five per kind, every identifier renewed (items,
    // columns and rows included); file attachments are left out, the store copies their files.
    DefaultFloatingObjectSet freshCopyForNewNote() const;
    bool isEmpty() const;

    bool operator==(const DefaultFloatingObjectSet &other) const = default;
};
