#pragma once

#include <QtCore/QUuid>

// Where an attachment row's popover hangs: one chip (by its floater's attachment id) or the
// overflow chip. Two anchors are equal when they name the same entry.
class GridAttachmentPopoverAnchor
{
public:
    static GridAttachmentPopoverAnchor chip(const QUuid &attachmentID)
    {
        return GridAttachmentPopoverAnchor(attachmentID);
    }
    static GridAttachmentPopoverAnchor overflow() { return GridAttachmentPopoverAnchor(); }

    bool isOverflow() const { return m_isOverflow; }
    // The chip's attachment id; null for the overflow chip.
    QUuid chipID() const { return m_chipID; }

    bool operator==(const GridAttachmentPopoverAnchor &) const = default;

private:
    GridAttachmentPopoverAnchor() = default;
    explicit GridAttachmentPopoverAnchor(const QUuid &id) : m_chipID(id), m_isOverflow(false) {}

    QUuid m_chipID;
    bool m_isOverflow = true;
};
