#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

class AttributedText;

// Writes an AttributedText as RTF: standard words for what other readers understand, and
// ignorable {\*\mirvo...} groups for the rest, so that reading gives back the same value.
// Paragraph attributes are taken from each paragraph's first character. Deterministic.
namespace RtfWriter {

// attachmentEntries[i] names the package file that holds the contents of the i-th
// attachment; empty (or missing) when its contents are not stored. A document comment goes
// into an {\info{\doccomm ...}} group, where readers of the raw bytes find it.
QByteArray write(const AttributedText &text, const QStringList &attachmentEntries = {},
                 QStringView documentComment = {});

} // namespace RtfWriter
