#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection;

// The software rasteriser takes its fast path only for coordinates that are picked out of a wider input.
out vec4 texel;
out vec4 tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    texel = vec4(uv, position.xy);
    tint = color;
}
