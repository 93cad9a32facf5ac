// The file container of the settings database: header, carriers, then each record set in one
// read or write.
#include "core/settings/user_data.h"

#include "core/platform/atomic_save.h"
#include "core/platform/regular_file.h"

#include <QFile>

#include <cstring>
#include <limits>

namespace korvel {
namespace {

template <std::size_t N>
void Terminate(char (&field)[N])
{
    // A full 32-byte field keeps its first 31 characters once its last byte becomes NUL.
    field[N - 1] = 0;
}

// Stored texts may fill their whole field; cutting them to N - 1 characters lets every reader
// treat them as NUL-terminated.
void TerminateTexts(CUserData& ud)
{
    for (auto& c : ud.carriers)
        Terminate(c.name);
    for (auto& d : ud.destinations) {
        Terminate(d.code);
        Terminate(d.country);
        Terminate(d.city);
    }
    for (auto& u : ud.users) {
        Terminate(u.accountCode);
        Terminate(u.name);
        Terminate(u.department);
    }
    for (auto& t : ud.trunks)
        Terminate(t.group);
    for (auto& c : ud.contacts) {
        Terminate(c.number);
        Terminate(c.name);
    }
    for (auto& set : ud.prefixes) {
        for (auto& p : set) {
            Terminate(p.prefix);
            Terminate(p.intlCode);
        }
    }
    for (auto& p : ud.projects) {
        Terminate(p.accountCode);
        Terminate(p.name);
    }
    // The two currency blocks sit in the header, not in a record set, so they are cut here
    // separately.
    for (UDCurrency* cur : {&ud.header.mainCurrency, &ud.header.altCurrency}) {
        Terminate(cur->symbol);
        Terminate(cur->decimalSymbol);
        Terminate(cur->groupSymbol);
    }
}

// Every count must be non-negative and all sets together must fit in the file, checked
// before anything is allocated.
bool CountsFit(const UDHeader& h, qint64 fileSize)
{
    // One entry per record set: its stored count and its record size. The six prefix sets are one
    // per carrier.
    const struct {
        int32_t count;
        std::size_t size;
    } sets[] = {
        {h.destinationCount, sizeof(UDDestination)},
        {h.userCount, sizeof(UDUser)},
        {h.trunkCount, sizeof(UDTrunk)},
        {h.contactCount, sizeof(UDContact)},
        {h.holidayCount, sizeof(UDHoliday)},
        {h.rateHistoryCount, sizeof(UDExchangeRate)},
        {h.prefixCount[0], sizeof(UDPrefix)},
        {h.prefixCount[1], sizeof(UDPrefix)},
        {h.prefixCount[2], sizeof(UDPrefix)},
        {h.prefixCount[3], sizeof(UDPrefix)},
        {h.prefixCount[4], sizeof(UDPrefix)},
        {h.prefixCount[5], sizeof(UDPrefix)},
        {h.projectCount, sizeof(UDProject)},
    };
    // Starts from the fixed part that precedes the record sets.
    qint64 needed = static_cast<qint64>(kUDFixedPartSize);
    for (const auto& s : sets) {
        if (s.count < 0)
            return false;
        // The product is taken in 64 bits, so a count near the int32 limit does not wrap.
        needed += static_cast<qint64>(s.count) * static_cast<qint64>(s.size);
    }
    // A count of one million destinations in a 10 KB file fails here, before any resize allocates
    // for it.
    return needed <= fileSize;
}

bool ReadBytes(QFile& file, void* dst, qint64 bytes)
{
    // A zero-byte request succeeds without calling read.
    return bytes == 0 || file.read(static_cast<char*>(dst), bytes) == bytes;
}

template <class T>
bool ReadSet(QFile& file, std::vector<T>& set, int32_t count)
{
    // The set was emptied by Clear, so a zero count leaves it empty.
    if (count == 0)
        return true;
    // Records are read straight into the vector's storage. A short read leaves partly filled
    // records, which Load discards by clearing again.
    set.resize(static_cast<std::size_t>(count));
    return ReadBytes(file, set.data(), static_cast<qint64>(count) * qint64(sizeof(T)));
}

bool WriteBytes(AtomicSave& file, const void* src, qint64 bytes) { return file.Write(src, bytes); }

template <class T>
bool WriteSet(AtomicSave& file, const std::vector<T>& set)
{
    return WriteBytes(file, set.data(), static_cast<qint64>(set.size() * sizeof(T)));
}

template <class T>
bool CountInto(const std::vector<T>& set, int32_t& count)
{
    // The header keeps counts as int32, so a set of more than 2^31 - 1 records cannot be stored
    // and Save returns 3.
    if (set.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        return false;
    count = static_cast<int32_t>(set.size());
    return true;
}

}  // namespace

int CUserData::Load(const QString& path)
{
    // Clearing first means no earlier data survives, whether the load succeeds or fails.
    Clear();
    QFile file;
    if (!OpenRegularFile(file, path))
        return 1;

    // The checks short-circuit in order: the header is read, then its signature, version and
    // counts are checked, and only then are the carriers read. No set is allocated before
    // CountsFit has passed.
    bool ok = ReadBytes(file, &header, sizeof header) && header.signature == kUDSignature &&
              header.version == kUDVersion && CountsFit(header, file.size()) &&
              ReadBytes(file, carriers, sizeof carriers);
    if (ok) {
        for (auto& c : carriers) {
            // A stored zero is replaced by 100.
            if (c.costModifier == 0)
                c.costModifier = 100;
        }
        ok = ReadSet(file, destinations, header.destinationCount) &&
             ReadSet(file, users, header.userCount) && ReadSet(file, trunks, header.trunkCount) &&
             ReadSet(file, contacts, header.contactCount) &&
             ReadSet(file, holidays, header.holidayCount) &&
             ReadSet(file, rateHistory, header.rateHistoryCount);
        // One prefix set per carrier, in carrier order. Reading stops at the first failure.
        for (int c = 0; ok && c < kCarrierCount; ++c)
            ok = ReadSet(file, prefixes[c], header.prefixCount[c]);
        ok = ok && ReadSet(file, projects, header.projectCount);
    }
    if (ok) {
        // With the hash tag present, the hashes are already stored and the legacy area is only
        // wiped. Without it, AdoptLegacyPasswords converts the legacy texts and writes the tag.
        if (std::memcmp(header.passwordTag, kPasswordHashTag, sizeof kPasswordHashTag) == 0)
            std::memset(header.legacyPassword, 0, sizeof header.legacyPassword);
        else
            ok = AdoptLegacyPasswords();
    }
    // Any failure returns 2 with the database empty, including the header counts.
    if (!ok) {
        Clear();
        return 2;
    }
    // Texts are cut only after a complete load.
    TerminateTexts(*this);
    return 0;
}

int CUserData::Save(const QString& path)
{
    // Counts come from the vectors' current sizes, so records that editors added through the
    // public sets are counted before the header is written.
    bool countsOk =
        CountInto(destinations, header.destinationCount) && CountInto(users, header.userCount) &&
        CountInto(trunks, header.trunkCount) && CountInto(contacts, header.contactCount) &&
        CountInto(holidays, header.holidayCount) &&
        CountInto(rateHistory, header.rateHistoryCount) && CountInto(projects, header.projectCount);
    for (int c = 0; c < kCarrierCount; ++c)
        countsOk = countsOk && CountInto(prefixes[c], header.prefixCount[c]);
    if (!countsOk)
        return 3;

    // A database started from Clear has no signature yet; without one the file would not load.
    header.signature = kUDSignature;
    // Every saved file carries the current version and the hash tag, with the legacy area zeroed,
    // so it always holds passwords in hashed form only.
    header.version = kUDVersion;
    std::memcpy(header.passwordTag, kPasswordHashTag, sizeof kPasswordHashTag);
    std::memset(header.legacyPassword, 0, sizeof header.legacyPassword);

    AtomicSave file(path);
    // Failing to open gives 1, like a failed open in Load.
    if (!file.Open())
        return 1;
    // The writes follow the order Load reads in: header, carriers, the six sets, the prefix sets
    // by carrier, then projects.
    bool ok = WriteBytes(file, &header, sizeof header) &&
              WriteBytes(file, carriers, sizeof carriers) && WriteSet(file, destinations) &&
              WriteSet(file, users) && WriteSet(file, trunks) && WriteSet(file, contacts) &&
              WriteSet(file, holidays) && WriteSet(file, rateHistory);
    for (int c = 0; ok && c < kCarrierCount; ++c)
        ok = WriteSet(file, prefixes[c]);
    ok = ok && WriteSet(file, projects);
    // Commit runs only after every write has succeeded. Any failed write or commit gives 3.
    return ok && file.Commit() ? 0 : 3;
}

}  // namespace korvel
