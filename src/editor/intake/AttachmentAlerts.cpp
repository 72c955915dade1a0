/*
 * Words the warnings for imports that failed or were refused, and hands each to the services as
 * one request with a single OK button. The show functions only choose the texts;
 * presentAttachmentAlert builds the request. Read, write and unplayable-media failures carry a key
 * made from the file names, while the limit and shrink alerts carry none. Sizes in the texts go
 * through formattedMegabytes, so they are rounded for reading and must not be compared with a
 * limit.
 */
#include "editor/intake/AttachmentAlerts.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/values/TranslationContext.h"
#include "platform/desktop/AlertRequest.h"

#include <QtCore/QLocale>
#include <cmath>

namespace {

constexpr TranslationContext alertText("AttachmentAlerts");

// The one place where a request is built: style and button are fixed here, and callers give the
// words and, where repeats should be held back, a key.
void presentAttachmentAlert(AttachmentIntakeServices &services, QString message,
                            QString informativeText, QString key = {})
{
    AlertRequest request;
    request.style = AlertRequest::Style::Warning;
    request.message = std::move(message);
    request.informativeText = std::move(informativeText);
    request.buttons = {alertText("OK")};
    request.key = std::move(key);
    services.presentAlert(request);
}

QString couldNotAttach(const QString &name)
{
    return alertText("Couldn't attach ") + name;
}

// "Adding <name> (<size>) would push this note past the <limit> <what>. This note has <total>
// <of what>. Remove one to make room."
QString budgetText(const QString &name, qint64 size, qint64 limit, const char *what, qint64 total,
                   const char *ofWhat)
{
    using AttachmentAlerts::formattedMegabytes;
    // The pieces are translated separately and then joined, so their order is the same in every
    // language. The closing request to remove something comes in with `ofWhat`; a new caller has
    // to include it and the final full stop.
    return alertText("Adding ") + name + u" (" + formattedMegabytes(size) +
           alertText(") would push this note past the ") + formattedMegabytes(limit) + u' ' +
           alertText(what) + alertText(". This note has ") + formattedMegabytes(total) + u' ' +
           alertText(ofWhat);
}

} // namespace

