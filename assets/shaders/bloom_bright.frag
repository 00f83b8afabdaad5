#version 300 es
// Keeps what is brighter than the threshold (by luma), averaged over the block of the frame that one texel of the glow covers.
precision highp float;
uniform highp sampler2D image;
uniform vec2 pixelSize;  // Of the frame.
uniform float threshold;

in vec4 tint;
in vec4 texel;
out vec4 result;

void main() {
    vec2 reach = 2.0 * pixelSize;
    vec3 mean = 0.25 * (texture(image, texel.xy - reach).rgb + texture(image, texel.xy + reach).rgb +
                        texture(image, texel.xy + vec2(reach.x, -reach.y)).rgb +
                        texture(image, texel.xy + vec2(-reach.x, reach.y)).rgb);
    float brightness = dot(mean, vec3(0.299, 0.587, 0.114));
    result = vec4(mean * smoothstep(threshold, 1.0, brightness), 1.0);
}
