// A line that stops at the ghost ball's ring.
uniform vec4 _ClipArgs;   // The circle's width and height, and half of each.
uniform mat4 _ClipMatrix; // From the world into the circle's space.

vec4 Shade() {
    float radius = length((_ClipMatrix * vec4(v_world, 1.0)).xy / _ClipArgs.zw);
    return texture2D(u_texture, v_uv) * v_color * smoothstep(0.8, 0.88, radius);
}
