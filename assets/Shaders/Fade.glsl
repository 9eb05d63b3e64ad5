// A picture faded by _Alpha, though never below the opacity in v_data.x.
uniform float _Alpha;

vec4 Shade() {
    return texture2D(u_texture, v_uv) * v_color * mix(v_data.x, 1.0, _Alpha);
}
