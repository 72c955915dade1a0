#pragma once

class FloatingObjectView;

// An image view draws as an export does, or again as on the note
// (FloatingImageView::setExportSnapshotMode()); nothing for another kind's view. Out of the
// class, so the export need not include it (the definition is in
// FloatingImageView+Decoding.cpp).
void setImageExportSnapshotMode(FloatingObjectView &view, bool active);
