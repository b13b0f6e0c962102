#pragma once

#include <QHash>
#include <QImage>
#include <QPair>
#include <QPointF>
#include <QString>

class QGlyphRun;
class QPainter;
class QRawFont;
class QTextLine;

namespace vorlane {

// Draws laid-out rows on a printer. Glyphs of a colour font (emoji) have no outlines for the PDF
// writer, which would leave them out, and embedding that font sets its shared FreeType face to a
// size the font does not have, after which the view draws new emoji as blank gaps: so they go to
// the page as images, rendered once each the way the screen renders them. Every other glyph is
// drawn as text.
class PrintedGlyphs
{
public:
    // `imageDpi`: the resolution of the emoji images; `deviceDpi`: the printer's.
    PrintedGlyphs(qreal imageDpi, qreal deviceDpi);

    // Draws `row` with its layout's origin at `origin`.
    void draw(QPainter &p, const QTextLine &row, const QPointF &origin);
    void draw(QPainter &p, const QGlyphRun &run, const QPointF &origin);

    // Whether `font` draws in colour (has colour bitmap, colour layer or SVG glyphs).
    static bool isColourFont(const QRawFont &font);

private:
    static QString fontKey(const QRawFont &font);
    bool colourFont(const QRawFont &font);
    // The glyph's image and where its top left stands from the glyph's origin (device units).
    struct Picture
    {
        QImage image;
        QRectF box;
    };
    const Picture &picture(const QRawFont &font, quint32 glyph);

    qreal m_imageScale;
    QHash<QString, bool> m_colour;
    QHash<QPair<QString, quint32>, Picture> m_pictures;
};

} // namespace vorlane
