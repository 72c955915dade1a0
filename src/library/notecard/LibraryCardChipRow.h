#pragma once

#include <QtWidgets/QWidget>

class GridAttachmentCluster;
class LibraryCardSlotHost;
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

private:
    void tapChip(const FloaterThumb &thumb);
    void tapOverflow();

    LibraryCardSlotHost &m_host;
    GridAttachmentCluster *m_cluster;
};
