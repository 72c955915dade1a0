/*
 * Keeps three cached answers about what the system clipboard holds and recomputes them together
 * whenever the clipboard signals a change. The constructor subscribes to that signal and then
 * refreshes once, so the answers already hold for content that was there before the first call of
 * instance(). refresh() takes the formats and URLs once and hands them to the static checks, which
 * do not touch the clipboard themselves and so work on lists from elsewhere too.
 */
#include "editor/clipboard/ClipboardPasteOffer.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/paste/CopiedObjectPaste.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace {

constexpr QLatin1StringView pasteOfferObjectFormats[] = {
    ClipboardFormats::floatingTextBoxBundle,  ClipboardFormats::floatingTextBox,
    ClipboardFormats::floatingCodeBlock,      ClipboardFormats::floatingNoteReference,
    ClipboardFormats::floatingFolderShortcut, ClipboardFormats::floatingLinkPreview,
    ClipboardFormats::floatingContactCard,    ClipboardFormats::floatingDivider,
    ClipboardFormats::floatingShape,          ClipboardFormats::floatingChecklist,
    ClipboardFormats::floatingTable,
};

} // namespace

ClipboardPasteOffer &ClipboardPasteOffer::instance()
{
    // The application object becomes the parent and deletes the offer, so it must exist before the
    // first call, and the reference must not be used after it is gone.
    static auto *offer = new ClipboardPasteOffer;
    return *offer;
}

ClipboardPasteOffer::ClipboardPasteOffer() : QObject(QGuiApplication::instance())
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ClipboardPasteOffer::refresh);
    refresh();
}

bool ClipboardPasteOffer::holdsPastableObjects(const QStringList &formats, const QList<QUrl> &urls)
{
    for (QLatin1StringView format : pasteOfferObjectFormats) {
        if (formats.contains(format))
            return true;
    }
    return holdsLocalFiles(urls);
}

bool ClipboardPasteOffer::holdsLocalFiles(const QList<QUrl> &urls)
{
    // One file URL among web links is enough; a list of web links alone gives false.
    return std::any_of(urls.cbegin(), urls.cend(),
                       [](const QUrl &url) { return url.isLocalFile(); });
}

void ClipboardPasteOffer::refresh()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Null data gives empty lists, so all three answers turn false instead of keeping their
    // earlier values.
    const QStringList formats = data ? data->formats() : QStringList();
    const QList<QUrl> urls = data && data->hasUrls() ? data->urls() : QList<QUrl>();
    m_hasPastableObjects = holdsPastableObjects(formats, urls);
    m_hasText = data && data->hasText();
    const QList<QLatin1StringView> &objects = CopiedObjectPaste::formats();
    m_hasOtherPastableContent =
        data && (data->hasImage() || std::any_of(objects.cbegin(), objects.cend(),
                                                 [&formats](QLatin1StringView format) {
                                                     return formats.contains(format);
                                                 }));
}
