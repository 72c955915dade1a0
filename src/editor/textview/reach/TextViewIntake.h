#pragma once

#include <memory>

class AttachmentIntakeServices;
class MirvoTextView;

// The note around a text view as its imports reach it, without the view's class.

// None outside a note.
const std::shared_ptr<AttachmentIntakeServices> &intakeServices(const MirvoTextView &view);
void setIntakeServices(MirvoTextView &view, std::shared_ptr<AttachmentIntakeServices> services);
