/*
 * Describes floating images to the object host. It starts from the shared inset-body traits and
 * replaces how a record is placed in a frame, since the record keeps the corner of the drawn
 * picture and not that of the view.
 */
#include "objects/hosting/kinds/ImageKind.h"

#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/FloatingRecordPlacement.h"
#include "objects/hosting/kinds/CommonKindTraits.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <QtWidgets/QWidget>

Point floatingImageRecordOrigin(const Rect &frame, const FloatingImageMeasures &measures)
{
    // With a body width of 100, a natural size of 400 by 200 and a caption area of 20, the height
    // is 50. In a frame centred on (200, 150) the origin is then (150, 115). Without a natural
    // width the image counts as square, which also avoids dividing by zero.
    const double width = measures.bodyImageWidth;
    const double height =
        measures.naturalWidth > 0 ? width * measures.naturalHeight / measures.naturalWidth : width;
    return {frame.midX() - width / 2, frame.midY() - (height + measures.captionAreaHeight) / 2};
}

template<> FloatingKindTraits<FloatingImage> floatingKindTraits<FloatingImage>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingImage>(
        FloatingKind::image, QStringLiteral("Image"), &NoteRecord::floatingImages, 30);
    traits.placeInFrame = [bodyInset = traits.nudge.bodyInset](FloatingImage &record,
                                                               const FloatingObjectView &view,
                                                               const Rect &frame) {
        // A view that cannot report its measures is placed by the shared inset rule instead.
        if (const auto *image =
                dynamic_cast<const FloatingImageMeasuring *>(floatingViewWidget(&view))) {
            const Point origin = floatingImageRecordOrigin(frame, image->imageMeasures());
            record.x = origin.x;
            record.y = origin.y;
        } else {
            placeAtViewOrigin(record, frame.origin, bodyInset);
        }
    };
    traits.deletionStatus =
        CommonKindTraits::footnoteAndReminders<FloatingImage>(ReminderAnchor::Kind::floatingImage);
    return traits;
}
