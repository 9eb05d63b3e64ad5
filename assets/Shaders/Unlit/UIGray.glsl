// Drains the colour of a widget that cannot be used: 0 leaves it, 1 is fully grey.
uniform float _GrayScale;

vec4 Shade() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(color.rgb, vec3(brightness), _GrayScale), color.a);
}
