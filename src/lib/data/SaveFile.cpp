#include "lib/data/SaveFile.h"

#include "lib/data/SerializableData.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;
using namespace std::string_view_literals;

namespace KorvanLib::DataManagement::SaveFile {
namespace {

/// Record type 0, root object 1, header id -1, version 1.0.
constexpr auto Header = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"sv;
/// Root object 0 and header id 0: a stream without an object.
constexpr auto NullHeader = "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00"sv;
/// Record type 6, object 1.
constexpr auto StringRecord = "\x06\x01\x00\x00\x00"sv;
constexpr auto NullRecord = "\x0A"sv;
constexpr auto MessageEnd = "\x0B"sv;

std::string Frame(std::string_view text) {
    std::string bytes(Header);
    bytes += StringRecord;
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        bytes += static_cast<char>(length | 0x80);
    bytes += static_cast<char>(length);
    return bytes.append(text).append(MessageEnd);
}

/// Reads a file from front to back, and never takes more memory than the bytes that are really there.
class Input {
public:
    explicit Input(const fs::path& path) {
        std::error_code error;
        left = fs::file_size(path, error);
        if (error)
            throw SaveError(error.message());
        file.open(path, std::ios::binary);
    }

    std::string Take(std::uint64_t count) {
        if (count > left)
            throw SaveError("it ends too early");
        left -= count;
        std::string bytes(static_cast<std::size_t>(count), '\0');
        if (!file.read(bytes.data(), std::ssize(bytes)))
            throw SaveError(std::strerror(errno));
        return bytes;
    }

    /// Seven bits a byte, the lowest first.
    std::uint64_t TakeLength() {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = static_cast<std::uint8_t>(Take(1)[0]);
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return length;
        }
        throw SaveError("the length of its text is damaged");
    }

private:
    std::ifstream file;
    std::uintmax_t left;
};

std::string TakeRoot(Input& input) {
    const std::string header = input.Take(Header.size());
    if (header == NullHeader)
        return "";
    if (header != Header)
        throw SaveError("its header is damaged");
    const std::string type = input.Take(1);
    if (type == NullRecord)
        return "";
    if (type + input.Take(StringRecord.size() - 1) != StringRecord)
        throw SaveError("it does not hold a text");
    return input.Take(input.TakeLength());
}

/// On failure, `errno` says why.
bool WriteToDisk(const fs::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

/// Makes a rename last through a power cut. Not every file system can, and the file is whole either way.
void FlushFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

std::string Read(const fs::path& path) {
    Input input(path);
    std::string text = TakeRoot(input);
    if (input.Take(1) != MessageEnd)
        throw SaveError("its end mark is missing");
    return text;
}

void Write(const fs::path& path, std::string_view text) {
    const fs::path temporary = fs::path(path) += ".tmp";
    std::error_code ignored; // A folder that cannot be made shows as a file that cannot be written.
    fs::create_directories(path.parent_path(), ignored);
    if (!WriteToDisk(temporary, Frame(text)) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const SaveError error(std::strerror(errno));
        unlink(temporary.c_str());
        throw error;
    }
    FlushFolder(path.parent_path());
}

fs::path SetAside(const fs::path& path) {
    fs::path aside = fs::path(path) += ".bad";
    std::error_code error;
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number)
        aside = fs::path(path) += ".bad." + std::to_string(number);
    fs::rename(path, aside, error);
    if (error)
        throw SaveError(error.message());
    return aside;
}

} // namespace KorvanLib::DataManagement::SaveFile
