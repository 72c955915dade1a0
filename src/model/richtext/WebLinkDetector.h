#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QStringView>
#include <QtCore/QUrl>
#include <optional>

// Web addresses written in text: "http://…", "https://…" and "www.…" (which opens as https).
// One expression serves typed links and cleaned pasted links alike, so both agree on where an
// address ends: at white space, an object character or a quote, without the sentence
// punctuation that follows it (a closing bracket stays when the address opened it).
namespace WebLinkDetector {

struct Match
{
    TextRange range; // UTF-16, within the searched text
    QUrl url;

    bool operator==(const Match &) const = default;
};

// Every address in the text, in order.
QList<Match> matches(QStringView text);
// The address that is the whole text, if it is one.
std::optional<QUrl> exactMatch(QStringView text);
// How long a link's text looks on screen: its user-perceived characters.
qsizetype displayLength(QStringView text);

} // namespace WebLinkDetector
