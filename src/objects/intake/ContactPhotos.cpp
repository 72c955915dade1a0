/*
 * Sets the photo on a contact card from a dropped or pasted image, and tracks which card's avatar
 * is highlighted during a drag. File and raw image data both end in changeContactPhoto, which
 * loads, normalises and stores the picture in one step. Boolean results tell the caller whether
 * the data was dealt with, so a failure the user has been alerted to still counts as true.
 */
#include "editor/intake/ContactPhotos.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/cards/ContactAvatarImage.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "objects/references/contacts/ContactCardHostingReach.h"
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

void presentContactPhotoAlert(MirvoTextView &view, const char *message)
{
    // Without services there is nowhere to present the alert, so the message is dropped.
    if (!view.intakeServices())
        return;
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = QCoreApplication::translate("ContactPhotos", message);
    request.buttons = {QCoreApplication::translate("ContactPhotos", "OK")};
    view.intakeServices()->presentAlert(request);
}

} // namespace

ContactPhotos::ContactPhotos(MirvoTextView &view) : m_view(view) {}

std::optional<QUuid> ContactPhotos::contactCardIDForAvatarDrop(const QPointF &point) const
{
    if (m_view.isReadOnly())
        return std::nullopt;
    return contactCardWithAvatarAt(m_view.floatingObjectHost(), *m_view.viewport(), point);
}

// Tries a local image file first, then raw image data. More than one URL ends with an alert,
// whatever the URLs point to. False means that nothing usable was found, or that
// changeContactPhoto found the view read-only or the card gone.
bool ContactPhotos::takeContactPhotoFromPasteboard(const QMimeData &data, const QUuid &cardID)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() > 1) {
        showSingleContactImageAlert();
        return true;
    }
    if (urls.size() == 1 && urls.first().isLocalFile()) {
        const QString path = urls.first().toLocalFile();
        // A single file that is not named as an image falls through to the raw data below, as does
        // a URL that is not local.
        if (isNamedAsImage(path))
            return changeContactPhoto(cardID,
                                      [path] { return ContactAvatarImage::readFile(path); });
    }
    for (const QString &type : contactPhotoDataTypes()) {
        // The first format present decides: if its bytes cannot be decoded, the remaining formats
        // are not tried.
        if (data.hasFormat(type))
            return changeContactPhotoData(cardID, data.data(type));
    }
    return false;
}

void ContactPhotos::showSingleContactImageAlert()
{
    presentContactPhotoAlert(m_view, "Choose one image for this contact.");
}

bool ContactPhotos::changeContactPhotoData(const QUuid &cardID, const QByteArray &bytes)
{
    // Capturing by reference works because changeContactPhoto calls the loader before it returns
    // and does not keep it.
    return changeContactPhoto(
        cardID,
        [&bytes]() -> std::expected<QByteArray, ContactAvatarImage::Failure> { return bytes; });
}

// The loader runs after the read-only and card checks, so a file is not read for a change that
// cannot be made.
bool ContactPhotos::changeContactPhoto(
    const QUuid &cardID,
    const std::function<std::expected<QByteArray, ContactAvatarImage::Failure>()> &load)
{
    if (m_view.isReadOnly())
        return false;
    FloatingObjectHost &host = m_view.floatingObjectHost();
    const FloatingContactCard *card = contactCard(host, cardID);
    if (!card)
        return false;
    const auto loaded = load();
    // A loading error is passed through unchanged, so the single test below covers both a failed
    // read and a failed normalisation.
    const auto photo = loaded ? ContactAvatarImage::normalizedData(*loaded) : loaded;
    if (!photo) {
        presentContactPhotoAlert(m_view, photo.error() == ContactAvatarImage::Failure::tooLarge
                                             ? "Choose an image under 5 MB."
                                             : "This image couldn\u2019t be added.");
        return true;
    }
    // Edits a copy, so the card's other fields are carried over and the host learns of the change
    // through updateContactCard.
    FloatingContactCard changed = *card;
    changed.avatarData = *photo;
    updateContactCard(host, changed, QStringLiteral("Change Contact Photo"));
    return true;
}

void ContactPhotos::setAvatarDropHighlight(const std::optional<QUuid> &cardID)
{
    if (cardID == m_avatarDropHighlight)
        return;
    // The new value is stored before the signals go out, so a receiver that asks sees the current
    // state. Moving from card A to card B emits (A, false) and then (B, true); leaving A for no
    // card emits just the first.
    const auto previous = std::exchange(m_avatarDropHighlight, cardID);
    if (previous)
        Q_EMIT m_view.avatarDropHighlightChanged(*previous, false);
    if (cardID)
        Q_EMIT m_view.avatarDropHighlightChanged(*cardID, true);
}
