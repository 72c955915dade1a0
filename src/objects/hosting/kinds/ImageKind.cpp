#include "objects/hosting/kinds/ImageKind.h"

#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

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
    traits.label = &CommonKindTraits::spokenLabel<FloatingImage>;
    traits.deletionStatus =
        CommonKindTraits::footnoteAndReminders<FloatingImage>(ReminderAnchor::Kind::floatingImage);
    return traits;
}
