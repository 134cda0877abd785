/*
 * Builds one JSON object as text. Each Add appends a quoted key and a value to body_, with commas
 * between members, and Print wraps body_ in braces and writes it as one flushed line. Wide strings
 * become UTF-8 first and are then quoted, with quotes, backslashes and control bytes escaped.
 * Calls chain, the keys come out in the order of the Add calls, and a repeated key is written
 * twice.
 */
#include "tests/e2e/probe/json_line.h"

#include <cstdio>

namespace probe {
namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    // The first call, with no buffer, only measures the UTF-8 length; the second fills a string of
    // exactly that size.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace

void JsonLine::Key(std::string_view key) {
    // Only the first member goes without a leading comma.
    body_ += body_.empty() ? "" : ", ";
    body_ += Quoted(key) + ": ";
}

JsonLine& JsonLine::Add(std::string_view key, std::string_view value) {
    Key(key);
    body_ += Quoted(value);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, const std::wstring& value) {
    return Add(key, std::string_view(Utf8(value)));
}

JsonLine& JsonLine::Add(std::string_view key, std::int64_t value) {
    Key(key);
    body_ += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, bool value) {
    Key(key);
    body_ += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, const RECT& rect) {
    Key(key);
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "[%ld, %ld, %ld, %ld]", rect.left, rect.top, rect.right, rect.bottom);
    body_ += numbers;
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, const std::vector<std::wstring>& values) {
    Key(key);
    body_ += "[";
    // Each element is converted to UTF-8 and then quoted, so an empty vector gives [].
    for (size_t i = 0; i < values.size(); ++i) body_ += (i ? ", " : "") + Quoted(Utf8(values[i]));
    body_ += "]";
    return *this;
}

void JsonLine::Print() const {
    std::printf("{%s}\n", body_.c_str());
    // The flush lets a reader on a pipe see each line as soon as it is printed.
    std::fflush(stdout);
}

std::int64_t HandleNumber(HWND hwnd) {
    // Goes through uintptr_t so the handle's bits become an integer.
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(hwnd));
}

}  // namespace probe
