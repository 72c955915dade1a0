#pragma once

// The program's one file preview window, as the panels above the windows see it: whether it
// shows, and closing it for whoever fed it.
namespace SharedFilePreview {

bool isVisible();
// Closes the preview; nothing when it does not show.
void close();

} // namespace SharedFilePreview
