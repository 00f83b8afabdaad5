#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection;

// The software rasteriser's fast path takes the first input for the colour whatever the shader says, and takes
// coordinates only when they are picked out of a wider input.
out vec4 tint;
out vec4 texel;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    texel = vec4(uv, position.xy);
    tint = color;
}
