// OpenGL 1.1 and GLU, included the same way on Windows and on Mesa.
#pragma once

#ifdef _WIN32
// NOTE: the Windows GL headers pull in <windows.h> unless these are defined; the
// drawing code stays free of it.
#ifndef APIENTRY
#define APIENTRY __stdcall
#endif
#ifndef WINGDIAPI
#define WINGDIAPI __declspec(dllimport)
#endif
#ifndef CALLBACK
#define CALLBACK __stdcall
#endif
#endif

#include <GL/gl.h>
#include <GL/glu.h>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif
