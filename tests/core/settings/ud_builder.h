/*
 * Make* functions turn one line of arguments into a zero-initialised record with its texts copied
 * through CopyAnsi, and UDBuilder collects such records in a CUserData it never sorts. Build hands
 * out a rebuilt copy for look-up and sort tests, while Save passes the builder's own data, not the
 * rebuilt copy, to CUserData::Exchange. Data() lets a test change fields no helper reaches before
 * either call. The byte helpers read, write and patch raw file images at fixed offsets, and
 * MakeLegacyImage rewrites the password area of a saved header.
 */
#pragma once
// Settings databases for tests: records in one line each, a builder that saves through the real
// CUserData::Exchange, and raw file images for damaged or old-style files.
// Header-only so every test program can include it.
#include "core/platform/ansi.h"
#include "core/settings/user_data.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

namespace korvel::test {

inline UDUser MakeUser(uint32_t extension, const char* accountCode, const char* name,
                       const char* department, int32_t costModifier = 100)
{
    // Value-initialised, so every field the helper does not set starts at zero.
    UDUser u{};
    u.extension = extension;
    CopyAnsi(u.accountCode, accountCode);
    CopyAnsi(u.name, name);
    CopyAnsi(u.department, department);
    u.costModifier = costModifier;
    return u;
}

inline UDTrunk MakeTrunk(uint32_t trunk, int32_t carrier, const char* group)
{
    UDTrunk t{};
    t.trunk = trunk;
    t.carrier = carrier;
    CopyAnsi(t.group, group);
    return t;
}

inline UDContact MakeContact(const char* number, const char* name)
{
    UDContact c{};
    CopyAnsi(c.number, number);
    CopyAnsi(c.name, name);
    return c;
}

inline UDProject MakeProject(const char* accountCode, const char* name)
{
    UDProject p{};
    CopyAnsi(p.accountCode, accountCode);
    CopyAnsi(p.name, name);
    return p;
}

inline UDPrefix MakePrefix(const char* prefix, int32_t callType, const char* intlCode = "",
                           int32_t changeCarrierTo = 0, int32_t flags = 0)
{
    UDPrefix p{};
    p.callType = callType;
    CopyAnsi(p.prefix, prefix);
    CopyAnsi(p.intlCode, intlCode);
    p.changeCarrierTo = changeCarrierTo;
    p.flags = flags;
    return p;
}

// A rate block charging `rate` per `unit` seconds all day, every day.
inline UDRateBlock MakeRate(double rate, int32_t unit = 60)
{
    UDRateBlock b{};
    // Every period gets a 60-second unit even when inactive; only period 0 carries the rate, the
    // given unit and the active flag.
    for (auto& p : b.period)
        p.unit = 60;
    b.period[0].rate = rate;
    b.period[0].unit = unit;
    b.period[0].flags = kPeriodActive;
    return b;
}

inline UDDestination MakeDestination(const char* code, const char* country, const char* city)
{
    UDDestination d{};
    CopyAnsi(d.code, code);
    CopyAnsi(d.country, country);
    CopyAnsi(d.city, city);
    return d;
}

inline UDHoliday MakeHoliday(uint16_t year, uint8_t month, uint8_t day)
{
    return UDHoliday{year, month, day};
}

inline UDExchangeRate MakeExchangeRate(uint16_t year, uint8_t month, uint8_t day, double rate)
{
    UDExchangeRate e{};
    e.date = PackedDate{year, month, day};
    e.rate = rate;
    return e;
}

// Collects records into a CUserData; carriers start named "Carrier 1".."Carrier 6" with an
// unchanged cost modifier.
class UDBuilder {
public:
    UDBuilder()
    {
        // A header a load accepts: the expected signature and version, with an exchange rate of
        // 1.0.
        ud_.header.signature = kUDSignature;
        ud_.header.version = kUDVersion;
        ud_.header.exchangeRate = 1.0;
        for (int c = 0; c < kCarrierCount; ++c) {
            // Names pass through QStringToAnsi; each carrier also gets cost modifier 100.
            QStringToAnsi(QStringLiteral("Carrier %1").arg(c + 1), ud_.carriers[c].name);
            ud_.carriers[c].costModifier = 100;
        }
    }

