#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <optional>

class MirvoTextView;
class QMimeData;
class QPointF;
namespace ContactAvatarImage {
enum class Failure;
} // namespace ContactAvatarImage

// The photos of one text view's contact cards: the card whose photo circle lies under a drop,
// an image dropped or pasted there as its photo, a photo changed with the alerts that tell why
// an image was refused, and the drop highlight of the photo under a drag, which the view
// announces with avatarDropHighlightChanged. Owned by the view; defined in objects/intake/.
class ContactPhotos
{
public:
    explicit ContactPhotos(MirvoTextView &view);
    ContactPhotos(const ContactPhotos &) = delete;
    ContactPhotos &operator=(const ContactPhotos &) = delete;

    // The card whose photo circle contains a viewport point, the top-most first where cards
    // overlap; none on a read-only view.
    std::optional<QUuid> contactCardIDForAvatarDrop(const QPointF &point) const;
    // One image file or image data of `data` as the card's photo; several items are refused
    // with an alert. False when `data` holds no usable image.
    bool takeContactPhotoFromPasteboard(const QMimeData &data, const QUuid &cardID);
    // The card's photo from the bytes `load` gives, as "Change Contact Photo"; an image that
    // cannot be used is told in an alert. False on a read-only view or for an unknown card.
    bool changeContactPhoto(
        const QUuid &cardID,
        const std::function<std::expected<QByteArray, ContactAvatarImage::Failure>()> &load);
    bool changeContactPhotoData(const QUuid &cardID, const QByteArray &bytes);
    void showSingleContactImageAlert();
    // The card whose avatar shows the drop highlight, if any.
    std::optional<QUuid> avatarDropHighlightedCardID() const { return m_avatarDropHighlight; }
    void setAvatarDropHighlight(const std::optional<QUuid> &cardID);

private:
    MirvoTextView &m_view;
    std::optional<QUuid> m_avatarDropHighlight;
};
