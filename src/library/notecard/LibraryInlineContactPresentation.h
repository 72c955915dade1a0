#pragma once

#include <QtCore/QUuid>

// The contact whose details popover a card has open from a contact in its preview: the contact
// card's object id. The card keeps an optional one; none means no such popover.
struct LibraryInlineContactPresentation
{
    QUuid id;

    bool operator==(const LibraryInlineContactPresentation &) const = default;
};
