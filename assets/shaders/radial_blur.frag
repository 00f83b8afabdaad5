#version 300 es
// Blurs the image outwards from its centre, more towards the edges: "_BlurWidth" is how far along the ray the taps
// reach, "_BlurStrength" how much of the blur is seen. "_iWidth" and "_iHeight" scale the centre's offset.
precision highp float;
uniform highp sampler2D image;
uniform float _BlurStrength, _BlurWidth, _iWidth, _iHeight;

in vec4 tint;
in vec4 texel;
out vec4 result;

const int kTaps = 8;

void main() {
    vec4 seen = texture(image, texel.xy);
    vec2 toCentre = (vec2(0.5) - texel.xy) * vec2(_iWidth, _iHeight);
    vec3 sum = seen.rgb;
    for (int i = 1; i < kTaps; ++i) {
        float along = _BlurWidth * 0.1 * float(i) / float(kTaps);
        sum += texture(image, texel.xy + toCentre * along).rgb;
    }
    float edge = clamp(length(toCentre) * 2.0, 0.0, 1.0);
    result = vec4(mix(seen.rgb, sum / float(kTaps), clamp(_BlurStrength * edge, 0.0, 1.0)), seen.a);
}
