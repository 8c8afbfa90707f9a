/*
 * Checks compression, byte helpers, streams, file renaming and sockets against real files, a real
 * socket pair and the system's gzip tool. Files live in a temporary folder made by each test that
 * needs one. The stream tests depend on the order of calls, because reads move the position and
 * some helpers leave the stream unusable afterwards.
 */
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/io/FileStream.h"
#include "engine/base/text/Base64.h"
#include "framework/extension/io/ByteExtension.h"
#include "framework/extension/io/FileInfoExtension.h"
#include "framework/extension/io/Gzip.h"
#include "framework/extension/io/SocketExtension.h"
#include "framework/extension/io/StreamExtension.h"
#include "tests/support/TempFolder.h"

namespace Tavo::Extension {
namespace {

TEST(Gzip, ReadsWhatTheSystemsToolWroteAndRejectsDamage) {
    Bytes twoMembers = Base64::Decode("H4sIAAAAAAAAAyvPSE0s0VEAAF1f69MHAAAAH4sIAAAAAAAAA0vOL8oDAMdcX/wEAAAA");
    EXPECT_EQ(TextOf(Gzip::Decompress(twoMembers)), "wheat, corn");
    // Losing one byte cuts the length field that ends the last gzip member, so input that stops
    // short is an error and not a shorter text.
    twoMembers.pop_back();
    for (const Bytes& bad : {twoMembers, Bytes(), BytesOf("plain text")})
        EXPECT_THROW(Gzip::Decompress(bad), FormatError);
}

TEST(Gzip, TheSystemsToolReadsManyChunks) {
    std::string text;
    for (int i = 0; i < 20'000; ++i) text += std::to_string(i * 7919);
    const Testing::TempFolder temp;
    // The packed bytes are kept in memory because gzip -d replaces text.gz with the unpacked file.
    const Bytes packed = ByteExtension::Save(Gzip::Compress(BytesOf(text)), temp.Path() / "text.gz");
    ASSERT_EQ(std::system(fmt::format("gzip -d '{}/text.gz'", temp.Path().string()).c_str()), 0);
    EXPECT_TRUE(temp.Read("text") == text);
    EXPECT_TRUE(TextOf(Gzip::Decompress(packed)) == text);
}

TEST(ByteExtension, WritesReadsAndSearchesBytes) {
    using namespace ByteExtension;
    const Bytes bytes{10, 255, 0, 0, 255, 1};
    EXPECT_EQ(ToHexWithSpace(Bytes{10, 255}), "0A FF ");
    EXPECT_EQ(ByteExtension::ToString(bytes, 4), "FF-01");
    // The lowest byte comes first: 10 + 255 * 256 is 0xFF0A. Four bytes are needed, so starting at
    // index 3 of 6 raises an error.
    EXPECT_EQ(ToInt(bytes), 0xFF0A);
    EXPECT_THROW(ToInt(bytes, 3), OutOfRangeError);
    EXPECT_EQ(IndexOf(bytes, Bytes{255, 1}), 4);
    EXPECT_EQ(IndexOf(bytes, Bytes{1, 2}), -1);
    EXPECT_EQ(IndexOf(bytes, {}), 0);
    // Position 35 acts as 3 (32 + 3) and sets 8, while 9 is not brought back into the byte, so
    // clearing it changes nothing.
    EXPECT_EQ(SetBit(0, 35), 8);
    EXPECT_EQ(ClearBit(255, 9), 255);
    EXPECT_EQ(ToHex(Hash(BytesOf("abc")).value()), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_FALSE(Hash(bytes, "CRC"));
    EXPECT_THROW(ToType<float>(BinarySerializer::Serialize("text")), InvalidCastError);
}

TEST(StreamExtension, ToTextReadsAFilesRestButAllOfMemory) {
    using namespace StreamExtension;
    const Testing::TempFolder temp;
    for (const std::size_t size : {10, 4096, 4097}) {
        FileStream file(temp.Write("file", "ab" + std::string(size - 2, 'c')), FileMode::Read);
        EXPECT_EQ(ReadFixedBufferSize(file, 2), BytesOf("ab"));
        EXPECT_EQ(ToText(file), std::string(size - 2, 'c'));
        // ToText has finished with the file, so seeking fails. Passing false as its last argument,
        // as for the memory stream below, keeps the stream usable.
        EXPECT_THROW(SeekToBegin(file), InvalidOperationError);
    }
    MemoryStream memory;
    GetWriter(memory).Write("whole");
    // The position is at the end after writing, yet the text is complete, unlike for a file, where
    // reading starts at the current position.
    EXPECT_EQ(ToText(memory, Encoding::Utf8(), false), "whole");
    EXPECT_FALSE(ReadFixedBufferSize(SeekToBegin(memory), 6));
}

TEST(StreamExtension, CopiesWithinWhatBothStreamsAllow) {
    using namespace StreamExtension;
    Bytes array(4);
    MemoryStream target = ByteExtension::ToMemoryStream(array);
    MemoryStream source = MemoryStream::Of(BytesOf("abc"));
    // The 2 is not a limit on the bytes copied, as all three arrive. The target writes straight
    // into the array and cannot grow, so one free byte is too few for "de".
    CopyTo(source, target, 2);
    EXPECT_EQ(array, (Bytes{'a', 'b', 'c', 0}));
    EXPECT_THROW(Write(target, BytesOf("de")), InvalidOperationError);
    EXPECT_EQ(ReadToEnd(SeekToBegin(source)), "abc");
    EXPECT_THROW(CopyTo(source, target), InvalidOperationError);
}

TEST(FileInfoExtension, RenamesWithoutReplacing) {
    using namespace FileInfoExtension;
    const Testing::TempFolder temp;
    FileInfo file(temp.Write("a.txt", "first"));
    temp.Write("taken.sav", "second");
    EXPECT_EQ(RenameFileWithoutExtension(ChangeExtension(file, "sav"), "b").Path(), temp.Path() / "b.sav");
    EXPECT_THROW(Rename(file, "taken.sav"), IOError);
    // The refused rename left the file under its old name with its content intact.
    EXPECT_EQ(temp.Read("b.sav"), "first");
}

TEST(SocketExtension, IsConnectedUntilThePeerCloses) {
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
    EXPECT_TRUE(IsConnected(ends[0]));
    close(ends[1]);
    EXPECT_FALSE(IsConnected(ends[0]));
    // A socket that was never connected counts as not connected too.
    EXPECT_FALSE(IsConnected(socket(AF_UNIX, SOCK_STREAM, 0)));
}

}  // namespace
}  // namespace Tavo::Extension
