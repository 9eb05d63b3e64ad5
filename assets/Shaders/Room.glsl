// The floor around the table: a dark carpet in the lamp's spill, with the table's shadow on it.
// v_uv is not used; the pattern lies in the world.
const vec2 kHalfTable = vec2(16.8, 8.8);
const vec3 kNear = vec3(0.125, 0.185, 0.285);
const vec3 kFar = vec3(0.035, 0.055, 0.095);

vec4 Shade() {
    vec2 place = v_world.xz;
    float spill = 1.0 - smoothstep(6.0, 27.0, length(place * vec2(0.9, 1.2)));

    vec2 cell = abs(fract(vec2(place.x + place.y, place.x - place.y) * 0.4) - 0.5);
    float lattice = smoothstep(0.455, 0.49, max(cell.x, cell.y));

    float beyondTable = length(max(abs(place - vec2(0.2, -0.35)) - kHalfTable, 0.0));
    float shadow = 0.3 + 0.7 * smoothstep(1.0, 2.3, beyondTable);
    return vec4(mix(kFar, kNear, spill) * (1.0 + 0.14 * lattice) * shadow, 1.0);
}
