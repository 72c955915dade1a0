/*
 * Turns a card's face inputs and look into the inputs of its body. Both builders return nothing
 * when there is nothing to show; otherwise they start from the shared fields and add their own
 * texts, objects, reminders and tallies. The shared step stops early for a card that is not
 * centred, which leaves its callbacks unset.
 */
#include "library/fullpicture/FullPictureBodyInputs.h"

#include "windows/services/FullPictureCardActions.h"
#include "model/fan/FanVideoPlaybackController.h"
#include "widgets/fan/cards/FanCardFace.h"

namespace FullPictureBodyInputs {

namespace {

constexpr double cardBodyTextOpacity = 0.88;

// The fields both bodies share.
StructuredCardBody sharedCardBodyInputs(const FanCardFaceInputs &inputs, const Look &look,
                                        FullPictureCardActions *actions)
{
    const NotePreview &note = inputs.note;
    StructuredCardBody body;
    body.textColor = look.textColor;
    body.bodyFont = look.bodyFont;
    body.bodyOpacity = cardBodyTextOpacity;
    body.noteBottomHex = note.bottomHex;
    body.noteHeaderHex = note.headerHex;
    body.noteTheme = note.noteTheme;
    body.searchQuery = inputs.searchQuery;
    body.displayScale = inputs.scale;
    // A width of 0 or less leaves the body's own default in place.
    if (inputs.objectReferenceWidth > 0)
        body.objectReferenceWidth = inputs.objectReferenceWidth;
    if (!inputs.isCentered)
        return body;
    body.onChecklistItemToggle = inputs.onChecklistItemToggle;
    body.onInteractiveObjectHover = inputs.onStructuredControlHover;
    body.fanNoteID = note.id;
    body.fanVideoPlayback = inputs.videoPlayback.data();
    // The callbacks capture the raw actions pointer and a copy of the note's identifier, not the
    // inputs, which may be gone by the time of a tap. The actions object must therefore outlive
    // the body that holds them. Without actions these three callbacks stay unset.
    if (actions) {
        const QUuid noteID = note.id;
        body.onObjectControlTap = [actions, noteID](const QUuid &objectID,
                                                    const FanObjectControl &control) {
            actions->performPreviewObjectControl(noteID, objectID, control);
        };
        body.onInlineReminderTap = [actions, noteID](const QUuid &reminderID) {
            actions->openNoteReminders(noteID, reminderID);
        };
        body.onInlineTallyStep = [actions, noteID](const QUuid &tallyID, bool increment) {
            actions->stepPreviewTally(noteID, tallyID, increment);
        };
    }
    return body;
}

} // namespace

std::optional<StructuredCardBody> preview(const FanCardFaceInputs &inputs, const Look &look,
                                          FullPictureCardActions *actions)
{
    const NotePreview &note = inputs.note;
    // Only the preview text and the top objects decide here: reminders or tallies without either
    // still give no body.
    if (note.bodyPreview.isEmpty() && note.topStructureds.isEmpty())
        return std::nullopt;
    StructuredCardBody body = sharedCardBodyInputs(inputs, look, actions);
    body.bodyPreview = note.bodyPreview;
    body.attributedBody = note.attributedBodyPreview;
    body.structureds = note.topStructureds;
    body.inlineReminders = note.inlineReminders;
    body.inlineTallies = note.inlineTallies;
    return body;
}

std::optional<StructuredCardBody> full(const FanCardFaceInputs &inputs, const Look &look,
                                       FullPictureCardActions *actions)
{
    // Dereferenced without a check: FullPictureBodyLayers calls this only while its full layer
    // exists, which requires a full body in the same inputs.
    const FanFullPreview &full = *inputs.fullBody;
    if (full.isVisiblyEmpty())
        return std::nullopt;
    StructuredCardBody body = sharedCardBodyInputs(inputs, look, actions);
    body.bodyPreview = full.body;
    body.attributedBody = full.attributed;
    body.preparedText = full.textLayout;
    body.structureds = full.structureds;
    body.inlineReminders = full.inlineReminders;
    body.inlineTallies = full.inlineTallies;
    return body;
}

} // namespace FullPictureBodyInputs
