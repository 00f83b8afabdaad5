#version 300 es
// Lower precision, or anything beyond a look-up and a product, leaves the software rasteriser's fast path.
precision highp float;
uniform highp sampler2D image;

in vec4 texel;
out vec4 result;

void main() {
    result = texture(image, texel.xy);
}
