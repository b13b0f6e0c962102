#include "widthmap.h"

namespace vorlane {

namespace {

// Japanese punctuation with a half-width form of its own.
struct Pair
{
    char16_t full;
    char16_t half;
};
constexpr Pair kPunctuation[] = {
    {0x3001, 0xFF64}, // 、
    {0x3002, 0xFF61}, // 。
    {0x300C, 0xFF62}, // 「
    {0x300D, 0xFF63}, // 」
    {0x30FB, 0xFF65}, // ・
    {0x30FC, 0xFF70}, // ー
};

} // namespace

QString toHalfWidth(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text[i].unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) {
            u = char16_t(u - 0xFF01 + 0x21);
        } else if (u == 0x3000) {
            u = u' ';
        } else {
            for (const Pair &p : kPunctuation) {
                if (p.full == u) {
                    u = p.half;
                    break;
                }
            }
        }
        d[i] = QChar(u);
    }
    return out;
}

QString toFullWidth(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text[i].unicode();
        if (u >= 0x21 && u <= 0x7E)
            u = char16_t(u - 0x21 + 0xFF01);
        else if (u == u' ')
            u = 0x3000;
        d[i] = QChar(u);
    }
    return out;
}

} // namespace vorlane
