/*
 * Builds, writes, reads and erases the extended-reports companion file. XFileImage lays out the
 * signature, the extended table and, optionally, the two hole-card tables. SaveXFile passes that
 * image to ReplaceFile. LoadXFile reads back a prefix no longer than the long layout, checks the
 * signature, then fills the tables in the same order through readTable. Writing the hole-card
 * tables depends on holeDetailsKept, but reading them depends only on the first extended-tally
 * switch and KeepHole.
 */
#include "files/xfile.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/fileio.h"
#include "reports/report_bytes.h"

namespace {

std::string signatureOf(std::string_view programName) {
    return std::string(programName) + ExtFileSigTail;
}

// Besides the two switches, both hole-card tables must exist, because XFileImage dereferences them
// only when this test passes.
bool holeDetailsKept(const PokerVar& pv) {
    return pv.ExtTallyOn[0] && pv.KeepHole && pv.HoleTallyWins && pv.HoleTallyAll;
}

// Copies the bytes available at offset into a table of Size bytes through
// its file form: a table cut short keeps its later counters as they were.
// Returns whether the whole table was there.
template <std::size_t Size, typename T, typename ToBytes, typename FromBytes>
bool readTable(const std::vector<std::uint8_t>& file, std::size_t offset, T& table, ToBytes toBytes,
               FromBytes fromBytes) {
    // This is zero when the file ends at or before offset. For example, with Size 3692 and 100
    // bytes after offset, available is 100: merged takes those 100 bytes and keeps the remaining
    // 3592 from the table's current file form.
    const std::size_t available = file.size() > offset ? std::min(Size, file.size() - offset) : 0;
    if (available == Size) {
        fromBytes(table, std::span<const std::uint8_t, Size>(file.data() + offset, Size));
        return true;
    }
    // With no bytes at all the table is left untouched, and the result is still false.
    if (available > 0) {
        std::vector<std::uint8_t> merged(Size);
        toBytes(table, std::span<std::uint8_t, Size>(merged.data(), Size));
        std::copy(file.begin() + static_cast<std::ptrdiff_t>(offset),
                  file.begin() + static_cast<std::ptrdiff_t>(offset + available), merged.begin());
        fromBytes(table, std::span<const std::uint8_t, Size>(merged.data(), Size));
    }
    return false;
}

}  // namespace

std::string CompanionFileName(std::string_view stateFileName) {
    return ForceExtension(stateFileName, "PKX");
}

std::vector<std::uint8_t> XFileImage(const PokerVar& pv, std::string_view programName) {
    const std::string signature = signatureOf(programName);
    const bool withHole = holeDetailsKept(pv);
    std::vector<std::uint8_t> image(signature.size() + kExtTallyBytes +
                                    (withHole ? 2 * kHoleTallyBytes : 0));
    std::copy(signature.begin(), signature.end(), image.begin());
    std::uint8_t* p = image.data() + signature.size();
    ExtTallyToBytes(*pv.ExtTally, std::span<std::uint8_t, kExtTallyBytes>(p, kExtTallyBytes));
    // Without the hole-card tables the extended table is the last block, so p only needs advancing
    // here.
    if (withHole) {
        p += kExtTallyBytes;
        HoleTallyToBytes(*pv.HoleTallyWins,
                         std::span<std::uint8_t, kHoleTallyBytes>(p, kHoleTallyBytes));
        p += kHoleTallyBytes;
        HoleTallyToBytes(*pv.HoleTallyAll,
                         std::span<std::uint8_t, kHoleTallyBytes>(p, kHoleTallyBytes));
    }
    return image;
}

bool SaveXFile(Table& t, std::string_view fileName, std::string_view programName) {
    // Without the extended table nothing is written and no message is shown.
    if (!t.pv.ExtTally) return false;
    const std::string name(fileName);
    if (ReplaceFile(name, XFileImage(t.pv, programName)) == WriteOutcome::Written) return true;
    t.ui.messages->ShowError("Error writing file " + NameInText(name));
    return false;
}

bool LoadXFile(Table& t, std::string_view fileName, std::string_view programName) {
    PokerVar& pv = t.pv;
    IMessages& messages = *t.ui.messages;
    const std::string name(fileName);
    const std::string signature = signatureOf(programName);

    // The read is capped at the long layout's size, so any extra bytes are ignored. A short file
    // yields fewer bytes rather than failing here.
    const FilePrefix file =
        ReadFilePrefix(name, signature.size() + kExtTallyBytes + 2 * kHoleTallyBytes);
    if (!file.opened) {
        messages.ShowError("Can't find file " + NameInText(name));
        return false;
    }
    // A file shorter than the signature is reported as a load error, not as a wrong signature.
    if (file.bytes.size() < signature.size()) {
        messages.ShowError("Error loading file " + NameInText(name));
        return false;
    }
    if (!std::equal(signature.begin(), signature.end(), file.bytes.begin())) {
        messages.ShowError("Error!  NOT a " + signature);
        return false;
    }
    // The signature has already been checked, so a valid file with no extended table in memory
    // fails silently.
    if (!pv.ExtTally) return false;

    std::size_t offset = signature.size();
    if (!readTable<kExtTallyBytes>(file.bytes, offset, *pv.ExtTally, ExtTallyToBytes,
                                   ExtTallyFromBytes)) {
        messages.ShowError("Error loading file " + NameInText(name));
        return false;
    }
    offset += kExtTallyBytes;

    // A short-layout file read with these switches on finds no hole-card bytes and reports a load
    // error after the extended table has already been filled.
    if (pv.ExtTallyOn[0] && pv.KeepHole) {
        if (!pv.HoleTallyWins || !pv.HoleTallyAll) return false;
        for (THoleTally* table : {pv.HoleTallyWins.get(), pv.HoleTallyAll.get()}) {
            if (!readTable<kHoleTallyBytes>(file.bytes, offset, *table, HoleTallyToBytes,
                                            HoleTallyFromBytes)) {
                messages.ShowError("Error loading file " + NameInText(name));
                return false;
            }
            offset += kHoleTallyBytes;
        }
    }
    // Every table is filled by now; the result still turns false when closing the file failed.
    return file.closed;
}

bool DeleteXFileIfOurs(std::string_view fileName, std::string_view programName) {
    return EraseIfSignature(fileName, signatureOf(programName));
}

bool EraseIfSignature(std::string_view fileName, std::string_view signature) {
    const std::string name(fileName);
    const FilePrefix file = ReadFilePrefix(name, signature.size());
    // Missing, short or foreign files are left in place and give false.
    if (!file.opened || file.bytes.size() < signature.size()) return false;
    if (!std::equal(signature.begin(), signature.end(), file.bytes.begin())) return false;
    return EraseFile(name);
}
