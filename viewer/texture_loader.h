// Makes the viewer's one texture from the panorama photograph, by way of a temporary
// 24-bit bitmap file that is written, read back and deleted again.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <utility>

#include "toolkit/decoded_picture.h"
#include "viewer/viewer_host.h"

namespace viewer {

inline constexpr const char* kTemporaryBitmapName = "tarvelin.com";

// The temporary folder: C:\kelvaro on Windows; elsewhere, where there are no drive
// letters, a folder of the same name in the system's temporary directory.
std::filesystem::path DefaultTemporaryFolder();

// The two sizes of the photograph, each given only when the loader asks for it: until
// then it may not be decoded yet, or still decoding on a worker thread. The loader asks
// for the one that it chooses, and reads the bitmap back into that photograph's own
// pixels, which the file was written from. Once the small one has been given the large
// one will not be asked for: release_large, when there is one, then frees its pixels.
struct Photographs {
    using Source = std::function<toolkit::DecodedPicture&()>;
    using Release = std::function<void()>;
    Photographs(Source small_source, Source large_source, Release release_large = {})
        : small(ReleasingAfter(std::move(small_source), std::move(release_large))), large(std::move(large_source)) {}
    Photographs(toolkit::DecodedPicture& small_picture, toolkit::DecodedPicture& large_picture)
        : small([&small_picture]() -> toolkit::DecodedPicture& { return small_picture; }),
          large([&large_picture]() -> toolkit::DecodedPicture& { return large_picture; }) {}

    Source small;  // 1024 x 1024, held by Foto_Kucuk
    Source large;  // 2048 x 2048, held by Foto_Buyuk

private:
    static Source ReleasingAfter(Source source, Release release) {
        if (!release) return source;
        return [source = std::move(source), release = std::move(release)]() -> toolkit::DecodedPicture& {
            toolkit::DecodedPicture& picture = source();
            release();
            return picture;
        };
    }
};

// Chooses the photograph by the largest texture size (the small one exactly at 1024),
// shows the matching notice, passes the photograph through the temporary file into the
// texture bound to GL_TEXTURE_2D, and removes the file and folder again. Every step may
// fail and the loader goes on; when the file was not written whole, or yields no pixels,
// the decoded photograph itself is uploaded. It always returns true. Only the chosen
// photograph is asked for, and only once its pixels are needed.
bool LoadGLTextures(const Photographs& photographs, ViewerHost& host, const std::filesystem::path& folder,
                    std::array<unsigned, 2>& TextureNames);

// The same, for a largest texture size already asked of OpenGL.
bool LoadTextureThroughBitmap(int largest_texture_size, const Photographs& photographs, ViewerHost& host,
                              const std::filesystem::path& folder, std::array<unsigned, 2>& TextureNames);

}  // namespace viewer
