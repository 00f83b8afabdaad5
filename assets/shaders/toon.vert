#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;  // Alpha holds how squarely the surface faces the light.

uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec2 fogRange;  // Where the fog starts, and one over its depth.

out vec2 texel;
out vec4 surface;
out float fog;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    texel = uv;
    surface = color;
    fog = clamp((distance(position, eye) - fogRange.x) * fogRange.y, 0.0, 1.0);
}
