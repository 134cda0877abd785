/*
 * Finds RCDATA resources in the program's own module and hands out their bytes in place, without
 * copying. It decodes them as JPEGs, turning any failure into an empty picture, and loads the
 * program icon at a requested size.
 */
#include "toolkit/embedded_picture.h"

#include <stdexcept>

#include "toolkit/application.h"

namespace toolkit {

std::span<const std::uint8_t> EmbeddedData(int resource_id) {
    const HRSRC resource = FindResourceW(Instance(), MAKEINTRESOURCEW(resource_id), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!resource) return {};
    const HGLOBAL loaded = LoadResource(Instance(), resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(Instance(), resource)};
}

DecodedPicture LoadEmbeddedPicture(int resource_id) {
    const std::span<const std::uint8_t> jpeg = EmbeddedData(resource_id);
    if (jpeg.empty()) return {};
    try {
        return DecodeJpeg(jpeg.data(), jpeg.size());
    } catch (const std::runtime_error&) {
        return {};
    }
}

HICON LoadProgramIcon(int resource_id, int size) {
    return static_cast<HICON>(
        LoadImageW(Instance(), MAKEINTRESOURCEW(resource_id), IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace toolkit
