// Wipes a widget in from the left, with a bright edge.
uniform vec4 _ClipArgs;   // The widget's width and height, and half of each.
uniform mat4 _ClipMatrix; // From the world into the widget's space.
uniform float _ClipAmount; // From 0, hidden, to 1.

const float kEdge = 0.2;

vec4 Shade() {
    float across = ((_ClipMatrix * vec4(v_world, 1.0)).x + _ClipArgs.z) / _ClipArgs.x;
    float shown = clamp((_ClipAmount * (1.0 + kEdge) - across) / kEdge, 0.0, 1.0);
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    return vec4(mix(vec3(color.a), color.rgb, shown), color.a) * shown;
}
