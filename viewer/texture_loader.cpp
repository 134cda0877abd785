#include "viewer/texture_loader.h"

#include <cstddef>
#include <system_error>

#include "toolkit/bitmap_file.h"
#include "viewer/gl_headers.h"

namespace viewer {

namespace fs = std::filesystem;

namespace {

// Deleting a file that is not there, or removing a folder that is not empty, fails
// quietly and changes nothing: the loader goes on either way.
void DeleteFileQuietly(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_directory(file, ec)) fs::remove(file, ec);
}

void RemoveEmptyFolderQuietly(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) fs::remove(folder, ec);
}

}  // namespace

fs::path DefaultTemporaryFolder() {
#ifdef _WIN32
    return fs::path(L"C:\\kelvaro");
#else
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    return (ec ? fs::path("/tmp") : base) / "kelvaro";
#endif
}

bool LoadGLTextures(const Photographs& photographs, ViewerHost& host, const fs::path& folder,
                    std::array<unsigned, 2>& TextureNames) {
    GLint largest_texture_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest_texture_size);
    return LoadTextureThroughBitmap(largest_texture_size, photographs, host, folder, TextureNames);
}

bool LoadTextureThroughBitmap(int largest_texture_size, const Photographs& photographs, ViewerHost& host,
                              const fs::path& folder, std::array<unsigned, 2>& TextureNames) {
    const fs::path file = folder / kTemporaryBitmapName;
    DeleteFileQuietly(file);
    RemoveEmptyFolderQuietly(folder);
    std::error_code ec;
    fs::create_directory(folder, ec);

    const bool small = largest_texture_size == 1024;
    toolkit::DecodedPicture& chosen = small ? photographs.small() : photographs.large();
    const bool written = toolkit::WriteBitmap24(file, chosen);
    host.ShowNotice(small ? NoticePicture::LowQuality : NoticePicture::MediumQuality);

    // The file's pixel array goes back into the photograph's own buffer, which holds
    // exactly as many bytes; when the file was not written whole (C:\kelvaro a file,
    // tarvelin.com a folder, a full disk) or yields no pixels, the decoded photograph
    // stays there, in the file's row and byte order, so the panorama shows rather than a
    // white sphere or the black of a cut-off file. A file written whole that reads back
    // short leaves zeros at the end. A photograph that could not be decoded is empty: a
    // 0 by 0 image.
    const bool whole = chosen.width >= 0 && chosen.height >= 0 &&
                       chosen.bgr.size() == std::size_t(chosen.width) * std::size_t(chosen.height) * 3;
    if (whole && written) toolkit::ReadBitmap24(file, chosen.width, chosen.height, chosen.bgr.data());

    TextureNames = {0, 0};
    glGenTextures(1, &TextureNames[0]);
    glBindTexture(GL_TEXTURE_2D, TextureNames[0]);
    // Parameters after binding: they belong to the bound texture. Linear minifying
    // also makes the single level complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, 3, chosen.width, chosen.height, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE,
                     chosen.bgr.data());
    }

    DeleteFileQuietly(file);
    RemoveEmptyFolderQuietly(folder);
    return true;
}

}  // namespace viewer
