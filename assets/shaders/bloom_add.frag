#version 300 es
// Spreads the glow a little further and adds it; an alpha of zero leaves the frame's own alpha as it was.
precision highp float;
uniform highp sampler2D image;
uniform vec2 pixelSize;  // Of the glow.
uniform float intensity;

in vec4 tint;
in vec4 texel;
out vec4 result;

void main() {
    vec2 at = texel.xy;
    vec3 glow = 0.4 * texture(image, at).rgb +
                0.15 * (texture(image, at + vec2(pixelSize.x, 0.0)).rgb + texture(image, at - vec2(pixelSize.x, 0.0)).rgb +
                        texture(image, at + vec2(0.0, pixelSize.y)).rgb + texture(image, at - vec2(0.0, pixelSize.y)).rgb);
    result = vec4(glow * intensity, 0.0);
}
