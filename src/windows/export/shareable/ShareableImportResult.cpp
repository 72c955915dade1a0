/*
 * Builds failed import results and picks the text that explains them.
 */
#include "windows/export/shareable/ShareableImportResult.h"

#include "model/export/shareable/ShareableImportErrorText.h"

QString ShareableImportResult::failureText() const
{
    // The import's own error comes before a system message; a successful result gives an empty
    // string.
    if (error)
        return errorDescription(*error);
    return systemMessage.value_or(QString());
}

ShareableImportResult ShareableImportResult::failed(ShareableImportError error)
{
    ShareableImportResult result;
    result.error = error;
    return result;
}

ShareableImportResult ShareableImportResult::failed(const QString &systemMessage)
{
    ShareableImportResult result;
    result.systemMessage = systemMessage;
    return result;
}
