#include "shell/registry_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

using shell::RegistryValueText;

constexpr std::uint32_t kString = 1;  // REG_SZ
constexpr std::uint32_t kBinary = 3;  // REG_BINARY
constexpr std::uint32_t kDword = 4;
constexpr std::uint32_t kDwordBigEndian = 5;

// A blank-filled buffer with `bytes` written at its start, as the query leaves it.
shell::RegistryValueBuffer BufferWith(std::initializer_list<unsigned char> bytes) {
    shell::RegistryValueBuffer buffer = shell::BlankRegistryValueBuffer();
    std::size_t i = 0;
    for (unsigned char b : bytes) buffer[i++] = b;
    return buffer;
}

TEST(RegistryRootKey, OnlyTheSevenPredefinedKeys) {
    const struct { std::int32_t key; bool accepted; } cases[] = {
        {INT32_MIN, true},          // HKEY_CLASSES_ROOT
        {INT32_MIN + 1, true},      // HKEY_CURRENT_USER
        {INT32_MIN + 6, true},      // HKEY_DYN_DATA
        {INT32_MIN + 7, false},     {0, false}, {1, false}, {-1, false},
        {0x7FFFFFFF, false},        {0x1A4, false},  // the handle of a key opened elsewhere
    };
    for (const auto& c : cases) EXPECT_EQ(shell::IsPredefinedRootKey(c.key), c.accepted) << c.key;
}

TEST(RegistryValueText, DwordFormattedWithThreeDigitsThenCut) {
    const struct { std::initializer_list<unsigned char> bytes; std::uint32_t size; const char* text; } cases[] = {
        {{1, 0, 0, 0}, 4, "001"},
        {{0, 0, 0, 0}, 4, "000"},
        {{0xD2, 0x04, 0, 0}, 4, "123"},                  // 1234
        {{0xD2, 0x04, 0, 0}, 11, "1234"},               // a longer size cuts nothing more
        {{0x01, 0x00, 0x00, 0x01}, 11, "16777216"},     // 16777217 held in single precision
        {{0xFF, 0xFF, 0xFF, 0xFF}, 11, "4294967296"},   // unsigned, rounded to single precision
        {{0x00, 0x00, 0x00, 0x80}, 11, "2147483648"},
        {{7, 0, 0, 0}, 2, "0"},
        {{0, 0}, 2, "5"},  // two data bytes: the blanks behind them make 538968064
    };
    for (const auto& c : cases) EXPECT_EQ(RegistryValueText(kDword, BufferWith(c.bytes), c.size), c.text) << c.text;
}

TEST(RegistryValueText, OtherTypesGiveTheirBytesLessOne) {
    using namespace std::string_literals;
    const struct { std::uint32_t type; std::initializer_list<unsigned char> bytes; std::uint32_t size; std::string text; } cases[] = {
        {kString, {'1', 0}, 2, "1"},
        {kString, {0}, 1, ""},
        {kString, {'a', 'b', 'c', 0}, 4, "abc"},
        {kBinary, {'a', 0, 'b', 0xFE}, 4, "a\0b"s},
        {kBinary, {0x80, 0x81}, 2, "\x80"},
        {kDwordBigEndian, {0, 0, 0, 1}, 4, "\0\0\0"s},  // only REG_DWORD is read as a number
        {kBinary, {}, 0, ""},                             // no bytes: nothing to cut
        {kString, {}, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegistryValueText(c.type, BufferWith(c.bytes), c.size), c.text) << c.type << ' ' << c.size;
    }
}

TEST(RegistryValueText, TheFullBufferIsReadUpToItsLastByte) {
    shell::RegistryValueBuffer buffer = shell::BlankRegistryValueBuffer();
    for (std::size_t i = 0; i < 254; ++i) buffer[i] = static_cast<unsigned char>('A' + i % 26);
    buffer[254] = 0;
    const std::string text = RegistryValueText(kString, buffer, 255);
    ASSERT_EQ(text.size(), 254u);
    EXPECT_EQ(text.front(), 'A');
    EXPECT_EQ(text.back(), static_cast<char>('A' + 253 % 26));
}

}  // namespace
