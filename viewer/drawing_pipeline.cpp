#include "viewer/drawing_pipeline.h"

#include "toolkit/vb_numeric.h"
#include "viewer/gl_headers.h"
#include "viewer/sphere.h"

namespace viewer {

void DrawingPipeline::PaintRoutine() {
    glNewList(kSceneList, GL_COMPILE_AND_EXECUTE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Objekt();
    glEndList();
    host_.SwapSurfaceBuffers();
}

void DrawingPipeline::LoadModelview() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Angles go in unreduced, as the view state holds them.
    glRotatef(state_.RotationX, 1.0f, 0.0f, 0.0f);
    glRotatef(state_.RotationY, 0.0f, 1.0f, 0.0f);
    glRotatef(state_.RotationZ, 0.0f, 0.0f, 1.0f);
    glScalef(state_.SphereScale, state_.SphereScale, state_.SphereScale);
}

void DrawingPipeline::otoc() {
    LoadModelview();
    PaintRoutine();
}

void DrawingPipeline::Pohled() {
    const float w = host_.SurfaceScaleWidth();
    const float h = host_.SurfaceScaleHeight();
    glViewport(0, 0, vb::ToInt32(w), vb::ToInt32(h));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    kamera();
}

void DrawingPipeline::kamera() {
    const double w = host_.SurfaceScaleWidth();
    const double h = host_.SurfaceScaleHeight();
    // NOTE: a surface of height 0 (a window not yet sized) would give an infinite
    // aspect ratio and a matrix of NaNs; the projection is left as it is until the
    // surface has a height.
    if (h == 0) return;
    gluPerspective(static_cast<double>(state_.FieldOfView), w / h, 1.0, 100000.0);
    gluLookAt(state_.EyeX, state_.EyeY, state_.EyeZ, state_.LookAtX, state_.LookAtY, state_.LookAtZ, 0.0, 1.0,
              0.0);
}

void DrawingPipeline::FullRedraw() {
    otoc();
    Pohled();
    PaintRoutine();
}

void DrawingPipeline::QuickRedraw() {
    LoadModelview();
    glCallList(kSceneList);
    host_.SwapSurfaceBuffers();
}

}  // namespace viewer
