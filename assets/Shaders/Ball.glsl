// A lit sphere, seen from above. v_uv is the point in radii from its centre, along x and z; v_data is the
// rotation from the world into the ball. The picture is one half of the ball, and serves for both.
// v_color.r is the light that reaches the ball, and v_color.gb the middle of its picture in the atlas.
uniform float _PixelRadius;
uniform vec4 _PictureRadius;

const vec3 kLamp = vec3(-0.36, 0.82, 0.45);
const vec3 kGlint = vec3(-0.42, 0.744, 0.52);
const vec3 kCloth = vec3(0.10, 0.46, 0.60);

vec3 Rotate(vec4 q, vec3 v) {
    return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v);
}

vec4 Shade() {
    float fromCentre = length(v_uv);
    float cover = clamp((1.0 - fromCentre) * _PixelRadius + 0.5, 0.0, 1.0);
    vec2 flatPart = v_uv / max(fromCentre, 1.0);
    vec3 normal = vec3(flatPart.x, sqrt(max(1.0 - dot(flatPart, flatPart), 0.0)), flatPart.y);

    vec3 onBall = Rotate(v_data, normal);
    vec2 onPicture = vec2(onBall.y < 0.0 ? -onBall.x : onBall.x, -onBall.z);
    vec3 paint = texture2D(u_texture, v_color.gb + onPicture * _PictureRadius.xy).rgb;

    float lit = max(dot(normal, kLamp), 0.0);
    float rim = 1.0 - normal.y;
    vec3 colour = paint * (0.34 + 0.74 * lit) + kCloth * rim * rim * (1.0 - lit) * 0.34;

    // A broad sheen, and in it the lamp's own small image.
    float facing = max(dot(normal, kGlint), 0.0);
    colour += 0.14 * pow(facing, 12.0) + 0.85 * smoothstep(0.976, 0.994, facing);
    return vec4(min(colour, 1.0) * v_color.r, 1.0) * cover;
}
