#pragma once

class EmbeddedTitleBand;
class MirvoTextView;
class NoteTitleStrip;
class TitleStripForObjects;

// The title a note text view carries at its top, for code that lays out, reads or works it
// and needs nothing else of the view.

NoteTitleStrip &titleStrip(const MirvoTextView &view);
// The band of the text the title keeps clear.
EmbeddedTitleBand &embeddedTitleBand(const MirvoTextView &view);
// The title strip as the floating objects reach it.
TitleStripForObjects &titleStripForObjects(const MirvoTextView &view);
