#pragma once

class FloatingObjectHost;

// What an insert menu asks of the link previews' hosting on a note, as LinkPreviewHosting's
// promptAndInsert answers, out of the class, so it need not include it (the definition is in
// LinkPreviewHosting.cpp): asks for an address, then inserts it. The kind is installed.
void promptAndInsertLinkPreview(FloatingObjectHost &host);
