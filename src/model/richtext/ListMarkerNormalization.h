#pragma once

#include <QtCore/QString>

// Checklist markers as the editor writes them: "◯" or "◉" and a no-break space, the squares
// "☐" and "☑" and an ordinary space read as their circles; a checklist line whose content is
// blank loses the blank, and an empty bullet line becomes "•" and a no-break space. A text
// without a marker glyph comes back unchanged; the line count never changes.
QString normalizeListMarkers(const QString &text);
