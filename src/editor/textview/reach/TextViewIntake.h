#pragma once

#include <memory>

class AttachmentIntake;
class AttachmentIntakeServices;
class MirvoTextView;

// The note around a text view as its imports reach it, without the view's class.

// None outside a note.
const std::shared_ptr<AttachmentIntakeServices> &intakeServices(const MirvoTextView &view);
void setIntakeServices(MirvoTextView &view, std::shared_ptr<AttachmentIntakeServices> services);
// What brings dropped and pasted files, folders, images and media in.
AttachmentIntake &attachmentIntake(const MirvoTextView &view);
