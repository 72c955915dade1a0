#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

class Date;
class UserDefaults;
struct FloatingImage;
struct NoteRecord;

// The clutter the launch may point out, the sizes that count, and the seven days a
// dismissed kind stays quiet.
namespace Housekeeping {

enum class SuggestionKind { ManyEmptyNotes, LargeAttachments, LargeArchives };

inline constexpr int emptyNotesMinimum = 5;
inline constexpr qint64 largeAttachmentsBytes = 1000000000;
inline constexpr qint64 largeArchivesBytes = 100000000;
inline constexpr double suppressionSeconds = 604800;
inline constexpr auto dismissalsKey = "Mirvo.smartSuggestions.dismissals";

QString rawValue(SuggestionKind kind);

// The notes with a placeholder title and nothing the user added, in store order.
QList<QUuid> emptyNoteIDs(const QList<NoteRecord> &notes, const QList<FloatingImage> &defaultImages);

// The bytes of the regular files below a folder, hidden ones left out; 0 for a folder that
// cannot be read. Never overflows.
qint64 folderSize(const QString &folder);

// "150 MB" or "1.9 GB", rounded down.
QString archiveSizeText(qint64 bytes);
// Megabytes or gigabytes, as a file size reads.
QString attachmentsSizeText(qint64 bytes);

bool isSuppressed(const UserDefaults &defaults, SuggestionKind kind, const Date &now);
void recordDismissal(UserDefaults &defaults, SuggestionKind kind, const Date &now);

} // namespace Housekeeping
