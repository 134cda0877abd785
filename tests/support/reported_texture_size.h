// A context that reports another largest texture size than Mesa's own: while a
// ReportedLargestTextureSize lives, glGetIntegerv(GL_MAX_TEXTURE_SIZE) answers its value;
// every other query, and every query outside its life, goes to Mesa unchanged. The
// program that links reported_texture_size.cpp gets this glGetIntegerv in place of
// Mesa's, so the code under test asks OpenGL as it always does.
#pragma once

namespace testing_support {

class ReportedLargestTextureSize {
public:
    explicit ReportedLargestTextureSize(int size);
    ~ReportedLargestTextureSize();
    ReportedLargestTextureSize(const ReportedLargestTextureSize&) = delete;
    ReportedLargestTextureSize& operator=(const ReportedLargestTextureSize&) = delete;

    // How often the largest texture size was asked for while this lived.
    int Queries() const;
};

}  // namespace testing_support