    UDBuilder& Carrier(int c, const char* name)
    {
        // c must be below kCarrierCount; the carrier array is indexed without a check.
        CopyAnsi(ud_.carriers[c].name, name);
        return *this;
    }
    UDBuilder& User(uint32_t extension, const char* accountCode, const char* name,
                    const char* department, int32_t costModifier = 100)
    {
        ud_.users.push_back(MakeUser(extension, accountCode, name, department, costModifier));
        return *this;
    }
    UDBuilder& Trunk(uint32_t trunk, int32_t carrier, const char* group)
    {
        ud_.trunks.push_back(MakeTrunk(trunk, carrier, group));
        return *this;
    }
    UDBuilder& Contact(const char* number, const char* name)
    {
        ud_.contacts.push_back(MakeContact(number, name));
        return *this;
    }
    UDBuilder& Project(const char* accountCode, const char* name)
    {
        ud_.projects.push_back(MakeProject(accountCode, name));
        return *this;
    }
    UDBuilder& Prefix(int carrier, const char* prefix, int32_t callType, const char* intlCode = "",
                      int32_t changeCarrierTo = 0, int32_t flags = 0)
    {
        // carrier must be below kCarrierCount; it indexes the per-carrier prefix sets without a
        // check.
        ud_.prefixes[carrier].push_back(
            MakePrefix(prefix, callType, intlCode, changeCarrierTo, flags));
        return *this;
    }
    UDBuilder& Destination(const char* code, const char* country, const char* city)
    {
        ud_.destinations.push_back(MakeDestination(code, country, city));
        return *this;
    }
    UDBuilder& Holiday(uint16_t year, uint8_t month, uint8_t day)
    {
        ud_.holidays.push_back(MakeHoliday(year, month, day));
        return *this;
    }
    UDBuilder& ExchangeRate(uint16_t year, uint8_t month, uint8_t day, double rate)
    {
        ud_.rateHistory.push_back(MakeExchangeRate(year, month, day, rate));
        return *this;
    }

    // For fields the helpers above do not reach.
    CUserData& Data() { return ud_; }

    // A rebuilt copy, ready for look-ups and rating.
    CUserData Build() const
    {
        CUserData copy;
        // The copy is rebuilt, not ud_, so ud_ keeps the records in the order added and Build can
        // run again after more are added.
        copy.CopyFrom(ud_);
        copy.Rebuild();
        return copy;
    }

    // Writes korvel.dat through CUserData::Exchange; its result.
    int Save(const QString& path) { return ud_.Exchange(true, path); }

private:
    // Records in the order added, plus the header and carriers set by the constructor, Carrier or
    // Data().
    CUserData ud_;
};

inline QByteArray ReadFileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // True only when the open succeeds and every byte is written; an existing file is truncated
    // first.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

template <class T>
void PutAt(QByteArray& bytes, qsizetype offset, const T& value)
{
    // memcpy places the raw bytes at any offset without an alignment need; offset + sizeof(T) must
    // lie inside bytes.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <class T>
T GetAt(const QByteArray& bytes, qsizetype offset)
{
    T value;
    // Reads the same way; T must be trivially copyable and fit inside bytes at offset.
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

// Turns an image written by Exchange into one the original program would have written:
// no hash tag, the four plain passwords scrambled at offset 24.
inline void MakeLegacyImage(QByteArray& image, const char* const passwords[kLevelCount])
{
    // One memset clears passwordTag and passwordHash together, which counts on passwordHash
    // directly following the tag in UDHeader.
    std::memset(image.data() + offsetof(UDHeader, passwordTag), 0,
                sizeof(UDHeader::passwordTag) + sizeof(UDHeader::passwordHash));
    for (int level = 0; level < kLevelCount; ++level) {
        // Zero-filled so a short password leaves the rest of its 32-byte slot at zero before
        // scrambling.
        char plain[32] = {};
        CopyAnsi(plain, passwords[level]);
        // All 32 bytes are XORed with the key, zero padding included; level n's slot starts at
        // legacyPassword + n * 32.
        for (int i = 0; i < 32; ++i)
            image[offsetof(UDHeader, legacyPassword) + level * 32 + i] =
                static_cast<char>(plain[i] ^ kPasswordScrambleKey);
    }
}

}  // namespace korvel::test
