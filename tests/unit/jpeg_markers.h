// Reads the markers of a JPEG file: the kind of frame, its components and sampling, and
// whether it carries restart markers. Test-only; the program itself never looks at markers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace saranth_test {

struct JpegComponent {
    int id = 0;
    int horizontal_sampling = 0;
    int vertical_sampling = 0;
};

struct JpegMarkers {
    int frame_marker = 0;              // 0xC0 baseline, 0xC2 progressive, ...
    int precision = 0;
    int width = 0;
    int height = 0;
    std::vector<JpegComponent> components;
    int restart_interval = 0;          // from the DRI segment; 0 without one
    int restart_markers = 0;           // RST0 to RST7 met in the entropy-coded data
    int scans = 0;
};

// Nothing when the bytes are not a JPEG file that this reader can follow to its end.
inline std::optional<JpegMarkers> ReadJpegMarkers(const std::vector<std::uint8_t>& bytes) {
    const std::size_t size = bytes.size();
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    JpegMarkers markers;
    std::size_t at = 2;
    while (at + 1 < size) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const int marker = bytes[at + 1];
        at += 2;
        if (marker == 0xFF) {  // fill byte before a marker
            --at;
            continue;
        }
        if (marker == 0xD9) return markers;
        if (marker >= 0xD0 && marker <= 0xD7) {
            ++markers.restart_markers;
        } else {
            if (at + 2 > size) return std::nullopt;
            const std::size_t length = (std::size_t{bytes[at]} << 8) | bytes[at + 1];
            if (length < 2 || at + length > size) return std::nullopt;
            const std::uint8_t* segment = &bytes[at + 2];
            const std::size_t body = length - 2;
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                if (body < 6) return std::nullopt;
                markers.frame_marker = marker;
                markers.precision = segment[0];
                markers.height = (segment[1] << 8) | segment[2];
                markers.width = (segment[3] << 8) | segment[4];
                const std::size_t count = segment[5];
                if (body < 6 + 3 * count) return std::nullopt;
                for (std::size_t c = 0; c < count; ++c) {
                    const std::uint8_t* component = segment + 6 + 3 * c;
                    markers.components.push_back({component[0], component[1] >> 4, component[1] & 0x0F});
                }
            } else if (marker == 0xDD) {
                if (body < 2) return std::nullopt;
                markers.restart_interval = (segment[0] << 8) | segment[1];
            } else if (marker == 0xDA) {
                ++markers.scans;
            }
            at += length;
            if (marker != 0xDA) continue;
        }
        // Entropy-coded data follows a scan header or a restart marker: skip to the next marker,
        // where a 0xFF is neither stuffed (0xFF00) nor fill.
        while (at + 1 < size && !(bytes[at] == 0xFF && bytes[at + 1] != 0x00 && bytes[at + 1] != 0xFF)) ++at;
    }
    return std::nullopt;
}

}  // namespace saranth_test
