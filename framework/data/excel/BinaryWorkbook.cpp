/*
 * Turns an .xls file into a DataSet with one table per worksheet. The workbook stream is a run of
 * records, each a 16-bit type, a 16-bit length and a body, which RecordReader walks.
 * WorkbookReader makes a single pass over them: the global part comes first and fills the styles,
 * the shared texts and the sheet positions, and the cells of the later parts are then resolved
 * against these. The cell position is state shared between records, because a formula's text
 * arrives after the formula itself.
 */
#include "framework/data/excel/BinaryWorkbook.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/base/bytes/ByteReader.h"
#include "engine/base/text/Utf16.h"
#include "framework/data/excel/CellStyles.h"
#include "framework/data/excel/CompoundFile.h"

namespace Tavo::Data::Excel {
namespace {

// A type that is not listed still converts to this enumeration, and falls to the default cases
// below.
enum class RecordType : std::uint16_t {
    Formula = 0x0006,
    EndOfPart = 0x000A,
    DateMode = 0x0022,
    Password = 0x002F,
    Continue = 0x003C,
    Sheet = 0x0085,
    PackedNumbers = 0x00BD,
    RichLabel = 0x00D6,
    Style = 0x00E0,
    SharedStrings = 0x00FC,
    SharedLabel = 0x00FD,
    Number = 0x0203,
    Label = 0x0204,
    BoolOrError = 0x0205,
    FormulaText = 0x0207,
    PackedNumber = 0x027E,
    Format = 0x041E,
    StartOfPart = 0x0809,
};

/// Walks the records of a workbook stream. A read that passes a record's end goes on in its continuation.
class RecordReader {
public:
    explicit RecordReader(ByteSpan stream) : _size(stream.size()), _stream(stream) {}

    /// Where the next record starts.
    std::size_t Position() const { return _size - _stream.Remaining(); }
    // Four bytes are the type and length that start a record.
    bool HasNext() const { return _stream.Remaining() >= 4; }
    std::size_t Remaining() const { return _record.Remaining(); }

    // The stream already stands past the current record, so a handler may leave part of its record
    // unread.
    RecordType Next() {
        const auto type = static_cast<RecordType>(_stream.Read<std::uint16_t>());
        _record = ByteReader(_stream.Take(_stream.Read<std::uint16_t>()));
        return type;
    }

    template <class T = std::uint16_t>
    T Read() {
        // The move to a continuation happens only when nothing is left, so a single value has to
        // lie whole within one record.
        ContinueIfSpent();
        return _record.Read<T>();
    }

    void Skip(std::size_t count) {
        // With 4 bytes left in the record, a skip of 10 takes those 4 and then 6 from the
        // continuation.
        while (count > 0) {
            ContinueIfSpent();
            count -= _record.Take(std::min(count, Remaining())).size();
        }
    }

    /// Reads what follows a string's length: its flags, its characters, and formatting that is of no use here.
    std::string ReadText(int length) {
        constexpr int Wide = 1, HasPhonetics = 4, HasRuns = 8;
        int flags = Read<std::uint8_t>();
        // The sizes of the formatting stand before the characters, but the formatting itself
        // stands after them. With 3 runs and 20 phonetic bytes the trailer is 32. It must be
        // skipped, since another text may follow in the same record.
        std::size_t trailer = flags & HasRuns ? Read() * 4 : 0;
        if (flags & HasPhonetics) trailer += Read<std::uint32_t>();

        std::u16string units;
        // The length counts UTF-16 units, not bytes. A narrow character takes one byte and becomes
        // the unit of the same value.
        while (std::ssize(units) < length) {
            if (Remaining() == 0) flags = Read<std::uint8_t>();  // Each continuation states its own width.
            units += flags & Wide ? _record.Read<char16_t>() : static_cast<char16_t>(_record.Read<std::uint8_t>());
        }
        Skip(trailer);
        return ToUtf8(units);
    }

private:
    void ContinueIfSpent() {
        // Next replaces the current record, so it must run only once that record is spent; the
        // order of the two conditions ensures this.
        if (Remaining() == 0 && Next() != RecordType::Continue) throw FormatError("A workbook record ends too early.");
    }

    std::size_t _size;
    ByteReader _stream;
    ByteReader _record{{}};
};

/// A number in 32 bits: an integer or the top of a double, and perhaps in hundredths.
double Unpack(std::uint32_t bits) {
    // Bit 1 marks an integer in the upper 30 bits, whose sign the shift keeps, and bit 0 marks
    // hundredths. For example, 4939 is 1234 * 4 + 3, which gives 1234 and then 12.34.
    const double number =
        bits & 2 ? static_cast<std::int32_t>(bits) >> 2 : std::bit_cast<double>(std::uint64_t{bits & ~3u} << 32);
    return bits & 1 ? number / 100 : number;
}

class WorkbookReader {
public:
    explicit WorkbookReader(ByteSpan stream) : _records(stream) {}

