#version 300 es
// As toon.frag for a mesh that has only its vertex colours, without the look-up of a white texture.
precision highp float;
uniform vec3 fogColor;
uniform vec3 emission;

in vec2 texel;
in vec4 surface;
in float fog;
out vec4 result;

const vec3 kShade = vec3(0.76, 0.68, 0.74);

void main() {
    float lit = smoothstep(0.53, 0.59, surface.a);
    float gleam = smoothstep(0.90, 0.96, surface.a);
    vec3 shaded = surface.rgb * (mix(kShade, vec3(1.0), lit) + 0.1 * gleam) + emission;
    // An alpha of zero marks the pixel for smooth_edges.frag.
    result = vec4(mix(shaded, fogColor, fog), 0.0);
}
