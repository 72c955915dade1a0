/*
 * Turns each import error into a translated sentence, with all lookups sharing one context. The
 * switch has no default, so a compiler can warn when a new error is added without a text.
 */
#include "model/export/shareable/ShareableImportErrorText.h"

#include "model/note/NoteLimit.h"

#include <QtCore/QCoreApplication>

QString errorDescription(ShareableImportError error)
{
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("ShareableImportError", text);
    };
    switch (error) {
    case ShareableImportError::Unreadable:
        return tr("This shared note couldn’t be read.");
    case ShareableImportError::NotAPackage:
        return tr("This file isn’t a valid shared note.");
    case ShareableImportError::BadFormat:
        return tr("This file isn’t a Mirvo shared note.");
    case ShareableImportError::TooNew:
        return tr("This shared note was made by a newer version of Mirvo. Update Mirvo to open it.");
    case ShareableImportError::Empty:
        return tr("This shared note is empty.");
    case ShareableImportError::TooLarge:
        return tr("This shared note is too large to import.");
    // The number is filled in after translation, so a changed `noteLimit` needs no new
    // translations.
    case ShareableImportError::NoteLimit:
        return tr("You've reached the maximum of %1 notes. Delete some before creating another.")
            .arg(noteLimit);
    }
    // Reached only by a value outside the enumeration, since every case above returns.
    return tr("This shared note couldn’t be read.");
}
