/*
 * Describes floating mind maps to the object host. It takes the shared inset-body traits and sets
 * just the two copy hooks, so deletion keeps what those traits start with.
 */
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingMindMap> floatingKindTraits<FloatingMindMap>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingMindMap>(
        FloatingKind::mindMap, QStringLiteral("Mind Map"), &NoteRecord::floatingMindMaps, 6);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingMindMap>;
    traits.copyLine = [](const FloatingMindMap &record) {
        return record.searchTexts();
    };
    return traits;
}
