#pragma once

#include <QtCore/QString>

// The titles of conflict copies: the note's title with "(Conflict Copy)" after it, in the
// user's language.
namespace ConflictCopyTitles {

QString suffix();
// Trimmed; a title that already carries the suffix keeps it once; a blank one is the suffix.
QString titled(const QString &title);
// The trimmed title with a trailing suffix taken off, for naming the note that was copied.
QString withoutSuffix(const QString &title);

} // namespace ConflictCopyTitles
