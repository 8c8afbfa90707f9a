/*
 * Makes an off-screen framebuffer and brings its picture out as a texture, a copy or a bitmap.
 * With multisampling, drawing goes to a second framebuffer of samples, and Resolve must run before
 * the texture shows the result; CopyTo and Read see to that themselves.
 */
#include "engine/render/backend/GpuTarget.h"

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {

namespace {

constexpr int SampleCount = 4;

void Blit(GLuint from, const Vector2Int& fromSize, GLuint to, const Vector2Int& toSize) {
    // A blit is clipped by the scissor rectangle, which may still be that of the last draw.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.X, fromSize.Y, 0, 0, toSize.X, toSize.Y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

GpuTarget::GpuTarget(const Vector2Int& size, bool multisampled) : _size(size) {
    // A render texture's target may be made when it is first sampled, in the middle of a pass.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);

    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.X, size.Y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? SampleCount : 0, format, size.X, size.Y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, _samples.emplace().Framebuffer);
        attach(_samples->Color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // This joins whichever framebuffer was bound last: the multisampled one if there is one,
    // otherwise the plain one. Depth and stencil thus have as many samples as the colour they are
    // drawn with.
    attach(_depthStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!isComplete) throw InvalidOperationError(fmt::format("Cannot draw into {} x {} pixels.", size.X, size.Y));
}

void GpuTarget::Resolve() {
    if (_samples) Blit(_samples->Framebuffer, _size, _framebuffer, _size);
}

void GpuTarget::CopyTo(GLuint framebuffer, const Vector2Int& size) {
    // GL does not let a multisampled blit change the size, so the samples are first resolved at
    // their own size and the stretch starts from the plain framebuffer.
    Resolve();
    Blit(_framebuffer, _size, framebuffer, size);
}

Bitmap GpuTarget::Read() {
    Resolve();
    Bitmap image(_size.X, _size.Y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, _size.X, _size.Y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    return image;
}

}  // namespace Tavo::inline Engine
