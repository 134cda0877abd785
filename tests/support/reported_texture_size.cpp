/*
 * Defines an extern "C" glGetIntegerv that answers GL_MAX_TEXTURE_SIZE from file-level state while
 * a ReportedLargestTextureSize is set, counting each such answer. Every other call is handed to
 * the next definition that dlsym(RTLD_NEXT) finds.
 */
#include "tests/support/reported_texture_size.h"

#include <dlfcn.h>

#include <cstdlib>

#include "viewer/gl_headers.h"

namespace testing_support {

namespace {

bool overriding = false;
int reported_size = 0;
int queries = 0;

using IntegerQuery = void (*)(GLenum, GLint*);

IntegerQuery MesaIntegerQuery() {
    // Looked up once, on first use; RTLD_NEXT skips this file's own definition, so the call does
    // not land back here.
    static const IntegerQuery mesa = reinterpret_cast<IntegerQuery>(dlsym(RTLD_NEXT, "glGetIntegerv"));
    if (!mesa) std::abort();  // without Mesa's own query no test here means anything
    return mesa;
}

}  // namespace

ReportedLargestTextureSize::ReportedLargestTextureSize(int size) {
    overriding = true;
    reported_size = size;
    // Each new object counts its queries from zero.
    queries = 0;
}

ReportedLargestTextureSize::~ReportedLargestTextureSize() { overriding = false; }

int ReportedLargestTextureSize::Queries() const { return queries; }

}  // namespace testing_support

extern "C" void glGetIntegerv(GLenum name, GLint* values) {
    using namespace testing_support;
    if (overriding && name == GL_MAX_TEXTURE_SIZE) {
        ++queries;
        *values = reported_size;
        return;
    }
    MesaIntegerQuery()(name, values);
}
