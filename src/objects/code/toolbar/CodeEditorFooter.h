#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class CodeToolbarState;
class QLabel;
class CodeToolbarMenuButton;
class QMenu;

// The editor's footer: what the block is, how many characters and lines it holds, and the view
// zoom, which magnifies the text area without changing a font size.
class CodeEditorFooter : public QWidget
{
    Q_OBJECT

public:
    explicit CodeEditorFooter(CodeToolbarState &state, QWidget *parent = nullptr);

    // User-perceived characters, so an emoji with its modifiers counts once.
    static qsizetype characterCount(const QString &text);
    // An empty text has none; a final line break adds the empty line after it.
    static qsizetype lineCount(const QString &text);
    static QString statistics(const QString &text);
    static QString title(const CodeToolbarState &state);
    static QString zoomPercent(double zoom);
    static const QList<double> &zoomLevels();
    static void fillZoomMenu(QMenu &menu, CodeToolbarState &state);

    QLabel *titleLabel() const { return m_title; }
    QLabel *badge() const { return m_badge; }
    QLabel *statisticsLabel() const { return m_statistics; }
    CodeToolbarMenuButton *zoomButton() const { return m_zoom; }

private:
    void refresh();

    CodeToolbarState &m_state;
    QLabel *m_title = nullptr;
    QLabel *m_badge = nullptr;
    QLabel *m_statistics = nullptr;
    CodeToolbarMenuButton *m_zoom = nullptr;
};
