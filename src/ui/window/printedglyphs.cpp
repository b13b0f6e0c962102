/*
 * Paints laid-out rows on a printer, sending colour-font glyphs to the page as images and every
 * other glyph as text. colourFont caches, per family, style and pixel size, whether the font has
 * colour tables. picture caches one image per font key and glyph index, rendered at the font's
 * size and shrunk by m_imageScale. Drawing a row splits it into glyph runs and hands each run to
 * the run overload.
 */
#include "printedglyphs.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLine>
#include <cmath>

namespace vorlane {

PrintedGlyphs::PrintedGlyphs(qreal imageDpi, qreal deviceDpi)
    : m_imageScale(deviceDpi > 0 ? std::min<qreal>(1, imageDpi / deviceDpi) : 1)
{}

bool PrintedGlyphs::isColourFont(const QRawFont &font)
{
    // The small tables only: the colour bitmap data itself can be megabytes.
    for (const char *table : {"CBLC", "COLR", "sbix", "SVG "}) {
        if (!font.fontTable(table).isEmpty())
            return true;
    }
    return false;
}

QString PrintedGlyphs::fontKey(const QRawFont &font)
{
    // Fonts that share family, style and pixel size share cache entries.
    return font.familyName() + u'/' + font.styleName() + u'/' + QString::number(font.pixelSize());
}

bool PrintedGlyphs::colourFont(const QRawFont &font)
{
    const QString key = fontKey(font);
    auto it = m_colour.constFind(key);
    if (it == m_colour.constEnd())
        it = m_colour.insert(key, isColourFont(font));
    return it.value();
}

const PrintedGlyphs::Picture &PrintedGlyphs::picture(const QRawFont &font, quint32 glyph)
{
    const QPair<QString, quint32> key{fontKey(font), glyph};
    auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return it.value();
    // The advance box from ascent to descent, with the glyph's own bounds where they reach out.
    const QList<QPointF> advances = font.advancesForGlyphIndexes(QList<quint32>{glyph});
    const qreal advance = advances.isEmpty() ? 0 : advances.first().x();
    // The box is at least 1 wide, so a glyph with no advance still gets a nonempty image. The
    // aligned rectangle rounds outward to whole pixels.
    QRectF box(0, -font.ascent(), std::max<qreal>(advance, 1), font.ascent() + font.descent());
    box |= font.boundingRect(glyph);
    box = box.toAlignedRect();
    // Drawn at the device's size as the screen draws it, then brought down to the image's.
    QImage image(box.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter ip(&image);
        QGlyphRun one;
        one.setRawFont(font);
        one.setGlyphIndexes({glyph});
        one.setPositions({QPointF(0, 0)});
        // Drawing at minus the box's top left puts the box corner at the image origin.
        ip.drawGlyphRun(-box.topLeft(), one);
    }
    if (m_imageScale < 1) {
        // Each side is scaled and rounded up, and is never below 1. For example, 40×50 at 0.5
        // becomes 20×25.
        const QSize small(std::max(1, int(std::ceil(image.width() * m_imageScale))),
                          std::max(1, int(std::ceil(image.height() * m_imageScale))));
        image = image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return m_pictures.insert(key, {image, box}).value();
}

void PrintedGlyphs::draw(QPainter &p, const QGlyphRun &run, const QPointF &origin)
{
    if (!colourFont(run.rawFont())) {
        p.drawGlyphRun(origin, run);
        return;
    }
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const Picture &pic = picture(run.rawFont(), glyphs[i]);
        // The image is drawn into the full-size box in device units, so a shrunk image is
        // stretched back over the glyph's area.
        p.drawImage(pic.box.translated(origin + positions[i]), pic.image);
    }
}

void PrintedGlyphs::draw(QPainter &p, const QTextLine &row, const QPointF &origin)
{
    for (const QGlyphRun &run : row.glyphRuns())
        draw(p, run, origin);
}

} // namespace vorlane
