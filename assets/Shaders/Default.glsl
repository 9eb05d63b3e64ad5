vec4 Shade() {
    return texture2D(u_texture, v_uv) * v_color;
}
