/*
 * Shows the Undo button over a frosted strip and passes its click on as undoRequested; taking the
 * removal back is left to whoever is connected to that signal, and the bar neither hides itself
 * nor knows what was removed.
 */
#include "capture/keywords/graph/KeywordGraphUndoBar.h"

#include "capture/keywords/KeywordColors.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QToolButton>

KeywordGraphUndoBar::KeywordGraphUndoBar(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    // The stretch comes before the button and takes up the spare width, which keeps the button at
    // the end.
    row->addStretch();
    auto *button = new QToolButton(this);
    button->setText(tr("Undo"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(SymbolRegistry::icon(QStringLiteral("arrow.uturn.backward"),
                                         KeywordColors::primary(palette()), 14));
    button->setToolTip(tr("Undo (Ctrl+Z)"));
    row->addWidget(button);
    m_button = button;
    connect(button, &QToolButton::clicked, this, &KeywordGraphUndoBar::undoRequested);
}

void KeywordGraphUndoBar::paintEvent(QPaintEvent *)
{
    // The library's toolbar frost, opaque enough to read over the graph without a compositor.
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Window);
    painter.fillRect(rect(), ColorMixing::withOpacity(window, 0.94));
    // Drawn after the frost, which would cover it.
    painter.fillRect(QRectF(0, 0, width(), 1),
                     ColorMixing::withOpacity(KeywordColors::primary(palette()), 0.1));
}
