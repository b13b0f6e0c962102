#pragma once

#include <QStringView>
#include <span>

namespace vorlane {

// Pixel widths of text in the view font. The reference width is that of "m", the half-width
// column; the line height is that of one row.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    virtual int referenceWidth() const = 0;
    virtual int lineHeight() const = 0;
    virtual int width(QStringView run) const = 0;
    // The widths of every prefix of `run` in one pass: out[i] = width(run.first(i + 1)), for
    // `out` of run.size() entries. The default measures each prefix on its own.
    virtual void prefixWidths(QStringView run, std::span<int> out) const;
};

// The measurer of the headless runner and the tests: 8 pixels a column, 16 a row; combining and
// format characters and variation selectors take no width, East Asian wide and full-width
// characters two columns, everything else one.
class FixedPitchMeasurer : public TextMeasurer
{
public:
    int referenceWidth() const override { return 8; }
    int lineHeight() const override { return 16; }
    int width(QStringView run) const override;
    void prefixWidths(QStringView run, std::span<int> out) const override;

    static int codePointWidth(char32_t cp);
};

} // namespace vorlane
