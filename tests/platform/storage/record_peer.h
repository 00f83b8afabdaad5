#pragma once

#include <gmock/gmock.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/storage/binary_records.h"
#include "platform/storage/temporary_folder.h"

// The runtime of C# has a binary formatter of its own, written apart from ours. A small C# program declares the hero's
// classes and stores and reads them with it, so that the files of either side must read alike on the other. A test
// that uses it is compiled with PEER_SOURCE, the program's path.
namespace record_peer {

using platform::RecordLayout;
using platform::RecordValue;
using platform::TemporaryFolder;
namespace fs = std::filesystem;

inline std::string fileText(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The C# program, compiled afresh; `run` hands it one job file and gives the lines that it printed.
class Peer {
public:
    Peer() {
        const fs::path log = folder_.path() / "compiler.log";
        const int status = std::system(
            fmt::format("mcs -nologo -out:'{}' '{}' >'{}' 2>&1", program().string(), PEER_SOURCE, log.string())
                .c_str());
        if (status != 0) {
            ADD_FAILURE() << "the C# compiler mcs (Debian's mono-mcs, in packages.txt) could not build the peer:\n"
                          << fileText(log);
        }
    }

    fs::path file(std::string_view name) const { return folder_.path() / name; }

    std::vector<std::string> run(const std::vector<std::string>& job) const {
        std::ofstream(file("job.txt")) << fmt::format("{}\n", fmt::join(job, "\n"));
        const fs::path output = file("output.txt");
        const int status = std::system(
            fmt::format("mono '{}' '{}' >'{}' 2>&1", program().string(), file("job.txt").string(), output.string())
                .c_str());
        EXPECT_EQ(status, 0) << "mono (Debian's mono-runtime) failed:\n" << fileText(output);
        std::vector<std::string> lines;
        std::istringstream text(fileText(output));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

private:
    fs::path program() const { return folder_.path() / "KelvaneRecords.exe"; }

    TemporaryFolder folder_;
};

/// A value as the peer writes it: floats by their bits, so that NaN and -0 compare exactly.
inline std::string token(const RecordValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
    if (const float* number = std::get_if<float>(&value)) return std::to_string(std::bit_cast<std::uint32_t>(*number));
    if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    std::string text = "x";
    for (const unsigned char byte : std::get<std::string>(value)) text += fmt::format("{:02x}", byte);
    return text;
}

inline std::string line(const RecordLayout& layout, const std::vector<RecordValue>& values) {
    std::vector<std::string> tokens{layout.className};
    for (const RecordValue& value : values) tokens.push_back(token(value));
    return fmt::format("{}", fmt::join(tokens, " "));
}

inline float fromBits(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

}  // namespace record_peer