namespace AttachmentAlerts {

// Picks the number of decimals first, formats in the user's locale, then drops a decimal that
// rounding has turned into a bare zero.
QString formattedMegabytes(qint64 bytes)
{
    // Megabytes are decimal, 1,000,000 bytes each, and a negative count is shown as zero.
    const double megabytes = double(std::max<qint64>(0, bytes)) / 1'000'000.0;
    // Only a fractional value below 100 gets a decimal: 10,500,000 bytes gives "10.5", while
    // 250,400,000 gives "250".
    const int decimals = megabytes < 100 && megabytes != std::floor(megabytes) ? 1 : 0;
    QString number = QLocale().toString(megabytes, 'f', decimals);
    // 99,970,000 bytes is below 100 and first becomes "100.0", which is formatted again as "100".
    // The test asks the locale for its zero, since not every locale writes it as "0".
    if (decimals && number.endsWith(QLocale().zeroDigit()))
        number = QLocale().toString(megabytes, 'f', 0);
    return number + u" MB";
}

// The file's name is part of the key, so a repeated failure of one file is held back while
// different files still get an alert each.
void showAttachmentReadFailed(AttachmentIntakeServices &services, const QString &name)
{
    presentAttachmentAlert(
        services, couldNotAttach(name),
        alertText("The file couldn't be read. Check that Mirvo has permission to access it."),
        u"attachment-read:" + name);
}

void showAttachmentWriteFailed(AttachmentIntakeServices &services, const QStringList &names)
{
    if (names.isEmpty())
        return;
    // A single file is named in the message, several are not. The key still holds all the names in
    // their given order, so another set of files counts as another alert.
    presentAttachmentAlert(
        services,
        names.size() == 1 ? couldNotAttach(names.first()) : alertText("Couldn't attach some files"),
        alertText(
            "Mirvo couldn't save a copy into its storage. Check that your disk has free space."),
        u"attachment-write:" + names.join(u'\n'));
}

// Without a note ID there is no note to ask about, and nothing is shown. A report that does go out
// is the ordinary write failure, with the same key as a direct one for that name.
void reportDetachedImportFailure(AttachmentIntakeServices &services,
                                 const std::optional<QUuid> &noteID, const QString &name)
{
    if (noteID && services.isSealedNote(*noteID))
        showAttachmentWriteFailed(services, {name});
}

void showFileTooLarge(AttachmentIntakeServices &services, const QString &name, qint64 size,
                      qint64 limit)
{
    presentAttachmentAlert(services, alertText("File is too large"),
                           name + alertText(" is ") + formattedMegabytes(size) +
                               alertText(". Max attachment size is ") + formattedMegabytes(limit) +
                               u'.');
}

// `adding` comes before `count`, the reverse of their order in the sentence. Both are int, so
// swapped arguments would compile and give a wrong text. `count` is what the note holds before the
// new files.
void showTooManyAttachments(AttachmentIntakeServices &services, int adding, int count)
{
    presentAttachmentAlert(services, alertText("Too many file attachments"),
                           alertText("Each note holds up to ") +
                               QString::number(AttachmentLimits::maximumFileAttachments) +
                               alertText(" attachments. This one has ") + QString::number(count) +
                               alertText(", and you're adding ") + QString::number(adding) +
                               alertText(" more."));
}

void showZipLimit(AttachmentIntakeServices &services, const QString &name, qint64 size,
                  qint64 zipTotal)
{
    // The last texts go in untranslated, because budgetText translates them itself. The limit
    // comes from AttachmentLimits, so the alert follows the constant when it changes.
    presentAttachmentAlert(services, alertText("Note's zip limit reached"),
                           budgetText(name, size, AttachmentLimits::noteZipBudget,
                                      "zip / folder limit", zipTotal,
                                      "of zips and folder archives. Remove one to make room."));
}

void showNoteSizeLimit(AttachmentIntakeServices &services, const QString &name, qint64 size,
                       qint64 noteTotal)
{
    // `noteTotal` is worded as what the note already has, so it should not include `size`.
    presentAttachmentAlert(services, alertText("Note size limit reached"),
                           budgetText(name, size, AttachmentLimits::noteAttachmentBudget,
                                      "attachment limit", noteTotal,
                                      "of attachments. Remove one to make room."));
}

void showPDFShrinkFailed(AttachmentIntakeServices &services, const QString &name)
{
    presentAttachmentAlert(
        services, alertText("Couldn't shrink ") + name,
        alertText("Even at lowest quality the PDF is still over the size limit. Try a smaller "
                  "file."));
}

void showSourceTooLarge(AttachmentIntakeServices &services, const QString &name, qint64 size,
                        qint64 limit, bool isVideo)
{
    // The video text names only the limit, so `size` has no effect on this branch.
    if (isVideo) {
        presentAttachmentAlert(services, alertText("Video is too large to convert"),
                               name + alertText(" is over the ") + formattedMegabytes(limit) +
                                   alertText(" shrink limit. Trim or compress it first."));
        return;
    }
    presentAttachmentAlert(services, alertText("File is too large to attach"),
                           name + alertText(" is ") + formattedMegabytes(size) +
                               alertText(", over the ") + formattedMegabytes(limit) +
                               alertText(" limit. Compress or split it first."));
}

void showVideoShrinkFailed(AttachmentIntakeServices &services, const QString &name)
{
    presentAttachmentAlert(
        services, alertText("Couldn't shrink ") + name,
        alertText("The video stayed over the size cap after re-encoding. Try trimming it first."));
}

// The message is the same as for a read failure, but the key has its own prefix, so neither alert
// holds back the other for the same file.
void showUnplayableMedia(AttachmentIntakeServices &services, const QString &name)
{
    presentAttachmentAlert(services, couldNotAttach(name),
                           alertText("The selected file could not be opened as playable media."),
                           u"unplayable-media:" + name);
}

} // namespace AttachmentAlerts
