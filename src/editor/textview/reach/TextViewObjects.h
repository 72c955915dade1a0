#pragma once

class FloatingObjectHost;
class MirvoTextView;
class TextViewFootnoteSource;

// What a note text view's floating objects ask of it, without its class.

FloatingObjectHost &floatingObjectHost(const MirvoTextView &view);
// The note's footnotes as the balloon reaches them.
TextViewFootnoteSource &footnoteSource(const MirvoTextView &view);
