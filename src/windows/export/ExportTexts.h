#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

// The PDF and PNG exports' messages, each keyed by its English text.
namespace ExportTexts {

inline QString text(const char *english)
{
    return QCoreApplication::translate("Export", english);
}

inline QString couldNotCapture()
{
    return text("Couldn't capture the note.");
}

} // namespace ExportTexts
