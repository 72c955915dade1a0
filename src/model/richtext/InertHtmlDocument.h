#pragma once

#include <QtGui/QTextDocument>

// A document for HTML from another program: it loads nothing the HTML names (no style sheet,
// no image, no file), where a plain QTextDocument reads local files such as /dev/zero.
class InertHtmlDocument final : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};
