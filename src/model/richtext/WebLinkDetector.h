#pragma once

#include "model/values/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QStringView>
#include <QtCore/QUrl>

// A web address found in plain text: where it is (UTF-16) and the URL it names. An address
// written without a scheme ("www.example.com") names its http URL.
struct WebLinkMatch
{
    TextRange range;
    QUrl url;

    bool operator==(const WebLinkMatch &) const = default;
};

// The one detector of web addresses written in text: http and https addresses and the
// "www." form. Trailing punctuation that ends a sentence is not part of an address.
namespace WebLinkDetector {

QList<WebLinkMatch> matches(QStringView text);

} // namespace WebLinkDetector
