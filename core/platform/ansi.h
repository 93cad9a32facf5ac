#pragma once
// Fixed char[N] fields hold Windows-1252 bytes, NUL-terminated, at most N - 1 characters.
// These helpers are the only place where such bytes become QString and back.
#include <QByteArray>
#include <QString>
#include <cstddef>

namespace korvel {

// Bytes up to the first NUL (or all n bytes when there is none) as text.
QString AnsiToQString(const char* bytes, std::size_t n);

// Text as Windows-1252 into dst[n]: characters outside the code page become '?';
// cut at n - 1 bytes; always terminated and the rest zero-filled. n == 0 writes nothing.
void QStringToAnsi(const QString& text, char* dst, std::size_t n);

// Text of any length as Windows-1252 bytes. A character outside the code page becomes '?', or
// with htmlReferences its numeric character reference ("&#8364;" style), which HTML shows as
// the character itself.
QByteArray QStringToAnsiBytes(const QString& text, bool htmlReferences);

// Bytes of src (up to its NUL or srcLen) into dst[n], cut at n - 1 bytes, terminated, zero-filled.
void CopyAnsi(char* dst, std::size_t n, const char* src, std::size_t srcLen);
void CopyAnsi(char* dst, std::size_t n, const char* src);

template <std::size_t N>
QString AnsiToQString(const char (&field)[N])
{
    return AnsiToQString(field, N);
}

template <std::size_t N>
void QStringToAnsi(const QString& text, char (&field)[N])
{
    QStringToAnsi(text, field, N);
}

template <std::size_t N>
void CopyAnsi(char (&field)[N], const char* src)
{
    CopyAnsi(field, N, src);
}

// Length of a possibly unterminated field.
std::size_t AnsiLength(const char* bytes, std::size_t n);

}  // namespace korvel
