#pragma once

#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

class GridAttachmentCluster;
class GridAttachmentPopover;
class LibraryCardSlotHost;
class LibraryContactInfoPopover;
struct FloaterThumb;

// The chip row at the end of a note card's footer: the note's attachments as chips
// (GridAttachmentCluster), scaled to 0.89, each opening its object the way its kind wants. It
// reads the card through its host on every render().
//
// The chips sit one point right of and below the row's frame, so the widget is one point wider
// and taller than rowWidth() by rowHeight: place its top left at the frame's.
class LibraryCardChipRow final : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryCardChipRow(LibraryCardSlotHost &host, QWidget *parent = nullptr);
    ~LibraryCardChipRow() override;

    // The row's frame width for the entries of `floaterCount` attachments; 0 without any.
    static double rowWidth(qsizetype floaterCount);
    static constexpr double rowHeight = 39.16;
    // Shows what the card's inputs say now.
    void render();

    QSize sizeHint() const override;
    // The chips themselves.
    GridAttachmentCluster &cluster() const { return *m_cluster; }
    // Closes its attachment list or contact popover, whichever is open: the card shows another
    // popover or opens a link chosen in one.
    void closePopovers();

private:
    void tapChip(const FloaterThumb &thumb);
    void tapOverflow();
    // What the chip (or its row in the attachment list) opens, beside `anchor`.
    void openChip(const FloaterThumb &thumb, const QRect &anchor);
    // The list of all the note's attachments, hanging from `anchor` (the chip tapped).
    void showAttachmentList(const QRect &anchor);
    void showContact(const FloaterThumb &thumb, const QRect &anchor);
    // The chip's place in this row; the overflow chip's for none.
    QRect chipRect(const std::optional<QUuid> &attachmentID) const;

    LibraryCardSlotHost &m_host;
    // Made on first use.
    std::unique_ptr<GridAttachmentPopover> m_attachmentList;
    std::unique_ptr<LibraryContactInfoPopover> m_contact;
    GridAttachmentCluster *m_cluster;
};
