#version 300 es
// Keeps what is brighter than the threshold (by luma), spread over its neighbours in the shrunk frame.
precision highp float;
uniform highp sampler2D image;
uniform vec2 pixelSize;  // Of the shrunk frame.
uniform float threshold;

in vec4 tint;
in vec4 texel;
out vec4 result;

vec3 bright(vec2 at) {
    vec3 seen = texture(image, at).rgb;
    return seen * smoothstep(threshold, 1.0, dot(seen, vec3(0.299, 0.587, 0.114)));
}

void main() {
    // Between texels, so that each look-up averages four.
    vec2 reach = 1.5 * pixelSize;
    vec3 spread = bright(texel.xy - reach) + bright(texel.xy + reach) + bright(texel.xy + vec2(reach.x, -reach.y)) +
                  bright(texel.xy + vec2(-reach.x, reach.y));
    result = vec4(0.25 * spread, 1.0);
}
