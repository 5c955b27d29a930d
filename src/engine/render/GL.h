// The renderer's private door to OpenGL ES 2.0. Nothing outside engine/render includes it.
#pragma once

#include <GLES2/gl2.h>

#include "engine/render/Blend.h"

namespace engine::gl {

GLenum factor(BlendFactor factor);

/// Logs every pending GL error with `where`; returns whether there was one.
bool checkErrors(const char* where);

}  // namespace engine::gl
