// A whole texture, not an atlas sprite, cut off or repeated instead of stretched: xy is how much of it shows.
uniform vec4 _MainTexScale;

vec4 Shade() {
    return texture2D(u_texture, fract(v_uv * _MainTexScale.xy)) * v_color;
}
