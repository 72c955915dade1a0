#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

// How pasted plain text is recognised before it is pasted: a web link to offer as a link
// card, a long text to offer as a text block. All are pure.
namespace PasteRecognition {

// True when the text's host part (everything before the first "/", ":", "?" or "#") is a
// dotted domain name whose last label is two or more ASCII letters ("EXAMPLE.COM/path").
bool looksLikeWebHost(QStringView text);

// The web address a pasted string names: one word (no white space or line break once
// trimmed) holding "://" or starting with a web host, made into an http or https URL
// ("https://" in front when it names no scheme). None for anything else.
std::optional<QUrl> pastedWebLink(QStringView pasted);

// A paste long enough to offer as a text block: only with nothing selected, and counted in
// user-perceived characters of the trimmed text: 1200 or more, or 600 or more over several
// paragraphs or at least 12 non-blank lines.
bool isLargePlainTextPaste(QStringView pasted, qsizetype selectedLength);

} // namespace PasteRecognition