    // Can be called only on an rvalue, because it moves the finished workbook out of the reader.
    DataSet Read() && {
        constexpr int Biff8 = 0x0600;
        if (_records.Next() != RecordType::StartOfPart || _records.Read() != Biff8)
            throw FormatError("The file holds no workbook of a known version.");
        ReadPart([this](RecordType type) { ReadGlobal(type); });

        while (_records.HasNext()) {
            // The position must be taken before Next moves past the record. A part that has no
            // table is not read as cells; the loop passes over its records one by one.
            const int* sheet = _sheetAt.Find(_records.Position());
            if (_records.Next() == RecordType::StartOfPart && sheet)
                ReadPart([&](RecordType type) { ReadCell(type, _workbook.Tables[*sheet]); });
        }
        return std::move(_workbook);
    }

private:
    /// Reads to the end of the current part, passing over the parts inside it, such as charts.
    void ReadPart(auto readRecord) {
        // Starts at 1 because the caller has already read the record that opens the part. An inner
        // part raises the depth to 2, and its end, back at 1, reaches readRecord, which ignores
        // it.
        for (int depth = 1; depth > 0;) {
            const RecordType type = _records.Next();
            depth += (type == RecordType::StartOfPart) - (type == RecordType::EndOfPart);
            if (depth == 1) readRecord(type);
        }
    }

    void ReadGlobal(RecordType type) {
        switch (type) {
            case RecordType::Password: throw FormatError("The workbook is enciphered.");
            case RecordType::DateMode: _styles.DaysCountFrom1904 = _records.Read() != 0; return;
            case RecordType::Style: _records.Skip(2); return _styles.AddStyle(_records.Read());
            case RecordType::Format: {
                // Read in a statement of its own: C++ does not fix the order in which a call's
                // arguments are evaluated, and the id stands before the text.
                const int id = _records.Read();
                return _styles.AddFormat(id, _records.ReadText(_records.Read()));
            }
            case RecordType::SharedStrings:
                _records.Skip(4);
                // The texts keep their order, because a SharedLabel cell names one by its index.
                for (auto left = _records.Read<std::uint32_t>(); left > 0; --left)
                    _strings.Add(_records.ReadText(_records.Read()));
                return;
            case RecordType::Sheet: return ReadSheetName();
            default: return;
        }
    }

    void ReadSheetName() {
        const std::size_t position = _records.Read<std::uint32_t>();
        _records.Skip(1);
        const bool isWorksheet = _records.Read<std::uint8_t>() == 0;
        // Without a recorded position, Read passes over such a sheet.
        if (!isWorksheet) return;
        // The count before the Add is the index that the new table will get.
        _sheetAt.Set(position, _workbook.Tables.Count());
        _workbook.Tables.Add(DataTable(_records.ReadText(_records.Read<std::uint8_t>())));
    }

    void ReadCell(RecordType type, DataTable& table) {
        const auto set = [&](Value value) { table.SetCell(_row, _column, std::move(value)); };
        switch (type) {
            case RecordType::Number: {
                const int style = ReadPlace();
                return set(_styles.CellValue(_records.Read<double>(), style));
            }
            case RecordType::PackedNumber:
            case RecordType::PackedNumbers:
                // Each further number is a style and 4 bytes, 6 in all. A PackedNumbers record
                // ends with 2 more bytes, so after the last of three numbers 2 remain and the loop
                // stops.
                for (int style = ReadPlace();; style = _records.Read(), ++_column) {
                    set(_styles.CellValue(Unpack(_records.Read<std::uint32_t>()), style));
                    if (_records.Remaining() < 6) return;
                }
            case RecordType::SharedLabel: {
                ReadPlace();
                const int index = _records.Read<std::int32_t>();
                if (!_strings.HasIndex(index)) throw FormatError("A cell names a text that the workbook lacks.");
                return set(_strings[index]);
            }
            case RecordType::Label:
            case RecordType::RichLabel: ReadPlace(); [[fallthrough]];
            // A formula's text follows it in a record of its own, with no place.
            case RecordType::FormulaText: return set(_records.ReadText(_records.Read()));
            case RecordType::BoolOrError: {
                ReadPlace();
                const bool value = _records.Read<std::uint8_t>() != 0;
                // The second byte tells an error from a boolean; an error leaves an empty value.
                return set(_records.Read<std::uint8_t>() == 0 ? Value(value) : Value());
            }
            case RecordType::Formula: return set(ReadFormulaResult(ReadPlace()));
            default: return;
        }
    }

    /// Reads the row and column that start a cell's record, and returns the style that follows them.
    int ReadPlace() {
        _row = _records.Read();
        _column = _records.Read();
        return _records.Read();
    }

    Value ReadFormulaResult(int style) {
        const auto bits = _records.Read<std::uint64_t>();
        // A top half-word of 0xFFFF marks a result that is not a number. The lowest byte then
        // gives its kind and the third byte a boolean: 0xFFFF000000010001 is true.
        if (bits >> 48 != 0xFFFF) return _styles.CellValue(std::bit_cast<double>(bits), style);
        constexpr int BoolResult = 1, ErrorResult = 2;
        switch (bits & 0xFF) {
            case BoolResult: return (bits >> 16 & 0xFF) != 0;
            case ErrorResult: return {};
            // Stands until a FormulaText record, if one follows, overwrites the same cell.
            default: return std::string();
        }
    }

    RecordReader _records;
    CellStyles _styles;
    List<Value> _strings;
    Dictionary<std::size_t, int> _sheetAt;  ///< From a position in the stream to the table that starts there.
    DataSet _workbook;
    int _row = 0;
    int _column = 0;
};

}  // namespace

DataSet ReadBinaryWorkbook(ByteSpan file) {
    // Kept in a local because the reader only views these bytes.
    const Bytes stream = ReadCompoundStream(file, u"Workbook");
    return WorkbookReader(stream).Read();
}

}  // namespace Tavo::Data::Excel
