/*
 * Converts between fixed, NUL-terminated Windows-1252 byte fields and QString. ByteToUnicode and
 * UnicodeToByte convert single characters, consulting kHigh only for bytes 0x80..0x9F; every other
 * byte equals its code point. The public helpers bound each read by the field size and zero-fill
 * the rest of any destination field.
 */
#include "core/platform/ansi.h"

#include <cstring>

namespace korvel {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined,
// which are kept as the C1 control of the same number so every byte round-trips.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t ByteToUnicode(unsigned char b)
{
    // A zero slot in the table falls through, so that byte maps to the code point with the same
    // number.
    if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
        return kHigh[b - 0x80];
    return b;
}

char UnicodeToByte(char16_t c)
{
    // Characters that equal their byte need no search. Others look up their place in kHigh, and a
    // C1 control whose slot is zero comes back as itself, mirroring ByteToUnicode.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
        if (kHigh[i] == 0 && c == 0x80 + i)
            return static_cast<char>(c);
    }
    // '?' doubles as the failure mark, which is why QStringToAnsiBytes checks whether the input
    // was a real '?'.
    return '?';
}

}  // namespace

std::size_t AnsiLength(const char* bytes, std::size_t n)
{
    // memchr keeps the scan within n bytes, so an unterminated field is never read past its end.
    const void* nul = std::memchr(bytes, 0, n);
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : n;
}

QString AnsiToQString(const char* bytes, std::size_t n)
{
    const std::size_t len = AnsiLength(bytes, n);
    QString out(static_cast<qsizetype>(len), Qt::Uninitialized);
    QChar* d = out.data();
    for (std::size_t i = 0; i < len; ++i)
        d[i] = QChar(ByteToUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

void QStringToAnsi(const QString& text, char* dst, std::size_t n)
{
    if (n == 0)
        return;
    std::size_t len = 0;
    for (const QChar ch : text) {
        // Stops one byte short of n to leave room for the terminator. An embedded U+0000 ends the
        // text, just as it would in the field.
        if (len + 1 >= n)
            break;
        const char16_t u = ch.unicode();
        if (u == 0)
            break;
        dst[len++] = UnicodeToByte(u);
    }
    std::memset(dst + len, 0, n - len);
}

QByteArray QStringToAnsiBytes(const QString& text, bool htmlReferences)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const char b = UnicodeToByte(u);
        // A '?' result counts as a miss only when the input character was not '?' itself.
        if (b != '?' || u == u'?') {
            out += b;
            continue;
        }
        char32_t code = u;
        // A surrogate pair becomes one reference to the full code point, while a lone surrogate is
        // referenced by its own value.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(u, text[++i].unicode());
        if (htmlReferences)
            out += "&#" + QByteArray::number(static_cast<uint>(code)) + ';';
        else
            out += '?';
    }
    return out;
}

void CopyAnsi(char* dst, std::size_t n, const char* src, std::size_t srcLen)
{
    if (n == 0)
        return;
    std::size_t len = src ? AnsiLength(src, srcLen) : 0;
    if (len > n - 1)
        len = n - 1;
    if (len)
        std::memmove(dst, src, len);
    std::memset(dst + len, 0, n - len);
}

void CopyAnsi(char* dst, std::size_t n, const char* src)
{
    CopyAnsi(dst, n, src, src ? std::strlen(src) : 0);
}

}  // namespace korvel
