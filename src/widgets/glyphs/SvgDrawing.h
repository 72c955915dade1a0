#pragma once

#include <memory>

class QByteArray;
class QPainter;
class QRectF;
class QString;
struct SvgFunctions;

// An SVG document parsed once and drawn at any size, through the svg module loaded with the first
// drawing (SvgFunctions): Qt SVG is not needed to show the notes. Invalid when the bytes or file
// hold no SVG, or the module is missing; an invalid drawing draws nothing.
class SvgDrawing
{
public:
    explicit SvgDrawing(const QByteArray &svg);
    // The file's bytes, a resource path included.
    static SvgDrawing fromFile(const QString &path);

    bool isValid() const { return m_drawing != nullptr; }
    void render(QPainter *painter, const QRectF &bounds) const;

private:
    struct Release
    {
        const SvgFunctions *functions;
        void operator()(void *drawing) const;
    };
    std::unique_ptr<void, Release> m_drawing;
};
