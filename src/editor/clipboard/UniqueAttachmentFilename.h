#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

struct FloatingFileAttachment;
struct FloatingVideo;

// A file entering a note, or leaving it in a copy, is named apart from the note's other files
// the way file browsers number duplicates: "Report.pdf", "Report 1.pdf", "Report 2.pdf".

// `proposed` when no name in `inUse` equals it (case sensitive, canonically equivalent forms
// equal); else the base, a space and the first free number from 1 to 9999, then the last
// extension ("archive.tar 1.gz"). Past 9999 the number 9999 is used though taken.
QString uniqueAttachmentFilename(const QString &proposed, const QSet<QString> &inUse);

// The file names the note's floating file attachments and videos use; images carry none.
// File chips in the text add theirs.
QSet<QString> floatingAttachmentFilenames(const QList<FloatingFileAttachment> &files,
                                          const QList<FloatingVideo> &videos);
