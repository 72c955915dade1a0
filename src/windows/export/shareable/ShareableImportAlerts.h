#pragma once

#include "platform/desktop/AlertRequest.h"

struct ShareableImportResult;

// The two alerts that end the import of a shared note file.
namespace ShareableImportAlerts {

AlertRequest importFailed(const ShareableImportResult &result);
AlertRequest missingAttachments(int leftOutCount);

} // namespace ShareableImportAlerts
