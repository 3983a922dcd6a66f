// Interop with an independent implementation of MS-NRBF, the binary formatter of the Mono runtime: its
// program (interop/NrbfInterop.cs, compiled here with mcs) writes the sample graph and we read it, and
// we write it and its program reads and checks it. Skipped where mono-devel is not installed.
//
// Where the two writers make different choices that the format allows, the reader takes both:
// - Mono lists a class's own members before its base classes' ("maxLength" before "List`1+_items");
//   our reader matches members by name.
// - Mono writes a list's whole capacity in _items, the slots past _size as null runs, and counts changes
//   in _version; we write exactly _size slots and _version 0.
// - Mono numbers its libraries in the same sequence as its objects (library 2 after root object 1);
//   our one library is library 1 in a space of its own.
// - Mono writes one text instance once and refers to it again by MemberReference; we write every text
//   where it stands.
// - Mono writes a member of an enumeration type as a nested value record; we write it as its Int32, so
//   the C# classes hold those members as int (boxed enumerations in an object array agree).
// - Mono names the element class of an array member by its assembly, not through the serialization
//   binder, so the C# program is built as an assembly whose name is our test library's.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/nrbf/NrbfSampleGraph.h"

using namespace zorbalo::platform;
using namespace nrbftest;

namespace {

struct ShellRun {
    int exit;
    std::string output;
};

ShellRun Shell(const std::string& command) {
    ShellRun run{-1, {}};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    run.exit = pclose(pipe);
    return run;
}

class NrbfInterop : public ::testing::Test {
protected:
    void SetUp() override {
        if (Shell("command -v mcs && command -v mono").exit != 0)
            GTEST_SKIP() << "mono-devel (mcs and mono) is not installed: scripts/install-deps.sh installs it";
        dir_ = std::filesystem::temp_directory_path() / ("zorbalo-nrbf-interop-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        program_ = (dir_ / "ZorbaloTests.exe").string(); // the assembly name is the library name
        const ShellRun compiled = Shell("mcs -nologo -out:" + program_ + " " + ZORBALO_SOURCE_DIR +
                                   "/tests/platform/nrbf/interop/NrbfInterop.cs");
        ASSERT_EQ(compiled.exit, 0) << compiled.output;
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::string program_;
};

} // namespace

TEST_F(NrbfInterop, TheirMessagesReadHere) {
    const std::string file = (dir_ / "theirs.bin").string();
    const ShellRun wrote = Shell("mono " + program_ + " write " + file);
    ASSERT_EQ(wrote.exit, 0) << wrote.output;
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    NrbfReader reader(Table());
    size_t offset = 0;
    std::string text;
    int32_t number = 0;
    double real = 0;
    std::shared_ptr<Node> graph;
    std::vector<std::string> texts;
    NrbfResult r = reader.Read(bytes, offset, text);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(text, kSampleName);
    ASSERT_TRUE(r = reader.Read(bytes, offset, number)) << r.error;
    EXPECT_EQ(number, -42);
    ASSERT_TRUE(r = reader.Read(bytes, offset, real)) << r.error;
    EXPECT_EQ(real, 2.5);
    ASSERT_TRUE(r = reader.Read(bytes, offset, graph)) << r.error;
    ExpectSampleGraph(*graph);
    ASSERT_TRUE(r = reader.Read(bytes, offset, texts)) << r.error;
    EXPECT_EQ(texts, (std::vector<std::string>{"x", "ü"}));
    EXPECT_EQ(offset, bytes.size());
}

TEST_F(NrbfInterop, OurMessagesReadThere) {
    std::vector<uint8_t> bytes;
    NrbfWriter writer(Table());
    NrbfResult r;
    ASSERT_TRUE(r = writer.Write(bytes, std::string(kSampleName))) << r.error;
    ASSERT_TRUE(r = writer.Write(bytes, int32_t{-42})) << r.error;
    ASSERT_TRUE(r = writer.Write(bytes, 2.5)) << r.error;
    ASSERT_TRUE(r = writer.Write(bytes, SampleGraph())) << r.error;
    ASSERT_TRUE(r = writer.Write(bytes, std::vector<std::string>{"x", "ü"})) << r.error;
    const std::string file = (dir_ / "ours.bin").string();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    const ShellRun checked = Shell("mono " + program_ + " check " + file);
    EXPECT_EQ(checked.exit, 0) << checked.output;
}
