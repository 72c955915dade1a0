#pragma once

class FloatingObjectHost;

// What the note's text view asks of its videos' hosting, out of VideoHosting, so it need not
// include it (the definition is in VideoHosting.cpp): the views redrawn, as redrawViews does;
// nothing while the kind is not installed.
void redrawVideoViews(const FloatingObjectHost &host);
