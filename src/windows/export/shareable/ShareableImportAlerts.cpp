/*
 * Builds the alerts for a failed import and for one that lost attachments; showing them is up to
 * the caller.
 */
#include "windows/export/shareable/ShareableImportAlerts.h"

#include "windows/export/shareable/ShareableImportResult.h"

#include <QtCore/QCoreApplication>

namespace ShareableImportAlerts {

namespace {

// A free function has no class to name its translation context, so it is given here.
QString tr(const char *text)
{
    return QCoreApplication::translate("ShareableImportAlerts", text);
}

} // namespace

AlertRequest importFailed(const ShareableImportResult &result)
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = tr("Couldn’t Import Shared Note");
    // The result chooses between the import's own error text and the system's message.
    alert.informativeText = result.failureText();
    return alert;
}

// The count is not tested here: a count of 0 would still produce an alert, so call this only when
// something was left out.
AlertRequest missingAttachments(int leftOutCount)
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Informational;
    alert.message = tr("Imported with Missing Attachments");
    alert.informativeText = tr("The note was imported, but %1 attachment(s) couldn’t be included "
                               "(missing, too large, or unreadable).")
                                .arg(leftOutCount);
    return alert;
}

} // namespace ShareableImportAlerts
