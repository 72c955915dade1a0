/*
 * Changes the photo of a contact card from an image dropped or pasted on the note. One method
 * finds the card whose avatar lies under a point, another picks the image out of the mime data,
 * and files and raw bytes both end in changeContactPhoto, which loads, normalizes and records
 * them. True means the data was dealt with, even if only by an alert; false means nothing was done
 * with it.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "model/objects/cards/ContactAvatarImage.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/contacts/ContactCardHosting.h"
#include "platform/desktop/AlertRequest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QMimeDatabase>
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

// The file's type by its name alone: a text file called ".png" is caught by the decoder.
bool isNamedAsImage(const QString &path)
{
    return QMimeDatabase()
        .mimeTypeForFile(path, QMimeDatabase::MatchExtension)
        .name()
        .startsWith(QLatin1StringView("image/"));
}

// `message` must be the untranslated text, as it is the key for the lookup in the "ContactPhotos"
// context. A view without services shows nothing.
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

std::optional<QUuid> MirvoTextView::contactCardIDForAvatarDrop(const QPointF &point) const
{
    if (isReadOnly())
        return std::nullopt;
    const ContactCardHosting *hosting = ContactCardHosting::of(floatingObjectHost());
    if (!hosting)
        return std::nullopt;
    // Siblings stack in child order: the last drawn lies on top, and only it may take the drop.
    const QObjectList &layer = viewport()->children();
    for (auto child = layer.crbegin(); child != layer.crend(); ++child) {
        const auto *card = qobject_cast<const FloatingContactCardView *>(*child);
        // A card view counts only while the hosting names it as the view of its card; another view
        // with the same card's id is passed over.
        if (!card || hosting->view(card->cardID()) != card)
            continue;
        // The point comes in viewport coordinates and the avatar's rectangle is in the card's own,
        // so it is mapped first.
        if (card->avatarRect().contains(card->mapFrom(viewport(), point)))
            return card->cardID();
    }
    return std::nullopt;
}

bool MirvoTextView::takeContactPhotoFromPasteboard(const QMimeData &data, const QUuid &cardID)
{
    const QList<QUrl> urls = data.urls();
    // Several URLs are refused whatever they point to, even if just one is an image. Returning
    // true keeps the data from being handled as something else.
    if (urls.size() > 1) {
        showSingleContactImageAlert();
        return true;
    }
    // A web address, or a local file not named as an image, falls through to the image data that
    // may come with it.
    if (urls.size() == 1 && urls.first().isLocalFile()) {
        const QString path = urls.first().toLocalFile();
        if (isNamedAsImage(path))
            return changeContactPhoto(cardID,
                                      [path] { return ContactAvatarImage::readFile(path); });
    }
    for (const QString &type : contactPhotoDataTypes()) {
        // The first format present decides. With PNG and TIFF both there, the PNG is taken, and
        // the TIFF is not tried even if the PNG cannot be read.
        if (data.hasFormat(type))
            return changeContactPhotoData(cardID, data.data(type));
    }
    return false;
}

void MirvoTextView::showSingleContactImageAlert()
{
    presentContactPhotoAlert(*this, "Choose one image for this contact.");
}

bool MirvoTextView::changeContactPhotoData(const QUuid &cardID, const QByteArray &bytes)
{
    // `bytes` can be captured by reference because changeContactPhoto runs the loader before it
    // returns and does not keep it.
    return changeContactPhoto(
        cardID,
        [&bytes]() -> std::expected<QByteArray, ContactAvatarImage::Failure> { return bytes; });
}

bool MirvoTextView::changeContactPhoto(
    const QUuid &cardID,
    const std::function<std::expected<QByteArray, ContactAvatarImage::Failure>()> &load)
{
    if (isReadOnly())
        return false;
    ContactCardHosting *hosting = ContactCardHosting::of(floatingObjectHost());
    const FloatingContactCard *card = hosting ? hosting->slot().record(cardID) : nullptr;
    if (!card)
        return false;
    // Loading waits until the card is known to exist, so no file is read for a read-only view or a
    // card that is gone.
    const auto loaded = load();
    // A failed load is passed on as it is, so the one test below covers both loading and
    // normalizing.
    const auto photo = loaded ? ContactAvatarImage::normalizedData(*loaded) : loaded;
    if (!photo) {
        presentContactPhotoAlert(*this, photo.error() == ContactAvatarImage::Failure::tooLarge
                                            ? "Choose an image under 5 MB."
                                            : "This image couldn\u2019t be added.");
        return true;
    }
    // The change is made on a copy and handed over whole: `card` points to the hosting's own
    // record, which is to change through `update`.
    FloatingContactCard changed = *card;
    changed.avatarData = *photo;
    hosting->update(changed, QStringLiteral("Change Contact Photo"));
    return true;
}

void MirvoTextView::setAvatarDropHighlight(const std::optional<QUuid> &cardID)
{
    if (cardID == m_avatarDropHighlight)
        return;
    // The new value is stored before the signals, so a slot that reads it sees the new state.
    // Moving from card A to card B sends A false, then B true; clearing sends A false alone.
    const auto previous = std::exchange(m_avatarDropHighlight, cardID);
    if (previous)
        Q_EMIT avatarDropHighlightChanged(*previous, false);
    if (cardID)
        Q_EMIT avatarDropHighlightChanged(*cardID, true);
}
