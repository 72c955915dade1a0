/*
 * Connects the file chip controller to three hooks of the editor bridge. The reset hook repairs
 * loaded markers and forgets the last signature, the apply hook passes the note's values to the
 * controller and redraws if the signature differs, and the sync hook reads the list back from the
 * text. The reset must clear the signature, or a note with equal ids and colours would load
 * without a redraw.
 */
#include "editor/inline/files/FileChipBridgeSteps.h"

#include "editor/bridge/EditorBridgeHooks.h"
#include "editor/bridge/RichTextEditor.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/inline/files/FileChipText.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/TextAttachment.h"
#include "model/values/AssignIfChanged.h"

#include <QtGui/QTextCharFormat>
#include <QtGui/QTextDocument>

namespace {

// The positions are collected before the first change and stay valid, because setting an object
// type neither adds nor removes characters. The rest of each format is kept.
void adoptLoadedMarkers(MirvoTextView &view)
{
    const int chip = AttachmentKinds::objectType(AttachmentKind::File);
    for (const qsizetype position : FileChipText::plainMarkerPositions(*view.document())) {
        // A repair of what was read: it enters neither the history nor the note's changes.
        view.restyleQuietly(TextRange{position, 1},
                            [chip](QTextCharFormat &format) { format.setObjectType(chip); });
    }
}

} // namespace

namespace FileChipBridgeSteps {

void install()
{
    // A second run would append every hook again, and each step would then happen twice.
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    EditorBridgeHooks &hooks = EditorBridgeHooks::shared();
    EditorBridgeHooks::append(hooks.resetInlineSignatures,
                              [](MirvoTextView &view, const RichTextEditor &) {
        adoptLoadedMarkers(view);
        view.fileAttachmentController().lastSignature.clear();
    });
    EditorBridgeHooks::append(hooks.applyInlineItems,
                              [](MirvoTextView &view, const RichTextEditor &value) {
        FileAttachmentController &chips = view.fileAttachmentController();
        // While the controller's own changes are on their way, the stored list is older.
        if (!chips.hasPendingChanges())
            chips.setAttachments(value.fileAttachments);
        chips.onChange = value.onFileAttachmentsChange;
        chips.sidecarURL = value.fileAttachmentSidecarURL;
        // A note without a paper colour is treated as white.
        chips.theme = FileChipTheme{value.notePaperHex.value_or(QStringLiteral("FFFFFF")),
                                    value.textColorHex, value.codeBlockOpacity, value.textOpacity,
                                    value.fontSize};
        // Taken only after the list and theme are set; earlier, it would describe the previous
        // state and the redraw would lag one update behind.
        const QString signature = chips.currentSignature();
        if (assignIfChanged(chips.lastSignature, signature))
            chips.refreshChips();
    });
    EditorBridgeHooks::append(hooks.syncInlineItemsFromText,
                              [](MirvoTextView &view, const RichTextEditor &) {
        view.fileAttachmentController().syncFromText();
    });
}

} // namespace FileChipBridgeSteps
