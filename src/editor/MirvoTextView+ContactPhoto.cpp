/*
 * Finds the contact card avatar under a point and replaces that card's picture with image data
 * from a drop or the pasteboard. setContactPhotoFromPasteboard picks one source and wraps it in a
 * loader; changeContactPhoto runs the loader only once the text is known to be editable and the
 * card to exist, then normalizes the bytes and writes the card list back through the slot. A true
 * result means the data was dealt with here, even when that ended in an alert and not in a new
 * photo.
 */
#include "editor/MirvoTextView.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/ContactAvatarImage.h"
#include "editor/intake/FileIntakeRules.h"
#include "model/objects/FloatingContactCard.h"
#include "objects/cards/ContactCardGeometry.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/desktop/AlertRequest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>

namespace {

// Image data a contact photo is taken from, in order of preference.
const QStringList &contactPhotoDataTypes()
{
    static const QStringList types{QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
                                   QStringLiteral("image/tiff"), QStringLiteral("image/gif"),
                                   QStringLiteral("image/heic")};
    return types;
}

// The message is the untranslated source string, looked up here in the "ContactPhotos" context.
// Without intake services nothing is shown.
void presentContactPhotoAlert(MirvoTextView &view, const char *message)
{
    if (!view.intakeServices())
        return;
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = QCoreApplication::translate("ContactPhotos", message);
    request.buttons = {QCoreApplication::translate("ContactPhotos", "OK")};
    view.intakeServices()->presentAlert(request);
}

} // namespace

std::optional<QUuid> MirvoTextView::contactCardAvatarHit(const QPointF &point) const
{
    // A read-only text reports no hit, in step with changeContactPhoto, which refuses to change
    // one.
    if (isReadOnly())
        return std::nullopt;
    const Point at{point.x(), point.y()};
    const auto &cards = floatingObjectHost().slotFor<FloatingContactCard>().records();
    // The card drawn last lies on top.
    for (auto card = cards.crbegin(); card != cards.crend(); ++card) {
        if (ContactCardGeometry::avatarRect(ContactCardGeometry::bodyRect(*card)).contains(at))
            return card->id;
    }
    return std::nullopt;
}

bool MirvoTextView::setContactPhotoFromPasteboard(const QMimeData &data, const QUuid &cardID)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() > 1) {
        presentContactPhotoAlert(*this, "Choose one image for this contact.");
        return true;
    }
    // A single URL that is remote or names no image file falls through to the image data below, so
    // a web address that comes with PNG bytes still gives a photo.
    if (urls.size() == 1 && urls.first().isLocalFile()) {
        const QString path = urls.first().toLocalFile();
        if (FileIntakeRules::isImageFile(path))
            return changeContactPhoto(cardID,
                                      [path] { return ContactAvatarImage::readFile(path); });
    }
    // The first format present decides: with both PNG and TIFF the PNG is taken, and the TIFF is
    // not tried if the PNG turns out to be unusable.
    for (const QString &type : contactPhotoDataTypes()) {
        if (!data.hasFormat(type))
            continue;
        const QByteArray bytes = data.data(type);
        return changeContactPhoto(
            cardID,
            [bytes]() -> std::expected<QByteArray, ContactAvatarImage::Failure> { return bytes; });
    }
    return false;
}

bool MirvoTextView::changeContactPhoto(
    const QUuid &cardID,
    const std::function<std::expected<QByteArray, ContactAvatarImage::Failure>()> &load)
{
    if (isReadOnly())
        return false;
    auto &slot = floatingObjectHost().slotFor<FloatingContactCard>();
    if (!slot.record(cardID))
        return false;
    const auto loaded = load();
    // A failed load is passed on unchanged, so the one check below covers both reading and
    // normalizing errors.
    const auto photo = loaded ? ContactAvatarImage::normalizedData(*loaded) : loaded;
    if (!photo) {
        presentContactPhotoAlert(*this, photo.error() == ContactAvatarImage::Failure::tooLarge
                                            ? "Choose an image under 5 MB."
                                            : "This image couldn\u2019t be added.");
        return true;
    }
    // The edit is made on a copy of the full list, because the slot is handed all cards at once;
    // the other cards go back as they were.
    QList<FloatingContactCard> cards = slot.records();
    for (FloatingContactCard &card : cards) {
        if (card.id == cardID)
            card.avatarData = *photo;
    }
    slot.apply(cards, QStringLiteral("Change Contact Photo"));
    return true;
}

void MirvoTextView::setAvatarDropHighlight(const std::optional<QUuid> &cardID)
{
    if (cardID == m_avatarDropHighlight)
        return;
    // The new value is stored before the signals go out, so a receiver that reads it sees the new
    // state. Moving from card A to card B emits A off, then B on; clearing emits only A off.
    const auto previous = std::exchange(m_avatarDropHighlight, cardID);
    if (previous)
        Q_EMIT avatarDropHighlightChanged(*previous, false);
    if (cardID)
        Q_EMIT avatarDropHighlightChanged(*cardID, true);
}
