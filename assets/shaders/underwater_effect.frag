#version 300 es
// Ripples the image as seen through water: "_DistortionMap", scrolled at "_USpeed" and "_VSpeed" a second, offsets
// each pixel by a little, and the image takes a cool tint.
precision highp float;
uniform highp sampler2D image;
uniform highp sampler2D _DistortionMap;
uniform float _USpeed, _VSpeed, _Time;

in vec4 tint;
in vec4 texel;
out vec4 result;

const float kReach = 0.012;  // Of the image's size.

void main() {
    vec2 scroll = vec2(_USpeed, _VSpeed) * _Time * 0.1;
    vec2 wave = texture(_DistortionMap, texel.xy * 1.5 + scroll).rg - 0.5;
    vec4 seen = texture(image, clamp(texel.xy + wave * 2.0 * kReach, 0.0, 1.0));
    result = vec4(mix(seen.rgb, seen.rgb * vec3(0.55, 0.85, 1.0) + vec3(0.0, 0.05, 0.12), 0.55), seen.a);
}
