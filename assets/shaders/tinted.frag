#version 300 es
precision highp float;
uniform highp sampler2D image;

in vec4 tint;  // First: see flat.vert.
in vec4 texel;
out vec4 result;

void main() {
    result = texture(image, texel.xy) * tint;
}
