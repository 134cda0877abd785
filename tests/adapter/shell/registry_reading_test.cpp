/*
 * Tests ReadRegistryString against values written under a throwaway key of the current user, and
 * PasswordEnabled against the user's real Desktop setting. RegistryReadingTest creates its key in
 * SetUp, writes values through Set and its typed wrappers, reads them back through Read with the
 * root given as a 32-bit number, and deletes the whole tree in TearDown. PasswordEnabledTest saves
 * the setting, then deletes it so each test starts without it. Its TearDown writes the saved type
 * and bytes back, or deletes whatever the test left.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/screen_saver_password.h"

namespace {

using EkranKoruYordam::ReadRegistryString;

constexpr std::int32_t kCurrentUser = INT32_MIN + 1;  // HKEY_CURRENT_USER as the reading takes it
// SetUp creates this key under HKEY_CURRENT_USER and TearDown removes it with everything in it, so
// no test sees another test's values.
constexpr const char* kTestKey = "Software\\Saranth shell tests";

// A key of the test's own under the current user, deleted with all its values at the end.
class RegistryReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // RegCreateKeyExA also opens the key if an interrupted run left it behind, so SetUp does
        // not need a clean registry.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                                  nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        RegCloseKey(key_);
        RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
    }

    void Set(const char* name, DWORD type, const void* data, DWORD size) {
        ASSERT_EQ(RegSetValueExA(key_, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    }
    void SetString(const char* name, const std::string& text) {
        // The size counts the closing NUL, as REG_SZ data stores it: "1" is written as 2 bytes.
        Set(name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
    }
    void SetDword(const char* name, DWORD value) { Set(name, REG_DWORD, &value, sizeof value); }
    std::string Read(const char* name) { return ReadRegistryString(kCurrentUser, kTestKey, name); }

    HKEY key_ = nullptr;
};

TEST_F(RegistryReadingTest, StringValuesWithoutTheirClosingNul) {
    SetString("one", "1");
    SetString("empty", "");
    SetString("text", "Control Panel");
    EXPECT_EQ(Read("one"), "1");
    EXPECT_EQ(Read("empty"), "");
    EXPECT_EQ(Read("text"), "Control Panel");
}

TEST_F(RegistryReadingTest, DwordsAsTheirFirstThreeDigits) {
    // Each case expects exactly three digits. Short numbers are padded with zeros in front (7
    // gives "007"), and longer ones keep only their leading digits (1234 gives "123", 4294967295
    // gives "429").
    const struct { DWORD value; const char* text; } cases[] = {
        {1, "001"}, {0, "000"}, {1234, "123"}, {7, "007"}, {0xFFFFFFFF, "429"},
    };
    for (const auto& c : cases) {
        SetDword("number", c.value);
        EXPECT_EQ(Read("number"), c.text) << c.value;
    }
}

TEST_F(RegistryReadingTest, OnlyDataThatFitsTheBuffer) {
    // 254 characters plus the NUL make 255 bytes, which are read whole. The 255-character value
    // makes 256 bytes and is expected to give the empty text, not a shortened one.
    const std::string longest(254, 'x');
    SetString("longest", longest);
    SetString("too long", std::string(255, 'y'));
    EXPECT_EQ(Read("longest"), longest);
    EXPECT_EQ(Read("too long"), "");
}

TEST_F(RegistryReadingTest, BinaryValuesLessTheirLastByte) {
    const std::vector<unsigned char> bytes = {'a', 0, 'b', 0xE7, 'z'};
    Set("binary", REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
    Set("no bytes", REG_BINARY, nullptr, 0);
    // Five bytes come back as four: the embedded zero and the byte above 0x7F are kept and only
    // the last byte goes. A value with no bytes gives the empty text.
    EXPECT_EQ(Read("binary"), std::string("a\0b\xE7", 4));
    EXPECT_EQ(Read("no bytes"), "");
}

TEST_F(RegistryReadingTest, MissingKeysAndValuesGiveTheEmptyText) {
    SetString("present", "1");
    EXPECT_EQ(Read("absent"), "");
    // A subkey that does not exist gives the same empty text as a missing value.
    EXPECT_EQ(ReadRegistryString(kCurrentUser, "Software\\Saranth shell tests\\no such key", "present"), "");
}

TEST_F(RegistryReadingTest, OnlyPredefinedRootKeysAreRead) {
    SetString("present", "1");
    // The key opened here, given as the root, would find the value under an empty path.
    const auto opened = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(key_));
    EXPECT_EQ(ReadRegistryString(opened, "", "present"), "");
    // Neither 0 nor 1 is a predefined root. The last line shows that the value itself is readable
    // through the real root.
    EXPECT_EQ(ReadRegistryString(0, kTestKey, "present"), "");
    EXPECT_EQ(ReadRegistryString(1, kTestKey, "present"), "");
    EXPECT_EQ(Read("present"), "1");
}

// The current user's real setting, put back as it was after each test.
class PasswordEnabledTest : public ::testing::Test {
protected:
    static constexpr const char* kSetting = "ScreenSaveUsePassword";

    void SetUp() override {
        ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ | KEY_WRITE, &desktop_),
                  ERROR_SUCCESS);
        DWORD size = sizeof saved_;
        had_setting_ = RegQueryValueExA(desktop_, kSetting, nullptr, &saved_type_, saved_, &size) == ERROR_SUCCESS;
        saved_size_ = size;
        // Deleted so that each test starts without the setting; MissingSettingMeansNoPassword
        // depends on this.
        RegDeleteValueA(desktop_, kSetting);
    }
    void TearDown() override {
        if (had_setting_) {
            // Writes back the type and bytes that were read, so the user's setting returns
            // unchanged whatever its type.
            RegSetValueExA(desktop_, kSetting, 0, saved_type_, saved_, saved_size_);
        } else {
            RegDeleteValueA(desktop_, kSetting);
        }
        RegCloseKey(desktop_);
    }

    void Set(DWORD type, const void* data, DWORD size) {
        ASSERT_EQ(RegSetValueExA(desktop_, kSetting, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    }

    HKEY desktop_ = nullptr;
    bool had_setting_ = false;
    DWORD saved_type_ = 0;
    BYTE saved_[1024] = {};
    DWORD saved_size_ = 0;
};

TEST_F(PasswordEnabledTest, ReadsTheSettingAsANumber) {
    const struct { const char* text; bool enabled; } strings[] = {
        {"1", true}, {"0", false}, {" 2", true}, {"", false}, {"on", false},
    };
    for (const auto& c : strings) {
        Set(REG_SZ, c.text, static_cast<DWORD>(std::string(c.text).size() + 1));
        EXPECT_EQ(EkranKoruYordam::PasswordEnabled(), c.enabled) << '"' << c.text << '"';
    }
    for (const DWORD value : {DWORD{1}, DWORD{0}}) {
        Set(REG_DWORD, &value, sizeof value);
        EXPECT_EQ(EkranKoruYordam::PasswordEnabled(), value != 0) << "DWORD " << value;
    }
}

TEST_F(PasswordEnabledTest, MissingSettingMeansNoPassword) {
    EXPECT_FALSE(EkranKoruYordam::PasswordEnabled());
}

}  // namespace
