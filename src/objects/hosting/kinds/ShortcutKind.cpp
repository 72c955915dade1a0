/*
 * Describes floating shortcuts to the object host. The shared inset-body traits do most of the
 * work; a copy writes the record itself, and its plain line is just the shortcut's name.
 */
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingShortcut> floatingKindTraits<FloatingShortcut>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingShortcut>(
        FloatingKind::shortcut, QStringLiteral("Shortcut"), &NoteRecord::floatingShortcuts, 6);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingShortcut>;
    traits.copyLine = [](const FloatingShortcut &record) {
        return record.name;
    };
    return traits;
}
