#version 300 es
// Softens the stair steps on meshes by blurring along each edge, at a fraction of the cost of multisampling.
precision highp float;
uniform highp sampler2D image;
uniform vec2 pixelSize;

in vec4 texel;
out vec4 result;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);

void main() {
    vec2 at = texel.xy;
    vec2 corner = 0.5 * pixelSize;
    vec4 a = texture(image, at - corner);
    vec4 b = texture(image, at + vec2(corner.x, -corner.y));
    vec4 c = texture(image, at + vec2(-corner.x, corner.y));
    vec4 d = texture(image, at + corner);
    vec2 along = vec2(dot((c + d - a - b).rgb, kLuma), dot((a + c - b - d).rgb, kLuma));
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.08), -2.5, 2.5) * 0.35 * pixelSize;
    vec3 blurred = 0.5 * (texture(image, at + reach).rgb + texture(image, at - reach).rgb);
    // Only meshes leave alpha below one; other pixels keep what the frame has.
    float nearMesh = step(a.a + b.a + c.a + d.a, 3.8);
    result = vec4(blurred, 1.0) * nearMesh;
}
