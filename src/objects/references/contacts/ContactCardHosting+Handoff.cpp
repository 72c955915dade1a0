/*
 * Turns a card into vCard text, writes it to a file and passes the file's URL to openHandoff.
 */
#include "objects/references/contacts/ContactCardHosting.h"

#include "model/values/text/TextCharacters.h"
#include "platform/process/ContactHandoffFile.h"

#include <QtCore/QUrl>

void ContactCardHosting::addToContacts(const QUuid &id)
{
    const auto found = card(id);
    // An id without a card ends quietly, with no beep.
    if (!found)
        return;
    const QString name = TextCharacters::trimmedWhitespaceAndNewlines(found->name);
    // A blank or default name gives a vCard without one.
    const std::optional<QString> named = isPlaceholderContactName(name, found->value, found->kind)
                                             ? std::nullopt
                                             : std::optional(name);
    const QString text = contactVCardText(named, found->value, found->kind, found->extraPhone,
                                          found->extraEmail, found->address);
    const auto written = ContactHandoffFile::write(handoffRoot, text.toUtf8());
    // The written path is tested before it is used. A failed write, an unset openHandoff and a
    // refused opening all end in the same beep.
    const bool opened = written && openHandoff && openHandoff(QUrl::fromLocalFile(*written));
    if (!opened && beep)
        beep();
}
