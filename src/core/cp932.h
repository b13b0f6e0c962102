#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>

struct UConverter;

namespace vorlane {

// The Shift JIS code (code page 932) of a basic-plane unit: 1 or 2 bytes written to `bytes`, or
// 0 when the code page has no code for it. Control characters keep their own byte (0x1A, 0x1C
// and 0x7F are not exchanged for one another); the JIS forms of the wave dash, double vertical
// line, minus sign, cent, pound, not sign and em dash take the codes of their Windows forms
// (81 60, 81 61, 81 7C, 81 91, 81 92, 81 CA, 81 5C); a private-use unit that only a one-way
// mapping reaches has no code. What is left agrees with the common CP932 encoders.
int cp932Encode(char16_t c, unsigned char bytes[2]);

// The units that a decoder of code page 932 exchanges among the control characters, put back:
// bytes 1A, 1C and 7F read as U+001A, U+001C and U+007F.
void restoreCp932Controls(QString &text);

// Shift JIS as code page 932 defines it, one character at a time, without substitutes: what the
// code page cannot hold is reported instead of turned into a question mark or a middle dot.
class Cp932Codec
{
public:
    Cp932Codec();
    ~Cp932Codec();
    Cp932Codec(const Cp932Codec &) = delete;
    Cp932Codec &operator=(const Cp932Codec &) = delete;

    // The bytes (one or two) of a basic-plane unit; 0 when the code page cannot hold it.
    int encode(char16_t c, unsigned char bytes[2]) { return cp932Encode(c, bytes); }
    // The character of one complete code of one or two bytes; empty when it holds none.
    QString decode(QByteArrayView bytes);

private:
    struct Close
    {
        void operator()(UConverter *c) const;
    };
    std::unique_ptr<UConverter, Close> m_converter;
};

} // namespace vorlane
