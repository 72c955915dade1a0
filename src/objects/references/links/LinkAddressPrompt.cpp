/*
 * Runs a modal panel with one address field, repeating until the text normalises to a URL or the
 * user cancels. The caller gets the normalised URL, or nothing on cancel.
 */
#include "objects/references/links/LinkAddressPrompt.h"

#include "model/objects/cards/LinkPreviewAddress.h"
#include "widgets/popovers/MirvoFormPanel.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLineEdit>

namespace LinkAddressPrompt {

std::optional<QUrl> ask(const QString &title, const std::optional<QString> &initialText)
{
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("LinkAddressPrompt", text);
    };
    auto *field = new QLineEdit(initialText.value_or(QString()));
    field->setPlaceholderText(QStringLiteral("https://example.com"));
    field->setAccessibleName(tr("Web Address"));
    field->setFixedWidth(300);
    // What counts is whether an initial text was passed: an empty string still gives "Save".
    MirvoFormPanel panel(title, tr("Enter a web address for the link preview."), field,
                         initialText ? tr("Save") : tr("Insert"), field);
    std::optional<QUrl> url;
    while (panel.runModal()) {
        // A refused text leaves url empty, so cancelling after an error returns nothing.
        url = LinkPreviewAddress::normalizedURL(field->text());
        if (url)
            break;
        panel.showError(tr("Enter a valid http or https web address."), field);
    }
    panel.close();
    return url;
}

} // namespace LinkAddressPrompt
