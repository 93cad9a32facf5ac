// The four login passwords are kept only as salted Argon2id hashes; the plain text exists just
// long enough to be hashed or checked.
#include "core/settings/user_data.h"

#include "core/platform/ansi.h"

#include <sodium.h>

#include <cstring>

namespace korvel {
namespace {

// One set of limits for every hash: the file stores no parameters, the tag implies them.
constexpr unsigned long long kHashOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kHashMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
static_assert(crypto_pwhash_SALTBYTES == kPasswordSaltBytes);

bool SodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool IsEmptyEntry(const UDPasswordHash& entry)
{
    return sodium_is_zero(reinterpret_cast<const unsigned char*>(&entry), sizeof entry) == 1;
}

bool Hash(const char* text, std::size_t length, const uint8_t* salt, uint8_t* out)
{
    return SodiumReady() &&
           crypto_pwhash(out, kPasswordHashBytes, text, length, salt, kHashOpsLimit, kHashMemLimit,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

// The empty password needs no hash: anyone can try it, so it is stored as an all-zero entry.
bool HashInto(const char* text, std::size_t length, UDPasswordHash& entry)
{
    UDPasswordHash fresh{};
    if (length > 0) {
        if (!SodiumReady())
            return false;
        randombytes_buf(fresh.salt, sizeof fresh.salt);
        if (!Hash(text, length, fresh.salt, fresh.hash))
            return false;
    }
    entry = fresh;
    return true;
}

// Room for more than the limit, so an over-long text is seen as such rather than cut.
struct PlainText {
    char bytes[64];
    std::size_t length;
    explicit PlainText(const QString& text)
    {
        QStringToAnsi(text, bytes, sizeof bytes);
        length = std::strlen(bytes);
    }
    ~PlainText() { sodium_memzero(bytes, sizeof bytes); }
    PlainText(const PlainText&) = delete;
    PlainText& operator=(const PlainText&) = delete;
};

}  // namespace

bool CUserData::SetPassword(int level, const QString& text)
{
    if (level < 0 || level >= kLevelCount)
        return false;
    const PlainText plain(text);
    if (plain.length > static_cast<std::size_t>(kMaxPasswordLength))
        return false;
    return HashInto(plain.bytes, plain.length, header.passwordHash[level]);
}

bool CUserData::CheckPassword(int level, const QString& text) const
{
    if (level < 0 || level >= kLevelCount)
        return false;
    const PlainText plain(text);
    if (plain.length > static_cast<std::size_t>(kMaxPasswordLength))
        return false;
    const UDPasswordHash& entry = header.passwordHash[level];
    if (IsEmptyEntry(entry))
        return plain.length == 0;
    uint8_t computed[kPasswordHashBytes];
    const bool ok = Hash(plain.bytes, plain.length, entry.salt, computed) &&
                    sodium_memcmp(computed, entry.hash, sizeof computed) == 0;
    sodium_memzero(computed, sizeof computed);
    return ok;
}

int CUserData::LoginLevel(const QString& text) const
{
    // The Administrator level cannot be switched off.
    const bool enabled[kLevelCount] = {true, header.supervisorEnabled != 0,
                                       header.managerEnabled != 0, header.operatorEnabled != 0};
    for (int level = 0; level < kLevelCount; ++level)
        if (enabled[level] && CheckPassword(level, text))
            return level;
    return -1;
}

bool CUserData::AdoptLegacyPasswords()
{
    char plain[kLevelCount][32];
    const auto* scrambled = reinterpret_cast<const uint8_t*>(header.legacyPassword);
    auto* out = reinterpret_cast<uint8_t*>(plain);
    for (std::size_t i = 0; i < sizeof plain; ++i)
        out[i] = scrambled[i] ^ kPasswordScrambleKey;
    std::memset(header.legacyPassword, 0, sizeof header.legacyPassword);

    bool ok = true;
    for (int level = 0; ok && level < kLevelCount; ++level) {
        const std::size_t length = AnsiLength(plain[level], kMaxPasswordLength);
        ok = HashInto(plain[level], length, header.passwordHash[level]);
    }
    sodium_memzero(plain, sizeof plain);
    std::memcpy(header.passwordTag, kPasswordHashTag, sizeof kPasswordHashTag);
    return ok;
}

}  // namespace korvel
