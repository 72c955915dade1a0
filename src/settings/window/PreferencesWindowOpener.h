#pragma once

class PreferencesServices;
class QWidget;

// Shows the one preferences window, making it on first use; the window takes a requested tab
// as it shows. Answers the window.
namespace PreferencesWindowOpener {

QWidget &open(PreferencesServices &services);

} // namespace PreferencesWindowOpener
