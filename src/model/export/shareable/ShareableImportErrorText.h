#pragma once

#include "model/export/shareable/ShareableImportError.h"

#include <QtCore/QString>

// The sentence the import failure alert shows for `error`; never empty.
QString errorDescription(ShareableImportError error);
