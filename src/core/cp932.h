#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>

struct UConverter;

namespace vorlane {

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
    int encode(char16_t c, unsigned char bytes[2]);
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
