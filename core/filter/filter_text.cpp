/*
 * Implements the locale-collated text tests and a byte-level shortcut for them.
 * AnsiCollationClasses probes the collator once per byte value and stores a class for each byte,
 * after which Equals and BeginsWith compare Windows-1252 texts without building QStrings.
 */
#include "core/filter/filter_text.h"

#include "core/platform/ansi.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <memory>

namespace korvel {

const QCollator& FilterCollator()
{
    struct Cache {
        QLocale locale;
        std::unique_ptr<QCollator> collator;
    };
    // thread_local keeps each thread's collator apart, and comparing the cached locale on every
    // call rebuilds the collator after the default locale changes.
    thread_local Cache cache;
    const QLocale locale;
    if (!cache.collator || cache.locale != locale) {
        cache.locale = locale;
        cache.collator = std::make_unique<QCollator>(locale);
        cache.collator->setCaseSensitivity(Qt::CaseSensitive);
    }
    return *cache.collator;
}

bool TextEquals(const QCollator& collator, QStringView text, QStringView wanted)
{
    return collator.compare(text, wanted) == 0;
}

bool TextBeginsWith(const QCollator& collator, QStringView text, QStringView prefix)
{
    // left() returns the whole text when it is shorter than the prefix, so a shorter text is
    // compared whole against the longer prefix.
    return collator.compare(text.left(prefix.size()), prefix) == 0;
}

AnsiCollationClasses::AnsiCollationClasses(const QCollator& collator)
{
    QString single[256];
    std::vector<int> kept;
    class_[0] = 0;
    const QString pair = QStringLiteral("aa");
    for (int b = 1; b < 256; ++b) {
        const char c = static_cast<char>(b);
        single[b] = AnsiToQString(&c, 1);
        // A byte is treated as ignored when framing it between two 'a' characters still compares
        // equal to "aa"; byte 0 is put in class 0 without asking.
        const QString framed = QLatin1Char('a') + single[b] + QLatin1Char('a');
        if (collator.compare(framed, pair) == 0)
            class_[b] = 0;
        else
            kept.push_back(b);
    }
    // Sorting by collation order places equal characters next to each other, so each run of equal
    // ones gets one id, starting at 1.
    std::sort(kept.begin(), kept.end(),
              [&](int a, int b) { return collator.compare(single[a], single[b]) < 0; });
    uint8_t id = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i == 0 || collator.compare(single[kept[i - 1]], single[kept[i]]) != 0)
            ++id;
        class_[kept[i]] = id;
    }
}

bool AnsiCollationClasses::Equals(const char* text, std::size_t textLength, const char* wanted,
                                  std::size_t wantedLength) const
{
    // The collator is never asked about an empty text: it is equal only to another empty one.
    if (textLength == 0 || wantedLength == 0)
        return textLength == wantedLength;
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        // Ignored bytes are skipped on both sides before each pair is compared, so if byte X is
        // ignored, "aXb" equals "ab".
        while (i < textLength && class_[static_cast<uint8_t>(text[i])] == 0)
            ++i;
        while (j < wantedLength && class_[static_cast<uint8_t>(wanted[j])] == 0)
            ++j;
        if (i == textLength || j == wantedLength)
            return i == textLength && j == wantedLength;
        if (class_[static_cast<uint8_t>(text[i])] != class_[static_cast<uint8_t>(wanted[j])])
            return false;
        ++i;
        ++j;
    }
}

bool AnsiCollationClasses::BeginsWith(const char* text, std::size_t textLength, const char* prefix,
                                      std::size_t prefixLength) const
{
    return Equals(text, std::min(textLength, prefixLength), prefix, prefixLength);
}

}  // namespace korvel
