#pragma once

class QString;

// The undo name of a caption changed from `old` to `now` (empty for none): "Add Caption" when
// there was none, "Remove Caption" when none is left, else "Edit Caption".
QString captionStepName(const QString &old, const QString &now);
