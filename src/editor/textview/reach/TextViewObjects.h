#pragma once

#include <memory>

class AttachmentIntakeServices;
class FloatingObjectHost;
class MirvoTextView;
class QUuid;

// What a note text view's floating objects and imports ask of it, without its class.

FloatingObjectHost &floatingObjectHost(const MirvoTextView &view);
// Brings a just-inserted object into sight on the next turn (MirvoTextView::revealInsertedObject).
void revealInsertedObject(MirvoTextView &view, const QUuid &id);
// The note around the editor for imports; none outside a note.
const std::shared_ptr<AttachmentIntakeServices> &intakeServices(const MirvoTextView &view);
