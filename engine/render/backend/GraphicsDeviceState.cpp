/*
 * Keeps a record of what was last set in OpenGL ES and passes a call on only when it differs.
 * Setters give Changes their record and the new value; it updates the record and tells whether the
 * GL call is due. Nothing is read back from GL, so after a change made past these methods, Forget
 * or ForgetActiveTexture has to run first, or a needed call may be skipped.
 */
#include "engine/render/backend/GraphicsDeviceState.h"

#include <utility>

namespace Tavo::inline Engine {

namespace {

// Stores the value and tells whether it differs from what was kept.
template <class T>
bool Changes(T& kept, const T& value) {
    if (kept == value) return false;
    // The record changes before GL does, so a caller that gets true has to make the GL call.
    kept = value;
    return true;
}

// GL takes a buffer offset in place of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// Unknown has all bits set, which a switch stored as 0 or 1 can't equal, so the next setter sees a
// change. Any RectInt could be a real area, hence the separate flag for the scissor.
void GraphicsDeviceState::Forget() {
    _capabilities.fill(Unknown);
    _buffers.fill(Unknown);
    _textures.fill(Unknown);
    _pointers.fill({});
    _enabledAttributes.fill(Unknown);
    _program = _activeUnit = Unknown;
    _blendSource = _blendDestination = Unknown;
    _depthMask = _depthFunction = _cullFace = _frontFace = _colorMask = Unknown;
    _stencilLevel = _stencilOnPass = Unknown;
    _isScissorKnown = false;
}

void GraphicsDeviceState::ForgetActiveTexture() {
    // An unknown active unit is the largest GLuint, so it fails this test and the records of all
    // units are dropped.
    if (_activeUnit < TextureUnits)
        _textures[_activeUnit] = Unknown;
    else
        _textures.fill(Unknown);
}

void GraphicsDeviceState::Switch(GLenum capability, bool on) {
    Capability index = CapabilityCount;
    switch (capability) {
        case GL_BLEND: index = Blend; break;
        case GL_DEPTH_TEST: index = DepthTest; break;
        case GL_CULL_FACE: index = CullFaces; break;
        case GL_SCISSOR_TEST: index = ScissorTest; break;
        case GL_STENCIL_TEST: index = StencilTest; break;
        case GL_POLYGON_OFFSET_FILL: index = PolygonOffset; break;
        default: break;
    }
    if (index != CapabilityCount && !Changes(_capabilities[index], static_cast<GLuint>(on))) return;
    on ? glEnable(capability) : glDisable(capability);
}

void GraphicsDeviceState::UseProgram(GLuint program) {
    if (Changes(_program, program)) glUseProgram(program);
}

void GraphicsDeviceState::BindBuffer(GLenum target, GLuint buffer) {
    const BufferTarget index = target == GL_ARRAY_BUFFER           ? ArrayBuffer
                               : target == GL_ELEMENT_ARRAY_BUFFER ? ElementBuffer
                               : target == GL_UNIFORM_BUFFER       ? UniformBuffer
                                                                   : BufferTargetCount;
    // In GL the element buffer and the attribute pointers belong to the bound vertex array object.
    // No switch of that object is noted here, so Forget is due after one.
    if (index == BufferTargetCount || Changes(_buffers[index], buffer)) glBindBuffer(target, buffer);
}

void GraphicsDeviceState::BindTexture(int unit, GLuint texture) {
    // With unit 0 active and texture 7 recorded on unit 3, binding 7 to unit 3 returns here and
    // unit 0 stays active.
    if (unit >= 0 && unit < TextureUnits && _textures[unit] == texture) return;
    SelectTexture(unit, texture);
}

void GraphicsDeviceState::SelectTexture(int unit, GLuint texture) {
    // glBindTexture acts on the active unit, so the unit has to be chosen first.
    if (Changes(_activeUnit, static_cast<GLuint>(unit))) glActiveTexture(GL_TEXTURE0 + unit);
    if (unit < 0 || unit >= TextureUnits || Changes(_textures[unit], texture)) glBindTexture(GL_TEXTURE_2D, texture);
}

void GraphicsDeviceState::PointAttribute(GLuint attribute, GLuint buffer, GLint size, GLenum type, bool normalized,
                                         GLsizei stride, std::size_t offset) {
    const Pointer pointer{buffer, size, type, normalized, stride, offset};
    if (attribute < AttributeCount && !Changes(_pointers[attribute], pointer)) return;
    // glVertexAttribPointer takes its buffer from the current GL_ARRAY_BUFFER binding, so the bind
    // comes first.
    BindBuffer(GL_ARRAY_BUFFER, buffer);
    glVertexAttribPointer(attribute, size, type, normalized ? GL_TRUE : GL_FALSE, stride, Offset(offset));
}

void GraphicsDeviceState::EnableAttribute(GLuint attribute, bool on) {
    if (attribute < AttributeCount && !Changes(_enabledAttributes[attribute], static_cast<GLuint>(on))) return;
    on ? glEnableVertexAttribArray(attribute) : glDisableVertexAttribArray(attribute);
}

void GraphicsDeviceState::BlendFunction(GLenum source, GLenum destination) {
    // Both are noted, whichever changed.
    const bool sourceChanged = Changes(_blendSource, source);
    const bool destinationChanged = Changes(_blendDestination, destination);
    // Alpha has fixed factors whatever the colour uses: under GL's default add equation, 0.5 over
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (sourceChanged || destinationChanged) glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GraphicsDeviceState::DepthMask(bool on) {
    // The mask holds for glClear too, so depth is cleared only while it is on.
    if (Changes(_depthMask, static_cast<GLuint>(on))) glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void GraphicsDeviceState::DepthFunction(GLenum function) {
    if (Changes(_depthFunction, function)) glDepthFunc(function);
}

void GraphicsDeviceState::CullFace(GLenum face) {
    if (Changes(_cullFace, face)) glCullFace(face);
}

void GraphicsDeviceState::FrontFace(GLenum winding) {
    if (Changes(_frontFace, winding)) glFrontFace(winding);
}

void GraphicsDeviceState::ColorMask(bool on) {
    const GLboolean mask = on ? GL_TRUE : GL_FALSE;
    if (Changes(_colorMask, static_cast<GLuint>(on))) glColorMask(mask, mask, mask, mask);
}

void GraphicsDeviceState::StencilFunction(GLint level) {
    if (Changes(_stencilLevel, static_cast<GLuint>(level))) glStencilFunc(GL_EQUAL, level, 0xFF);
}

void GraphicsDeviceState::StencilOperation(GLenum onPass) {
    if (Changes(_stencilOnPass, onPass)) glStencilOp(GL_KEEP, GL_KEEP, onPass);
}

void GraphicsDeviceState::Scissor(const RectInt& area) {
    if (std::exchange(_isScissorKnown, true) && !Changes(_scissor, area)) return;
    _scissor = area;  // When it was not known, Changes was not asked.
    glScissor(area.X, area.Y, area.Width, area.Height);
}

}  // namespace Tavo::inline Engine
