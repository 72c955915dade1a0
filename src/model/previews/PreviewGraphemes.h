#pragma once

#include <QtCore/QString>

// Moving through text by user-perceived characters, as preview limits count them.
namespace PreviewGraphemes {

// The UTF-16 index n characters after (before, for negative n) index, stopping at either end.
qsizetype offsetIndex(QStringView text, qsizetype index, qsizetype n);
// Where the first `limit` characters end; -1 when the text has no more than `limit` characters.
qsizetype cutIndex(QStringView text, qsizetype limit);
// The text cut to its first `limit` characters followed by "…", when it has more.
QString truncated(const QString &text, qsizetype limit);

} // namespace PreviewGraphemes
