#version 300 es
// Blends "_BlendTex" (or the image itself, with "_BlendWithImage") over the image by the one mode whose flag is 1,
// weighted by "_Opacity".
precision highp float;
uniform highp sampler2D image;
uniform highp sampler2D _BlendTex;
uniform float _BlendWithImage, _Opacity;
uniform float _Normal, _Darken, _Multiply, _ColorBurn, _LinearBurn, _Lighten, _Screen, _ColorDodge, _LinearDodge;
uniform float _Overlay, _SoftLight, _HardLight, _VividLight, _LinearLight, _PinLight, _HardMix, _Difference;
uniform float _Exclusion, _Subtract, _Divide;

in vec4 tint;
in vec4 texel;
out vec4 result;

vec3 burn(vec3 a, vec3 b) { return 1.0 - min((1.0 - a) / max(b, 1e-4), 1.0); }
vec3 dodge(vec3 a, vec3 b) { return min(a / max(1.0 - b, 1e-4), 1.0); }
vec3 overlay(vec3 a, vec3 b) { return mix(2.0 * a * b, 1.0 - 2.0 * (1.0 - a) * (1.0 - b), step(0.5, a)); }

void main() {
    vec4 seen = texture(image, texel.xy);
    vec3 a = seen.rgb;
    vec3 b = mix(texture(_BlendTex, texel.xy).rgb, a, _BlendWithImage);
    vec3 vivid = mix(burn(a, 2.0 * b), dodge(a, 2.0 * (b - 0.5)), step(0.5, b));
    vec3 blended = _Normal * b + _Darken * min(a, b) + _Multiply * a * b + _ColorBurn * burn(a, b)
        + _LinearBurn * max(a + b - 1.0, 0.0) + _Lighten * max(a, b) + _Screen * (1.0 - (1.0 - a) * (1.0 - b))
        + _ColorDodge * dodge(a, b) + _LinearDodge * min(a + b, 1.0) + _Overlay * overlay(a, b)
        + _SoftLight * ((1.0 - 2.0 * b) * a * a + 2.0 * b * a) + _HardLight * overlay(b, a) + _VividLight * vivid
        + _LinearLight * clamp(a + 2.0 * b - 1.0, 0.0, 1.0)
        + _PinLight * mix(min(a, 2.0 * b), max(a, 2.0 * (b - 0.5)), step(0.5, b))
        + _HardMix * step(1.0, vivid + 0.5) + _Difference * abs(a - b) + _Exclusion * (a + b - 2.0 * a * b)
        + _Subtract * max(a - b, 0.0) + _Divide * min(a / max(b, 1e-4), 1.0);
    float chosen = _Normal + _Darken + _Multiply + _ColorBurn + _LinearBurn + _Lighten + _Screen + _ColorDodge
        + _LinearDodge + _Overlay + _SoftLight + _HardLight + _VividLight + _LinearLight + _PinLight + _HardMix
        + _Difference + _Exclusion + _Subtract + _Divide;
    // With no mode flagged the image goes through as it is.
    result = vec4(mix(a, blended, _Opacity * min(chosen, 1.0)), seen.a);
}
