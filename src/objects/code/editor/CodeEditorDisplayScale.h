#pragma once

#include <QtGui/QImage>

class QFont;
class QTextEdit;

// Shows a text edit's document magnified without changing it: the unsized text follows a
// scaled copy of the editor font, and sized runs are laid out for a device whose resolution
// is scaled alike. Caret, hit testing, selection and the input method's rectangle all read the
// same layout, so they stay in step; text, formats and undo are untouched.
class CodeEditorDisplayScale
{
public:
    void apply(QTextEdit &view, const QFont &editorFont, double zoom);
    double zoom() const { return m_zoom; }

private:
    QImage m_device{1, 1, QImage::Format_ARGB32};
    double m_zoom = 1;
};
