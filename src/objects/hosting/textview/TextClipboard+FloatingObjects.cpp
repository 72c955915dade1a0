/*
 * Copies the selected floating objects to the clipboard and tells whether any are selected. A
 * multi-selection is tried first; if there is none, or its single object cannot be copied, the
 * kinds are asked in clipboardCopyOrder for their own selected object. One object is copied by its
 * kind's copyToClipboard, while several are gathered as shares and written as one set of data.
 */
#include "editor/clipboard/TextClipboard.h"

#include "editor/textview/reach/TextViewObjects.h"
#include "objects/hosting/FloatingCopyShare.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/MultiSelectionClipboard.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace {

// The order in which a selected object wins the copy when several kinds have one selected.
constexpr FloatingKind clipboardCopyOrder[] = {
    FloatingKind::image,          FloatingKind::file,        FloatingKind::video,
    FloatingKind::codeBlock,      FloatingKind::textBox,     FloatingKind::noteReference,
    FloatingKind::folderShortcut, FloatingKind::linkPreview, FloatingKind::contactCard,
    FloatingKind::clicker,        FloatingKind::countdown,   FloatingKind::shortcut,
    FloatingKind::progress,       FloatingKind::mindMap,     FloatingKind::focusTimer,
    FloatingKind::divider,        FloatingKind::shape,       FloatingKind::checklist,
    FloatingKind::table,
};

bool clipboardCopyObject(FloatingKindSlotBase &slot, const QUuid &id)
{
    // The order matters: the function may be unset, and it is called only with an id this slot
    // holds. The result is whether the copy itself succeeded.
    return slot.copyToClipboard && slot.recordIDs().contains(id) && slot.copyToClipboard(id);
}

bool clipboardCopyMultiSelection(const FloatingObjectHost &host, const QSet<QUuid> &ids)
{
    // A single object goes through its kind's own copy. False here lets
    // copySelectedFloatingObjects go on to the ordinary selection.
    if (ids.size() == 1) {
        for (FloatingKind kind : clipboardCopyOrder) {
            FloatingKindSlotBase *slot = host.installedSlot(kind);
            if (slot && clipboardCopyObject(*slot, *ids.begin()))
                return true;
        }
        return false;
    }
    QList<FloatingCopyShare> shares;
    for (FloatingKind kind : clipboardCopyOrder) {
        const FloatingKindSlotBase *slot = host.installedSlot(kind);
        if (!slot || !slot->copyShare)
            continue;
        // Walks the records rather than the ids, since a QSet has no order: shares come out by
        // kind and then in record order.
        for (const QUuid &id : slot->recordIDs()) {
            if (!ids.contains(id))
                continue;
            if (std::optional<FloatingCopyShare> share = slot->copyShare(id))
                shares.append(std::move(*share));
        }
    }
    // With no data the clipboard keeps what it had; otherwise the clipboard takes ownership.
    if (std::unique_ptr<QMimeData> data =
            MultiSelectionClipboard::mimeData(shares, PrivateTemporaryRoot::forCurrentUser()))
        QGuiApplication::clipboard()->setMimeData(data.release(), QClipboard::Clipboard);
    // True even when no data was produced, so the caller does not go on to copy a single object
    // instead.
    return true;
}

bool clipboardCopySelectedObject(const FloatingObjectHost &host)
{
    for (FloatingKind kind : clipboardCopyOrder) {
        FloatingKindSlotBase *slot = host.installedSlot(kind);
        if (!slot)
            continue;
        // A kind whose selected object fails to copy does not end the search; the next kind is
        // tried.
        if (const std::optional<QUuid> id = slot->selectedID();
            id && clipboardCopyObject(*slot, *id))
            return true;
    }
    return false;
}

} // namespace

bool TextClipboard::copySelectedFloatingObjects()
{
    const FloatingObjectHost &host = floatingObjectHost(m_view);
    const QSet<QUuid> multiSelection = host.multiSelectedIDs();
    if (!multiSelection.isEmpty() && clipboardCopyMultiSelection(host, multiSelection))
        return true;
    return clipboardCopySelectedObject(host);
}

bool TextClipboard::hasFloatingObjectSelection() const
{
    const FloatingObjectHost &host = floatingObjectHost(m_view);
    // Tells of a selection only; copying it can still fail, for instance where the kind has no
    // copyToClipboard.
    return !host.multiSelectedIDs().isEmpty() || host.hasSelectedFloatingObject();
}
