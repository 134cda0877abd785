// One JSON object on one line of standard output: what the probe tells the test driver.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace probe {

class JsonLine {
public:
    JsonLine& Add(std::string_view key, std::string_view value);
    JsonLine& Add(std::string_view key, const std::wstring& value);  // written as UTF-8
    JsonLine& Add(std::string_view key, std::int64_t value);
    JsonLine& Add(std::string_view key, bool value);
    JsonLine& Add(std::string_view key, const RECT& rect);  // [left, top, right, bottom]
    JsonLine& Add(std::string_view key, const std::vector<std::wstring>& values);
    void Print() const;  // the object and a line feed, flushed at once
    bool operator==(const JsonLine&) const = default;

private:
    void Key(std::string_view key);
    std::string body_;
};

// A window handle as the number the tests pass back on a later command line.
std::int64_t HandleNumber(HWND hwnd);

}  // namespace probe
