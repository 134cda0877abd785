#include "shell/registry_value.h"

#include "toolkit/vb_numeric.h"

namespace shell {

bool IsPredefinedRootKey(std::int32_t root_key) {
    return root_key >= INT32_MIN && root_key <= INT32_MIN + 6;
}

RegistryValueBuffer BlankRegistryValueBuffer() {
    RegistryValueBuffer buffer;
    buffer.fill(' ');
    return buffer;
}

namespace {

std::string DwordText(const RegistryValueBuffer& buffer) {
    // The low three bytes fit 32-bit integer arithmetic; the high byte is added in double
    // precision so that values of 2^31 and more stay unsigned.
    const std::int32_t low = buffer[0] + 256 * buffer[1] + 65536 * buffer[2];
    const float value = static_cast<float>(static_cast<double>(low) + 16777216.0 * buffer[3]);
    return vb::Format000(value);
}

}  // namespace

std::string RegistryValueText(std::uint32_t type, const RegistryValueBuffer& buffer, std::uint32_t size) {
    if (size == 0) return {};
    const std::string text = type == kRegistryDwordType ? DwordText(buffer) : std::string(buffer.begin(), buffer.end());
    return text.substr(0, size - 1);
}

}  // namespace shell
