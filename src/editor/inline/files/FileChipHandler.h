#pragma once

class InlineObjectHandler;
class MirvoTextView;

// The handler of the file chips of the note layout: 92 by 75 points whatever the note's font,
// the icon with the extension, the name line below it (left out while the name is edited). The
// chip's bottom lies on the descender line of its character's font, so a line holding only a
// chip is as tall as the chip. A chip finds its record and colours in the view's controller at
// every call; one without them takes no room and draws nothing.
InlineObjectHandler *makeFileChipHandler(MirvoTextView &view);
