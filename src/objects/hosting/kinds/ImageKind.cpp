#include "objects/hosting/kinds/ImageKind.h"

#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingKindTraits.h"

Point floatingImageRecordOrigin(const Rect &frame, const FloatingImageMeasures &measures)
{
    const double width = measures.bodyImageWidth;
    const double height =
        measures.naturalWidth > 0 ? width * measures.naturalHeight / measures.naturalWidth : width;
    return {frame.midX() - width / 2, frame.midY() - (height + measures.captionAreaHeight) / 2};
}

template<> FloatingKindTraits<FloatingImage> floatingKindTraits<FloatingImage>()
{
    FloatingKindTraits<FloatingImage> traits{FloatingKind::image};
    traits.name = QStringLiteral("Image");
    traits.recordList = &NoteRecord::floatingImages;
    traits.wrapShrink = 30;
    traits.nudge = {true, 30, QStringLiteral("Move Image")};
    traits.takesObjectAlpha = true;
    traits.placeInFrame = [bodyInset = traits.nudge.bodyInset](FloatingImage &record,
                                                               const FloatingObjectView &view,
                                                               const Rect &frame) {
        if (const auto *image = dynamic_cast<const FloatingImageMeasuring *>(&view)) {
            const Point origin = floatingImageRecordOrigin(frame, image->imageMeasures());
            record.x = origin.x;
            record.y = origin.y;
        } else {
            placeAtViewOrigin(record, frame.origin, bodyInset);
        }
    };
    traits.label = [](const FloatingImage &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingImage &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor = ReminderAnchor{ReminderAnchor::Kind::floatingImage, record.id, {}};
        return status;
    };
    return traits;
}
