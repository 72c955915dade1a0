#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

// The languages the highlighter colours.
enum class HighlightLanguage { swift, javascript, typescript, python, json, shell, sql };

// Which of them a block is coloured as, from its stored name or, failing that, its text.
namespace HighlightLanguages {

// A language name for a text ("Kotlin", "Python"), or none; the general detector of the code
// blocks is passed in so that this stays free of it.
using Detector = std::function<std::optional<QString>(const QString &text)>;

// The alias table on the lower-cased name ("js", "py", "zsh" ...); anything else is none.
std::optional<HighlightLanguage> fromName(const std::optional<QString> &name);
// A few telling substrings of the trimmed text; none when nothing fits.
std::optional<HighlightLanguage> guess(const QString &text);
// A given name is taken as it is ("Text", "Plain Code" and unknown names colour nothing); with
// none, the detector's answer when it names a known language, else the guess. An empty
// detector answers none.
std::optional<HighlightLanguage> resolve(const std::optional<QString> &name, const QString &text,
                                         const Detector &detect = {});

} // namespace HighlightLanguages
