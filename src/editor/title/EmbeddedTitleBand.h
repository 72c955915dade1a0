#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <optional>

class MirvoTextView;

// The embedded title's band at the top of one view: nothing of the text is painted in it and
// the caret stays out. With it the headroom the first line keeps for glyphs that rise above
// their font's ascender. Owned by the view.
class EmbeddedTitleBand
{
public:
    explicit EmbeddedTitleBand(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static EmbeddedTitleBand &of(const MirvoTextView &view);
    EmbeddedTitleBand(const EmbeddedTitleBand &) = delete;
    EmbeddedTitleBand &operator=(const EmbeddedTitleBand &) = delete;

    bool alwaysShown() const { return m_alwaysShown; }
    double height() const { return m_height; }
    void set(bool alwaysShown, double height);
    // The band in view coordinates, when it is on.
    std::optional<QRectF> rect() const;
    double firstLineHeadroom() const;

private:
    MirvoTextView &m_view;
    bool m_alwaysShown = false;
    double m_height = 0;
    // The first line the headroom was last measured for, with its fonts.
    mutable std::optional<QString> m_cachedFirstLineSnapshot;
    mutable double m_cachedFirstLineOvershoot = 0;
};
