/*
 * Builds the strip under the editor and keeps its title, counts and zoom label in step with the
 * toolbar state. Changes of draft, language or zoom all lead to refresh, which reads everything
 * anew from the state. The zoom button's menu works the other way: its rows only change the state,
 * and the label follows through the signal. The static helpers that count and format need no
 * footer instance.
 */
#include "objects/code/toolbar/CodeEditorFooter.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/values/text/TextCharacters.h"
#include "objects/code/toolbar/CodeToolbarState.h"
#include "objects/code/toolbar/CodeToolbarMenuButton.h"

#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <cmath>

namespace {

QString footerText(const char *text)
{
    return QCoreApplication::translate("CodeEditorFooter", text);
}

// The characters Unicode treats as mandatory line breaks, from line feed to the paragraph
// separator. CR LF needs two characters, so footerLineEnd joins it.
bool footerLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// The end of the line at `from`, its terminator (CR LF as one) included.
qsizetype footerLineEnd(const QString &text, qsizetype from)
{
    qsizetype at = from;
    while (at < text.size() && !footerLineBreak(text[at]))
        ++at;
    if (at < text.size()) {
        // The size check comes before the look at the next character, so a CR at the very end
        // counts as a break of its own.
        const bool crlf = text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n';
        at += crlf ? 2 : 1;
    }
    return at;
}

} // namespace

CodeEditorFooter::CodeEditorFooter(CodeToolbarState &state, QWidget *parent)
    : QWidget(parent), m_state(state)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(28, 16, 28, 20);
    row->setSpacing(8);
    m_title = new QLabel(this);
    m_badge = new QLabel(QStringLiteral("TXT"), this);
    m_badge->setContentsMargins(6, 2, 6, 2);
    // Set once here; refresh leaves the badge's visibility alone.
    m_badge->setVisible(state.isTextBlock());
    m_statistics = new QLabel(this);
    // The callbacks below hold a guarded pointer, which turns null if the state is destroyed
    // before they run.
    QPointer<CodeToolbarState> target(&state);
    m_zoom = new CodeToolbarMenuButton(CodeToolbarPills::zoom(), zoomPercent(state.zoomLevel()),
                                   [target](QMenu &menu) {
                                       if (target)
                                           fillZoomMenu(menu, *target);
                                   },
                                   this);
    m_zoom->setAccessibleName(footerText("View zoom"));
    m_zoom->setToolTip(footerText("View zoom: magnifies without changing font sizes (pinch works too)"));
    // Worked out at each query, so it needs no update in refresh. A zoom of 1.25 reads as "125
    // percent".
    m_zoom->accessibleValue = [target] {
        return target ? footerText("%1 percent").arg(std::lround(target->zoomLevel() * 100))
                      : QString();
    };
    for (QLabel *label : {m_title, m_badge, m_statistics})
        label->setForegroundRole(QPalette::WindowText);
    row->addWidget(m_title);
    row->addWidget(m_badge);
    row->addStretch(1);
    row->addWidget(m_statistics);
    row->addWidget(m_zoom);
    connect(&state, &CodeToolbarState::draftChanged, this, &CodeEditorFooter::refresh);
    connect(&state, &CodeToolbarState::chosenLanguageChanged, this, &CodeEditorFooter::refresh);
    connect(&state, &CodeToolbarState::zoomLevelChanged, this, &CodeEditorFooter::refresh);
    refresh();
}

qsizetype CodeEditorFooter::characterCount(const QString &text)
{
    return TextCharacters::graphemeCount(text);
}

qsizetype CodeEditorFooter::lineCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    qsizetype count = 0;
    // footerLineEnd moves on by at least one character while text is left, so the loop ends. For
    // "a\r\nb\n" it counts "a\r\n" and "b\n", and the final break adds the empty line after it: 3.
    for (qsizetype at = 0; at < text.size(); at = footerLineEnd(text, at))
        ++count;
    return count + (codeEndsWithLineBreak(text) ? 1 : 0);
}

QString CodeEditorFooter::statistics(const QString &text)
{
    return footerText("%1 characters").arg(characterCount(text)) + QStringLiteral(" \u2022 ") +
           footerText("%1 lines").arg(lineCount(text));
}

QString CodeEditorFooter::title(const CodeToolbarState &state)
{
    if (state.isTextBlock())
        return footerText("Plain Text Block");
    return footerText("Code Block · %1").arg(state.languageDisplayName());
}

QString CodeEditorFooter::zoomPercent(double zoom)
{
    // Rounded and not cut, so a product that falls just under a whole percent does not show one
    // too few.
    return QString::number(std::lround(zoom * 100)) + u'%';
}

const QList<double> &CodeEditorFooter::zoomLevels()
{
    static const QList<double> levels{0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};
    return levels;
}

void CodeEditorFooter::fillZoomMenu(QMenu &menu, CodeToolbarState &state)
{
    QPointer<CodeToolbarState> target(&state);
    for (const double level : zoomLevels()) {
        // A zoom reached in other ways need not equal a level exactly: 1.004 still marks 100%,
        // while 1.1 marks none. The levels are at least 0.25 apart, so no more than one row is
        // marked.
        CodeToolbarMenus::addCheckRow(menu, zoomPercent(level),
                                  std::abs(state.zoomLevel() - level) < 0.01, [target, level] {
                                      if (target)
                                          target->setZoomLevel(level);
                                  });
    }
    menu.addSeparator();
    // The keys are only part of the label; no shortcut is set on the action here. The menu is both
    // owner and context, so the connection ends with it.
    menu.addAction(footerText("Zoom In  Ctrl+Alt+="), &menu, [target] {
        if (target)
            target->zoomIn();
    });
    menu.addAction(footerText("Zoom Out  Ctrl+Alt+-"), &menu, [target] {
        if (target)
            target->zoomOut();
    });
    menu.addAction(footerText("Actual Size  Ctrl+Alt+0"), &menu, [target] {
        if (target)
            target->setZoomLevel(1.0);
    });
}

void CodeEditorFooter::refresh()
{
    m_title->setText(title(m_state));
    // Counts the whole draft again on each refresh, also when only the zoom or the language
    // changed.
    m_statistics->setText(statistics(m_state.draft()));
    m_zoom->setText(zoomPercent(m_state.zoomLevel()));
    // The label's width changes, as from "50%" to "300%", so the layout is told to ask for the
    // button's size again.
    m_zoom->updateGeometry();
}
