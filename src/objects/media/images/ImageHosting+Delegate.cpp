/*
 * Answers what an image view asks of its host by taking the view's image id and passing it to the
 * id-based methods, so edits start from the record and not from what the view shows. Colour is the
 * one edit made on the spot, through changedRecords() and apply(). Reminder questions go to the
 * note's reminder functions with an anchor built from the same id.
 */
#include "objects/media/images/ImageHosting.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "model/appearance/AppearanceEnums.h"
#include "model/note/ReminderAnchor.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/media/images/FloatingImageView.h"

namespace {

// One builder for the anchor keeps the two reminder queries and the panel pointed at the same
// target.
ReminderAnchor imageAnchor(const FloatingImageView &view)
{
    return {ReminderAnchor::Kind::floatingImage, view.imageID(), {}};
}

} // namespace

// Goes by id, so a view whose record is gone gets no bytes.
std::optional<QByteArray> ImageHosting::imageData(const FloatingImageView &view)
{
    return imageData(view.imageID());
}

void ImageHosting::imageViewDidClick(FloatingImageView &view, bool extendsSelection)
{
    click(view, extendsSelection);
}

// The view is not needed: wrap and height are refreshed for the whole host.
void ImageHosting::imageViewDidChangeLayout(FloatingImageView &)
{
    refreshLayoutAfterLiveStep();
}

void ImageHosting::imageViewShowFootnote(FloatingImageView &view)
{
    showFootnote(view.imageID());
}

void ImageHosting::imageViewOpen(FloatingImageView &view)
{
    preview(view.imageID());
}

void ImageHosting::imageViewCopy(FloatingImageView &view)
{
    copy(view.imageID());
}

void ImageHosting::imageViewSaveAs(FloatingImageView &view)
{
    save(view.imageID());
}

void ImageHosting::imageViewToggleOutline(FloatingImageView &view)
{
    toggleOutline(view.imageID());
}

void ImageHosting::imageViewResetRotation(FloatingImageView &view)
{
    resetRotation(view.imageID());
}

void ImageHosting::imageViewFlip(FloatingImageView &view, bool horizontally)
{
    flip(view.imageID(), horizontally);
}

void ImageHosting::imageViewDelete(FloatingImageView &view)
{
    deleteImage(view.imageID());
}

void ImageHosting::imageViewSetCaption(FloatingImageView &view,
                                       const std::optional<QString> &caption)
{
    setCaption(view.imageID(), caption);
}

void ImageHosting::imageViewSetCrop(FloatingImageView &view, const std::optional<Rect> &crop)
{
    setCrop(view.imageID(), crop);
}

void ImageHosting::imageViewSetColor(FloatingImageView &view, FloatingObjectColorTheme theme,
                                     const std::optional<QString> &customHex,
                                     const QString &actionName)
{
    // Theme and custom colour are set together, so one step covers both, and a theme chosen
    // without a custom colour clears the earlier one. Nothing is applied when no changed list
    // comes back.
    if (const auto records = m_slot.changedRecords(view.imageID(), [&](FloatingImage &image) {
            image.colorTheme = theme;
            image.customColorHex = customHex;
        }))
        apply(*records, actionName);
}

void ImageHosting::imageViewInsertFootnote(FloatingImageView &view)
{
    addFootnote(view.imageID());
}

void ImageHosting::imageViewRemoveFootnote(FloatingImageView &view)
{
    removeFootnote(view.imageID());
}

bool ImageHosting::imageHasEnabledReminder(const FloatingImageView &view) const
{
    return hasEnabledReminderAt(textView(), imageAnchor(view));
}

std::optional<QUuid> ImageHosting::imageReminder(const FloatingImageView &view) const
{
    return reminderAt(textView(), imageAnchor(view));
}

bool ImageHosting::canOpenReminderPanel() const
{
    return offersObjectReminderPanel(textView());
}

void ImageHosting::imageViewOpenReminderPanel(FloatingImageView &view)
{
    // The panel opens only while the image still has a record; a missing caption is passed as an
    // empty string.
    if (m_slot.record(view.imageID()))
        openObjectReminderPanel(textView(), imageAnchor(view), view.caption().value_or(QString()));
}

// The reminder's own id is enough here, so no anchor is built.
void ImageHosting::imageViewRemoveReminder(FloatingImageView &, const QUuid &reminderID)
{
    removeNoteReminder(textView(), reminderID);
}

ImageDoubleClickAction ImageHosting::imageDoubleClickAction() const
{
    // Without intake services there is no setting to ask, and a double click means Quick Look.
    const auto &services = intakeServices(textView());
    return services ? services->imageDoubleClickAction() : ImageDoubleClickAction::QuickLook;
}
