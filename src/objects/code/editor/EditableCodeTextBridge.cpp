#include "objects/code/editor/EditableCodeTextBridge.h"

#include "objects/code/CodeGutterTextView.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetricsF>
#include <QtGui/QTextOption>

void EditableCodeTextBridge::applyParagraphStyle(CodeGutterTextView &view,
                                                 const EditableCodeTextBridge &bridge)
{
    QTextDocument &document = *view.document();
    // Measured as the text is laid out: in the shown font, for the layout's device.
    QPaintDevice *device = document.documentLayout()->paintDevice();
    const QFontMetricsF metrics = device ? QFontMetricsF(view.font(), device)
                                         : QFontMetricsF(view.font());
    QTextOption option = document.defaultTextOption();
    option.setTabs({});
    option.setTabStopDistance(metrics.horizontalAdvance(u' ') * bridge.effectiveTabSize());
    // Code runs left to right (right-to-left words inside a line still read right to left); a
    // fixed base direction also spares the layout a scan of every line after an edit.
    option.setTextDirection(bridge.richTextMode ? Qt::LayoutDirectionAuto : Qt::LeftToRight);
    document.setDefaultTextOption(option);
}

void EditableCodeTextBridge::applyWrapMode(CodeGutterTextView &view, bool wraps)
{
    view.setHorizontalScrollBarPolicy(wraps ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    view.setLineWrapMode(wraps ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    if (view.showsLineNumbers())
        view.refreshGutter();
}
