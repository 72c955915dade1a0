#pragma once

#include "model/previews/StructuredCardPreview.h"

#include <functional>

// An object preview not built yet: the object's top and the builder with its inputs, so only
// the entries kept after cutting are built.
struct PreviewEntry
{
    double sortKey = 0;
    std::function<StructuredCardPreview()> builder;
};

namespace ObjectPreviews {

// The entries from the top of the note down (equal keys keep their order), the first `limit`
// of them unless unlimited. An entry whose key is not a number goes last.
QList<PreviewEntry> cutPreviewEntries(QList<PreviewEntry> entries, qsizetype limit, bool unlimited);

} // namespace ObjectPreviews
