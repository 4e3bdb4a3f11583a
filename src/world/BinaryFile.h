// Little-endian binary files: 32-bit ints, 64-bit reals, one-byte flags and
// strings stored as a byte count followed by CP932 text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Platform.h"

class BinaryWriter {
public:
    // Writes into memory; Bytes() holds the file (a save, written whole with
    // ReplaceFile).
    BinaryWriter() : inMemory_(true) {}
    explicit BinaryWriter(const std::string& path);
    ~BinaryWriter();
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;

    bool IsOpen() const { return file_ != nullptr || inMemory_; }
    // False once any write failed (disk full, closed file).
    bool Good() const { return IsOpen() && good_; }
    bool Close();
    const std::string& Bytes() const { return bytes_; }

    void WriteInt(std::int32_t value);
    void WriteReal(double value);
    void WriteByte(std::uint8_t value);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    // Converts the UTF-8 text to CP932 on the way out.
    void WriteString(const std::string& utf8);
    // The bytes as they are, without a count.
    void WriteBytes(const std::string& bytes) { WriteRaw(bytes.data(), bytes.size()); }

private:
    void WriteRaw(const void* data, size_t size);
    std::FILE* file_ = nullptr;
    bool inMemory_ = false;
    std::string bytes_;
    bool good_ = true;
};

class BinaryReader {
public:
    // Opens only a regular file (see platform::OpenRegularFile).
    explicit BinaryReader(const std::string& path);
    // Reads from memory: a part of a file taken whole (ReadRest).
    struct FromBytes {};
    BinaryReader(FromBytes, std::string bytes);
    ~BinaryReader();
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    bool IsOpen() const { return file_ != nullptr || inMemory_; }
    // Why the file is not open (kNone when it is), and what stood there.
    platform::ReadRefusal Refusal() const { return refusal_; }
    const std::string& OpenProblem() const { return openProblem_; }
    // False once a read ran past the end or met an impossible length: the
    // caller must then throw the half-read world away.
    bool Good() const { return IsOpen() && good_; }
    // Marks the file bad; the first reason given is kept for the log.
    void Fail(const std::string& why);
    // Why the file went bad (empty while it is good), and whether it was
    // because it ended before its last field.
    const std::string& Problem() const { return problem_; }
    bool EndedEarly() const { return endedEarly_; }

    std::int32_t ReadInt();
    double ReadReal();
    std::uint8_t ReadByte();
    bool ReadBool() { return ReadByte() != 0; }
    // Reads CP932 text and returns it as UTF-8.
    std::string ReadString();
    // Reads a list count; a negative or absurd count marks the file bad and
    // yields 0 so loops over it stay finite.
    std::int32_t ReadCount(std::int32_t limit = 1 << 20);
    // Everything from here to the end (nothing once the reader is bad).
    std::string ReadRest();
    // Whether every byte has been read.
    bool AtEnd();

private:
    bool ReadRaw(void* data, size_t size);
    std::FILE* file_ = nullptr;
    platform::ReadRefusal refusal_ = platform::ReadRefusal::kNone;
    std::string openProblem_;
    bool inMemory_ = false;
    std::string bytes_;
    size_t position_ = 0;
    bool good_ = true;
    bool endedEarly_ = false;
    std::string problem_;
};
