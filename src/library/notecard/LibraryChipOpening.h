#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>

struct FloaterThumb;
struct LibraryCardServices;
struct LibraryItem;

// Carries out what a note card's attachment chip does (LibraryChipActions) for the card's note:
// the shared file preview, the folder, the window manager's object requests, the in-place audio
// player. The contact and the attachment list are the chip row's popovers.
namespace LibraryChipOpening {

struct QuickLookFiles
{
    QStringList files;
    int startIndex = 0;

    bool operator==(const QuickLookFiles &) const = default;
};

// The note's files in order, folders and objects without a file left out, and only those inside
// `attachmentsFolder` (none while it is unknown); the preview starts at `tapped`'s file, and
// there is none when `tapped`'s own file is not among them.
QuickLookFiles quickLookFiles(const QList<FloaterThumb> &floaters, const FloaterThumb &tapped,
                              const QString &attachmentsFolder);

void open(const LibraryCardServices &services, const LibraryItem &item, const FloaterThumb &thumb);

} // namespace LibraryChipOpening
