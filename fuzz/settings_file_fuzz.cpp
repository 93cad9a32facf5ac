// The settings database is read from disk as it is; any bytes must load or be refused without
// harm, and whatever loads must rebuild.
#include "core/settings/user_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("korvel.dat"));

    // A file without the hash tag holds old-style passwords, and adopting them hashes all
    // four with Argon2id at about 150 ms each: the fuzzer would spend its time hashing. So
    // every input gets the tag, and the four hash entries stay as the input gives them;
    // the old-style path has its own tests.
    std::vector<uint8_t> bytes(data, data + size);
    constexpr std::size_t tagAt = offsetof(korvel::UDHeader, passwordTag);
    constexpr std::size_t tagSize = sizeof korvel::kPasswordHashTag;
    if (bytes.size() >= tagAt + tagSize)
        std::memcpy(bytes.data() + tagAt, korvel::kPasswordHashTag, tagSize);

    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    korvel::CUserData ud;
    if (ud.Exchange(false, path) == 0)
        ud.Rebuild();
    return 0;
}
