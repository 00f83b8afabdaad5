#version 300 es
// Adds the glow; an alpha of zero leaves the frame's own alpha, which marks the meshes, as it was.
precision highp float;
uniform highp sampler2D image;
uniform float intensity;

in vec4 tint;
in vec4 texel;
out vec4 result;

void main() {
    result = vec4(texture(image, texel.xy).rgb * intensity, 0.0);
}
