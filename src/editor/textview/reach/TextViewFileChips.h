#pragma once

class FileAttachmentController;
class MirvoTextView;

// The file chips in a note text view's text, for code that reads, opens or lands them and
// needs nothing else of the view.
FileAttachmentController &fileAttachmentController(const MirvoTextView &view);
