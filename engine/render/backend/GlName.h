/*
 * Ties a driver object's life to that of a C++ object: the name is generated on construction and
 * deleted on destruction. Copying is barred, since two owners would delete the same name twice.
 */
#pragma once

#include <GLES3/gl3.h>

namespace Tavo::inline Engine {

/// Owns one object of the driver's.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;

}  // namespace Tavo::inline Engine
