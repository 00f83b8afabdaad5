#version 300 es
// Tints the whole image towards "_Tint" by "_Strength", as for a flash or a dimmed pause.
precision highp float;
uniform highp sampler2D image;
uniform vec4 _Tint;
uniform float _Strength;

in vec4 tint;
in vec4 texel;
out vec4 result;

void main() {
    vec4 seen = texture(image, texel.xy);
    result = vec4(mix(seen.rgb, seen.rgb * _Tint.rgb, _Strength), seen.a);
}
