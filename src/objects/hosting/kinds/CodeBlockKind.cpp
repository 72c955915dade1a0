/*
 * Describes the code block kind: the common inset-body traits with an inset of 30, then its own
 * changes. These must come after insetBodyKind, which switches the object alpha on.
 */
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingCodeBlock> floatingKindTraits<FloatingCodeBlock>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingCodeBlock>(
        FloatingKind::codeBlock, QStringLiteral("Code Block"), &NoteRecord::floatingCodeBlocks, 30);
    // Unlike the other kinds, the note's object alpha does not reach these views.
    traits.takesObjectAlpha = false;
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingCodeBlock>(
        ReminderAnchor::Kind::floatingCodeBlock);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingCodeBlock>;
    // The copied line is the code exactly as the record holds it, line breaks included.
    traits.copyLine = [](const FloatingCodeBlock &record) {
        return record.code;
    };
    return traits;
}
