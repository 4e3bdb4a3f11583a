#include "platform/TextCodec.h"

#include <iconv.h>

#include <cerrno>

namespace platform {

namespace {

// One iconv descriptor per direction, opened on first use and kept: the
// name lists and save files convert thousands of short texts, and opening a
// descriptor costs more than converting one of them.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// Converts with iconv, replacing what cannot be converted and carrying on.
std::string Convert(const Converter& converter, const std::string& in, const std::string& replacement,
                    int badInputStep) {
    if (!converter.ok()) return in;
    iconv_t cd = converter.get();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh start whatever the last text left
    std::string out;
    out.reserve(in.size() * 3 / 2 + 4);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (r != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: a character that does not convert, or one cut off
        // at the end. Replace it and step over it.
        out += replacement;
        size_t step = static_cast<size_t>(badInputStep);
        if (badInputStep == 0) step = static_cast<size_t>(Utf8SequenceLength(static_cast<unsigned char>(*src)));
        if (step > srcLeft) step = srcLeft;
        src += step;
        srcLeft -= step;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

}  // namespace

std::string Cp932ToUtf8(const std::string& cp932) {
    thread_local const Converter converter("UTF-8", "CP932");
    return Convert(converter, cp932, "\xEF\xBF\xBD", 1);
}

std::string Utf8ToCp932(const std::string& utf8) {
    thread_local const Converter converter("CP932", "UTF-8");
    return Convert(converter, utf8, "?", 0);
}

int Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsCp932LeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace platform
