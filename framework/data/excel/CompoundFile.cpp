#include "framework/data/excel/CompoundFile.h"

#include <algorithm>

#include "engine/base/bytes/ByteReader.h"

namespace Tavo::Data::Excel {
namespace {

constexpr std::uint64_t Signature = 0xE11AB1A1E011CFD0;
constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::size_t MiniSectorSize = 64;

/// Where the fields stand in the file's header.
namespace Header {
constexpr std::size_t SectorShift = 30, TableSectorCount = 44, FirstDirectorySector = 48, MiniStreamCutoff = 56,
                      FirstMiniTableSector = 60, FirstIndexSector = 68, Index = 76, Size = 512;
}

/// Where the fields stand in an entry of the directory.
namespace Entry {
constexpr std::size_t NameLength = 64, FirstSector = 116, StreamSize = 120, Size = 128;
}

template <class T = std::uint32_t>
T At(ByteSpan bytes, std::size_t offset) {
    return ByteReader(bytes).Skip(offset).Read<T>();
}

/// Equal sectors, and a table that gives the successor of each.
struct Sectors {
    ByteSpan Data;
    std::size_t Size;
    Bytes Table{};

    /// The last sector may be short.
    ByteSpan Sector(std::size_t index) const {
        ByteReader reader(Data);
        reader.Skip(index * Size);
        return reader.Take(std::clamp<std::size_t>(reader.Remaining(), 1, Size));
    }

    /// No honest stream is longer than all the sectors, which stops a chain that loops.
    void AppendTo(Bytes& stream, std::size_t index) const {
        const ByteSpan sector = Sector(index);
        if (stream.size() + sector.size() > Data.size()) throw FormatError("The workbook's sectors form a loop.");
        stream.insert(stream.end(), sector.begin(), sector.end());
    }

    Bytes Chain(std::size_t first) const {
        Bytes stream;
        for (std::size_t index = first; index != EndOfChain; index = At(Table, index * 4)) AppendTo(stream, index);
        return stream;
    }
};

Sectors OpenSectors(ByteSpan file) {
    if (file.size() < Header::Size || At<std::uint64_t>(file, 0) != Signature)
        throw FormatError("The file is not a workbook.");
    const auto shift = At<std::uint16_t>(file, Header::SectorShift);
    if (shift != 9 && shift != 12) throw FormatError("The workbook's sector size is not valid.");

    const std::size_t size = std::size_t{1} << shift;
    ByteReader body(file);
    body.Skip(size);
    Sectors sectors{body.Take(body.Remaining()), size};

    // The table's own sectors are listed in the header, and then in sectors that each end with a link to the next.
    ByteReader index(file.subspan(Header::Index, Header::Size - Header::Index));
    std::uint32_t nextIndex = At(file, Header::FirstIndexSector);
    for (std::uint32_t left = At(file, Header::TableSectorCount); left > 0; --left) {
        if (index.Remaining() == 0) {
            ByteReader sector(sectors.Sector(nextIndex));
            index = ByteReader(sector.Take(size - 4));
            nextIndex = sector.Read<std::uint32_t>();
        }
        sectors.AppendTo(sectors.Table, index.Read<std::uint32_t>());
    }
    return sectors;
}

bool HasName(ByteSpan entry, std::u16string_view name) {
    ByteReader units(entry);
    return At<std::uint16_t>(entry, Entry::NameLength) == (name.size() + 1) * 2 &&
           std::ranges::all_of(name, [&](char16_t unit) { return units.Read<char16_t>() == unit; });
}

}  // namespace

Bytes ReadCompoundStream(ByteSpan file, std::u16string_view name) {
    const Sectors sectors = OpenSectors(file);
    const Bytes directory = sectors.Chain(At(file, Header::FirstDirectorySector));

    for (ByteReader entries(directory); entries.Remaining() >= Entry::Size;) {
        const ByteSpan entry = entries.Take(Entry::Size);
        if (!HasName(entry, name)) continue;

        const std::size_t size = At(entry, Entry::StreamSize);
        Bytes stream;
        if (size >= At(file, Header::MiniStreamCutoff)) {
            stream = sectors.Chain(At(entry, Entry::FirstSector));
        } else {
            // Small streams lie in finer sectors, inside the stream of the directory's first entry.
            const Bytes miniStream = sectors.Chain(At(directory, Entry::FirstSector));
            const Sectors miniSectors{miniStream, MiniSectorSize,
                                      sectors.Chain(At(file, Header::FirstMiniTableSector))};
            stream = miniSectors.Chain(At(entry, Entry::FirstSector));
        }
        stream.resize(std::min(size, stream.size()));
        return stream;
    }
    throw FormatError("The file holds no workbook of a known version.");
}

}  // namespace Tavo::Data::Excel
