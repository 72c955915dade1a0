#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

// The web-address prompt of link cards: a form panel with one field ("Web Address") that
// stays open, showing "Enter a valid http or https web address." in red and keeping the typed
// text, until the text normalises to an http or https address with a host or the user
// cancels. The confirm button says "Save" when there was an address to edit, else "Insert".
namespace LinkAddressPrompt {

std::optional<QUrl> ask(const QString &title, const std::optional<QString> &initialText);

} // namespace LinkAddressPrompt
