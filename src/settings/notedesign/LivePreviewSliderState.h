#pragma once

#include <QtCore/QObject>
#include <optional>

// The values being dragged on the Note Design sliders, one record for the whole program: while
// a drag lasts the value lives only here (the sample note and the stage follow it), and the tab
// writes the preference once, at the release, then empties the field again. It also says
// whether the sample is hidden for its close animation.
class LivePreviewSliderState final : public QObject
{
    Q_OBJECT

public:
    static LivePreviewSliderState &shared();

    std::optional<double> fontSize() const { return m_fontSize; }
    std::optional<double> opacity() const { return m_opacity; }
    std::optional<double> textOpacity() const { return m_textOpacity; }
    // The sample note is hidden for its close animation; the stage glow fades with it.
    bool notePreviewHiddenForClose() const { return m_hiddenForClose; }
    void setNotePreviewHiddenForClose(bool hidden);
    void setFontSize(std::optional<double> value);
    void setOpacity(std::optional<double> value);
    void setTextOpacity(std::optional<double> value);
    void clear();

Q_SIGNALS:
    void changed();

private:
    std::optional<double> m_fontSize;
    std::optional<double> m_opacity;
    std::optional<double> m_textOpacity;
    bool m_hiddenForClose = false;
};
