#version 300 es
precision highp float;
uniform highp sampler2D image;
uniform vec3 fogColor;
uniform vec3 emission;

in vec2 texel;
in vec4 surface;
in float fog;
out vec4 result;

const vec3 kShade = vec3(0.76, 0.68, 0.74);

void main() {
    vec4 paint = texture(image, texel);
    vec3 base = surface.rgb * (paint.rgb + 1.0 - paint.a);
    float lit = smoothstep(0.53, 0.59, surface.a);
    float gleam = smoothstep(0.90, 0.96, surface.a);
    vec3 shaded = base * (mix(kShade, vec3(1.0), lit) + 0.1 * gleam) + emission;
    // An alpha of zero marks the pixel for smooth_edges.frag.
    result = vec4(mix(shaded, fogColor, fog), 0.0);
}
