// The viewer's view state: what the camera, the projection and the modelview are made of.
#pragma once

#include <cstdint>

namespace viewer {

// Every writer keeps the field of view within these, in whole degrees.
inline constexpr std::int32_t kFieldOfViewMin = 60;
inline constexpr std::int32_t kFieldOfViewMax = 120;

struct ViewState {
    std::int32_t FieldOfView = 0;  // whole degrees
    float SphereScale = 0.0f;
    float RotationX = 0.0f;  // degrees
    float RotationY = 0.0f;
    float RotationZ = 0.0f;
    float EyeX = 0.0f;
    float EyeY = 0.0f;
    float EyeZ = 0.0f;
    float LookAtX = 0.0f;
    float LookAtY = 0.0f;
    float LookAtZ = 0.0f;
    std::int32_t TourTick = 0;  // ticks of the tour since the last key or mouse input
};

}  // namespace viewer
