/*
 * Writes and reads the game's binary files field by field. Ints, doubles and bytes are copied as
 * raw memory, and strings go out as a CP932 byte count followed by the bytes. BinaryWriter sends
 * every write through WriteRaw, either to a file or into an in-memory buffer. BinaryReader sends
 * every read through ReadRaw, either from a regular file or from a string taken whole. The
 * reader's failure is sticky: after it, every read yields zeros, so a caller can read a whole
 * record and check Good() once.
 */
#include "world/BinaryFile.h"

#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/TextCodec.h"

// Values are written and read by copying their memory, so the host byte order must match the
// files' layout.
static_assert(std::endian::native == std::endian::little,
              "save files are little-endian; add byte swapping for this machine");

BinaryWriter::BinaryWriter(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}

BinaryWriter::~BinaryWriter() { Close(); }

bool BinaryWriter::Close() {
    // Closing twice, or closing an in-memory writer, only reports the stored state.
    if (!file_) return good_;
    // A failed fclose can mean buffered data never reached the disk, so it counts as a failed
    // write.
    if (std::fclose(file_) != 0) good_ = false;
    file_ = nullptr;
    return good_;
}

void BinaryWriter::WriteRaw(const void* data, size_t size) {
    if (inMemory_) {
        bytes_.append(static_cast<const char*>(data), size);
        return;
    }
    // When fopen failed, writes are dropped; Good() already reports false through IsOpen().
    if (!file_ || size == 0) return;
    if (std::fwrite(data, 1, size, file_) != size) good_ = false;
}

void BinaryWriter::WriteInt(std::int32_t value) { WriteRaw(&value, sizeof value); }
void BinaryWriter::WriteReal(double value) { WriteRaw(&value, sizeof value); }
void BinaryWriter::WriteByte(std::uint8_t value) { WriteRaw(&value, sizeof value); }

void BinaryWriter::WriteString(const std::string& utf8) {
    // The count written is the CP932 byte length, not the UTF-8 length, because the reader takes
    // exactly that many bytes.
    const std::string bytes = platform::Utf8ToCp932(utf8);
    WriteInt(static_cast<std::int32_t>(bytes.size()));
    WriteRaw(bytes.data(), bytes.size());
}

BinaryReader::BinaryReader(const std::string& path) {
    platform::ReadableFile opened = platform::OpenRegularFile(path);
    file_ = opened.file;
    refusal_ = opened.refusal;
    openProblem_ = std::move(opened.detail);
}

BinaryReader::BinaryReader(FromBytes, std::string bytes) : inMemory_(true), bytes_(std::move(bytes)) {}

BinaryReader::~BinaryReader() {
    if (file_) std::fclose(file_);
}

bool BinaryReader::ReadRaw(void* data, size_t size) {
    // Once the reader is bad, each read returns zeros without touching the source, so callers get
    // 0 rather than leftover stack data.
    if (!IsOpen() || !good_) {
        std::memset(data, 0, size);
        return false;
    }
    if (inMemory_) {
        // position_ never passes bytes_.size(), so this subtraction cannot wrap.
        if (bytes_.size() - position_ >= size) {
            std::memcpy(data, bytes_.data() + position_, size);
            position_ += size;
            return true;
        }
        // A short read consumes the rest, so AtEnd() then answers true.
        position_ = bytes_.size();
    } else if (std::fread(data, 1, size, file_) == size) {
        return true;
    }
    Fail("it ends early");
    endedEarly_ = true;
    std::memset(data, 0, size);
    return false;
}

std::int32_t BinaryReader::ReadInt() {
    std::int32_t v;
    ReadRaw(&v, sizeof v);
    return v;
}

double BinaryReader::ReadReal() {
    double v;
    ReadRaw(&v, sizeof v);
    return v;
}

std::uint8_t BinaryReader::ReadByte() {
    std::uint8_t v;
    ReadRaw(&v, sizeof v);
    return v;
}

std::string BinaryReader::ReadString() {
    // A string over 65536 bytes counts as corrupt; a bad count reads as 0, and so as the empty
    // string.
    const std::int32_t size = ReadCount(1 << 16);
    if (size == 0) return {};
    std::vector<char> bytes(static_cast<size_t>(size));
    if (!ReadRaw(bytes.data(), bytes.size())) return {};
    return platform::Cp932ToUtf8(std::string(bytes.begin(), bytes.end()));
}

std::int32_t BinaryReader::ReadCount(std::int32_t limit) {
    const std::int32_t n = ReadInt();
    // A count that failed to read is not reported again. A stored -3 fails as "a count of -3 is
    // outside 0..1048576" under the default limit and yields 0.
    if (good_ && (n < 0 || n > limit)) {
        Fail("a count of " + std::to_string(n) + " is outside 0.." + std::to_string(limit));
        return 0;
    }
    return good_ ? n : 0;
}

std::string BinaryReader::ReadRest() {
    if (!Good()) return {};
    if (inMemory_) {
        std::string rest = bytes_.substr(position_);
        position_ = bytes_.size();
        return rest;
    }
    std::string rest;
    char buffer[1 << 16];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0) rest.append(buffer, n);
    if (std::ferror(file_)) Fail("it cannot be read to its end");
    return rest;
}

bool BinaryReader::AtEnd() {
    if (!Good()) return false;
    if (inMemory_) return position_ == bytes_.size();
    // Peeks one byte and pushes it back, so the next read still sees it.
    const int c = std::fgetc(file_);
    if (c == EOF) return true;
    std::ungetc(c, file_);
    return false;
}

void BinaryReader::Fail(const std::string& why) {
    if (good_) problem_ = why;
    good_ = false;
}
