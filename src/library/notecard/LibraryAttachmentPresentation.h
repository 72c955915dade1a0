#pragma once

#include "library/attachments/GridAttachmentPopoverAnchor.h"

#include <QtCore/QUuid>

// What the popover of a card's chip row shows while it is open: the list of the note's
// attachments, or the details of one contact card, at a chip or the overflow chip. The card
// keeps an optional one; none means no popover. Values of different kinds are never equal.
class LibraryAttachmentPresentation
{
public:
    enum class Kind { attachments, contact };

    static LibraryAttachmentPresentation attachments(const GridAttachmentPopoverAnchor &anchor)
    {
        return {Kind::attachments, QUuid(), anchor};
    }
    static LibraryAttachmentPresentation contact(const QUuid &contactID,
                                                 const GridAttachmentPopoverAnchor &anchor)
    {
        return {Kind::contact, contactID, anchor};
    }

    Kind kind() const { return m_kind; }
    // The contact card's object id; null for the attachment list.
    QUuid contactID() const { return m_contactID; }
    GridAttachmentPopoverAnchor anchor() const { return m_anchor; }

    bool operator==(const LibraryAttachmentPresentation &) const = default;

private:
    LibraryAttachmentPresentation(Kind kind, const QUuid &contactID,
                                  const GridAttachmentPopoverAnchor &anchor)
        : m_kind(kind), m_contactID(contactID), m_anchor(anchor)
    {}

    Kind m_kind;
    QUuid m_contactID;
    GridAttachmentPopoverAnchor m_anchor;
};
